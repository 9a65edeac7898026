#pragma once
// A scrolling view of text. Here it shows text only (editing comes with the controls that need it):
// the text wraps to the view's width within small insets and the content grows with it.

#include <string>

#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIScrollView.h"

class UIFont;
class NSAttributedString;

// The platform's input aids, which the system's own keyboards never want.
enum UITextAutocapitalizationType : long {
  UITextAutocapitalizationTypeNone = 0,
  UITextAutocapitalizationTypeWords = 1,
  UITextAutocapitalizationTypeSentences = 2,
  UITextAutocapitalizationTypeAllCharacters = 3,
};
enum UITextAutocorrectionType : long {
  UITextAutocorrectionTypeDefault = 0,
  UITextAutocorrectionTypeNo = 1,
  UITextAutocorrectionTypeYes = 2
};
enum UITextSpellCheckingType : long {
  UITextSpellCheckingTypeDefault = 0,
  UITextSpellCheckingTypeNo = 1,
  UITextSpellCheckingTypeYes = 2
};
class UIColor;
class UILabel;

class UITextView : public UIScrollView {
  NS_CLASS(UITextView, UIScrollView)
 public:
  Ref<UITextView> initWithFrame(CGRect frame);

  std::string text() const;
  void setText(const std::string& text);
  Ref<NSAttributedString> attributedText() const;
  void setAttributedText(const Ref<NSAttributedString>& text);
  UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(UITextAutocapitalizationType t) { autocapitalization_ = t; }
  UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(UITextAutocorrectionType t) { autocorrection_ = t; }
  UITextSpellCheckingType spellCheckingType() const { return spellChecking_; }
  void setSpellCheckingType(UITextSpellCheckingType t) { spellChecking_ = t; }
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
  std::vector<UIViewScriptText> scriptTexts() const override { return {{"field", text(), textColor()}}; }

 protected:
  void setUp() override;

 private:
  Ref<UILabel> label_;
  bool editable_ = true;
  UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationTypeSentences;
  UITextAutocorrectionType autocorrection_ = UITextAutocorrectionTypeDefault;
  UITextSpellCheckingType spellChecking_ = UITextSpellCheckingTypeDefault;
  bool selectable_ = true;
  UIEdgeInsets inset_{8, 0, 8, 0};
};
