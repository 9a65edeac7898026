#pragma once
// A scrolling view of text. Here it shows text only (editing comes with the controls that need it):
// the text wraps to the view's width within small insets and the content grows with it.

#include <string>

#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIScrollView.h"

class UIFont;
class UIColor;
class UILabel;

class UITextView : public UIScrollView {
  NS_CLASS(UITextView, UIScrollView)
 public:
  Ref<UITextView> initWithFrame(CGRect frame);

  std::string text() const;
  void setText(const std::string& text);
  Ref<UIFont> font() const;
  void setFont(const Ref<UIFont>& font);
  Ref<UIColor> textColor() const;
  void setTextColor(const Ref<UIColor>& color);
  NSTextAlignment textAlignment() const;
  void setTextAlignment(NSTextAlignment alignment);
  bool isEditable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  UIEdgeInsets textContainerInset() const { return inset_; }
  void setTextContainerInset(UIEdgeInsets inset);

  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  Ref<UILabel> label_;
  bool editable_ = true;
  bool selectable_ = true;
  UIEdgeInsets inset_{8, 0, 8, 0};
};
