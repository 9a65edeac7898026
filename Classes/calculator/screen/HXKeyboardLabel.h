#pragma once
// An interactive label that takes the system keyboard (the statistics grid's editable headers):
// typed text, deletions and return (a line break) go to the delegate. While its content is empty
// it shows its placeholder in grey.

#include <string>

#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Platform/UIKit/UIKeyInput.h"

class HXKeyboardLabel : public HXInteractiveLabel, public UIKeyInput {
  NS_CLASS(HXKeyboardLabel, HXInteractiveLabel)
 public:
  Ref<HXKeyboardLabel> initWithFrameModelStylesheet(CGRect frame, const std::shared_ptr<QVInputProtocol>& model,
                                                    const Ref<QVStyleSheet>& sheet);

  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& placeholder);

  bool hasText() const override;
  void insertText(const std::string& text) override { qvInsertText(text); }
  void deleteBackward() override { qvDeleteBackward(); }

  // The system keyboard comes and goes with first responder.
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  void drawTextInRect(CGRect rect) override;

 private:
  std::string placeholder_;
};
