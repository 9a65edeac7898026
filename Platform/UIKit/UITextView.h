#pragma once
// A scrolling view of text that wraps to the view's width within small insets, the content growing
// with it. While it is first responder it shows a caret at its selection; a tap places the caret
// (through setSelectedTextRange, which subclasses may override), and an editable text view takes
// typing from the host's keys, each change asked of the delegate first. It shows the stand-in system
// keyboard (the keyboard notifications) unless it has an input view of its own.

#include <string>

#include "Platform/Foundation/NSRange.h"
#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UITextInput.h"

class UIFont;
class NSAttributedString;
class UIColor;
class UILabel;
class UITextView;

class UITextViewDelegate : public UIScrollViewDelegate {
 public:
  virtual bool textViewShouldBeginEditing(const Ref<UITextView>&) { return true; }
  virtual void textViewDidBeginEditing(const Ref<UITextView>&) {}
  virtual bool textViewShouldEndEditing(const Ref<UITextView>&) { return true; }
  virtual void textViewDidEndEditing(const Ref<UITextView>&) {}
  // The range is in UTF-16 units of the current text; NO refuses the change.
  virtual bool textViewShouldChangeTextInRangeReplacementText(const Ref<UITextView>&, NSRange, const std::string&) {
    return true;
  }
  virtual void textViewDidChange(const Ref<UITextView>&) {}
  virtual void textViewDidChangeSelection(const Ref<UITextView>&) {}
};

class UITextView : public UIScrollView, public UITextInput {
  NS_CLASS(UITextView, UIScrollView)
 public:
  Ref<UITextView> initWithFrame(CGRect frame);

  std::string text() const;
  virtual void setText(const std::string& text);
  Ref<NSAttributedString> attributedText() const;
  virtual void setAttributedText(const Ref<NSAttributedString>& text);
  Ref<UIFont> font() const;
  void setFont(const Ref<UIFont>& font);
  Ref<UIColor> textColor() const;
  void setTextColor(const Ref<UIColor>& color);
  NSTextAlignment textAlignment() const;
  void setTextAlignment(NSTextAlignment alignment);
  bool isEditable() const { return editable_; }
  void setEditable(bool editable);
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool selectable);
  UIEdgeInsets textContainerInset() const { return inset_; }
  void setTextContainerInset(UIEdgeInsets inset);

  // A view shown in place of the system keyboard; never drawn here, but a text view that has one
  // brings up no keyboard.
  Ref<UIView> inputView() const { return inputView_; }
  void setInputView(const Ref<UIView>& view) { inputView_ = view; }
  Weak<UITextViewDelegate> textViewDelegate() const { return textViewDelegate_; }
  // The delegate hears of editing and, as the scroll view's delegate, of scrolling.
  void setTextViewDelegate(const Ref<UITextViewDelegate>& delegate);

  // The caret's rectangle in the view's content for a position.
  CGRect caretRectForPosition(const Ref<UITextPosition>& position) const;
  // The position nearest a point of the content.
  Ref<UITextPosition> closestPositionToPoint(CGPoint point) const;

  // The responder: a selectable or editable text view takes first responder.
  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // Key input, while editable: the text replaces the selection ("\n" is a new line).
  bool hasText() const override;
  void insertText(const std::string& text) override;
  void deleteBackward() override;

  NSInteger textInputLength() const override;
  Ref<UITextRange> selectedTextRange() const override;
  void setSelectedTextRange(const Ref<UITextRange>& range) override;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet&, UIEvent*) override {}
  void touchesCancelled(const UITouchSet&, UIEvent*) override {}
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void layoutSubviews() override;
  std::vector<UIViewScriptText> scriptTexts() const override { return {{"field", text(), textColor()}}; }

 protected:
  void setUp() override;

 private:
  bool replaceRange(NSRange range, const std::string& replacement);
  void updateCaret();
  Ref<UILabel> label_;
  Ref<UIView> caret_;
  bool editable_ = true;
  bool selectable_ = true;
  UIEdgeInsets inset_{8, 0, 8, 0};
  Ref<UIView> inputView_;
  Weak<UITextViewDelegate> textViewDelegate_;
  NSRange selection_{0, 0};
};
