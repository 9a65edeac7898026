#pragma once
// A one-line editable text: plain or attributed text with a placeholder, drawn over a background
// image or a border, with a caret while it is first responder. A tap makes it first responder with
// the caret at the end; typing comes from the host's keys (UIKeyInput), each change asked of the
// delegate first. It shows the stand-in system keyboard (the keyboard notifications) unless it has
// an input view of its own.

#include <string>

#include "Platform/Foundation/NSRange.h"
#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIControl.h"
#include "Platform/UIKit/UITextInput.h"

class UIFont;
class UIColor;
class UIImage;
class NSAttributedString;
class UITextField;

class UITextFieldDelegate {
 public:
  virtual ~UITextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(const Ref<UITextField>&) { return true; }
  virtual void textFieldDidBeginEditing(const Ref<UITextField>&) {}
  virtual bool textFieldShouldEndEditing(const Ref<UITextField>&) { return true; }
  virtual void textFieldDidEndEditing(const Ref<UITextField>&) {}
  // The range is in UTF-16 units of the current text; NO refuses the change.
  virtual bool textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>&, NSRange,
                                                                       const std::string&) {
    return true;
  }
  // Asked when return is typed; YES lets the field send its end-on-exit event.
  virtual bool textFieldShouldReturn(const Ref<UITextField>&) { return true; }
};

enum UITextBorderStyle : long {
  UITextBorderStyleNone = 0,
  UITextBorderStyleLine = 1,
  UITextBorderStyleBezel = 2,
  UITextBorderStyleRoundedRect = 3,
};

inline constexpr const char* UITextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";

class UITextField : public UIControl, public UITextInput {
  NS_CLASS(UITextField, UIControl)
 public:
  Ref<UITextField> init() { return initWithFrame(CGRectZero); }
  Ref<UITextField> initWithFrame(CGRect frame);

  // The text. Setting plain text drops the attributed text; the caret goes to the end.
  std::string text() const;
  virtual void setText(const std::string& text);
  Ref<NSAttributedString> attributedText() const { return attributedText_; }
  virtual void setAttributedText(const Ref<NSAttributedString>& text);
  std::string placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& placeholder);
  Ref<UIFont> font() const { return font_; }
  virtual void setFont(const Ref<UIFont>& font);
  Ref<UIColor> textColor() const { return textColor_; }
  void setTextColor(const Ref<UIColor>& color);
  NSTextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(NSTextAlignment alignment);
  UITextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(UITextBorderStyle style);
  Ref<UIImage> background() const { return background_; }
  void setBackground(const Ref<UIImage>& image);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
  void setAdjustsFontSizeToFitWidth(bool adjusts);
  CGFloat minimumFontSize() const { return minimumFontSize_; }
  void setMinimumFontSize(CGFloat size);
  // Empties the field when editing begins.
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }

  // A view shown in place of the system keyboard; here it is never drawn, but a field that has one
  // brings up no keyboard.
  Ref<UIView> inputView() const { return inputView_; }
  void setInputView(const Ref<UIView>& view) { inputView_ = view; }

  Weak<UITextFieldDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UITextFieldDelegate>& delegate) { delegate_ = delegate; }
  bool isEditing() const { return editing_; }

  // Layout of the text within the bounds: the border's insets.
  virtual CGRect textRectForBounds(CGRect bounds) const;
  virtual CGRect editingRectForBounds(CGRect bounds) const { return textRectForBounds(bounds); }
  virtual CGRect placeholderRectForBounds(CGRect bounds) const { return textRectForBounds(bounds); }
  // The caret's rectangle in the field for a position.
  CGRect caretRectForPosition(const Ref<UITextPosition>& position) const;
  // The text's size in its font with the border's insets; the height of one line at least.
  CGSize sizeThatFits(CGSize size) const override;

  // The responder.
  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // Key input: return ("\n") asks the delegate and ends on exit; other text replaces the selection.
  bool hasText() const override;
  void insertText(const std::string& text) override;
  void deleteBackward() override;

  // Positions in the text.
  NSInteger textInputLength() const override;
  Ref<UITextRange> selectedTextRange() const override;
  void setSelectedTextRange(const Ref<UITextRange>& range) override;

  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void drawRect(CGRect rect) override;
  // A field: its text, or its placeholder in square brackets while it is empty.
  std::vector<UIViewScriptText> scriptTexts() const override;

 protected:
  void setUp() override;
  // The text as drawn: the attributed text with the field's font and colour where it has none.
  TextBlock textBlock(const Ref<UIFont>& font) const;

 private:
  // Replaces the units of the range, when the delegate allows it; answers whether it did.
  bool replaceRange(NSRange range, const std::string& replacement);
  Ref<UIFont> fontFittingWidth(CGFloat width) const;
  CGRect textDrawingRect() const;

  Ref<NSAttributedString> attributedText_;
  std::string text_;
  std::string placeholder_;
  Ref<UIFont> font_;
  Ref<UIColor> textColor_;
  NSTextAlignment alignment_ = NSTextAlignmentNatural;
  UITextBorderStyle borderStyle_ = UITextBorderStyleNone;
  Ref<UIImage> background_;
  bool adjustsFontSizeToFitWidth_ = false;
  CGFloat minimumFontSize_ = 0;
  bool clearsOnBeginEditing_ = false;
  Ref<UIView> inputView_;
  Weak<UITextFieldDelegate> delegate_;
  bool editing_ = false;
  NSRange selection_{0, 0};
};
