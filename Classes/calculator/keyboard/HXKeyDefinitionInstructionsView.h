#pragma once
// The panel that explains the pending step while a programmable key is being defined: which key
// to press to give it the token's meaning, or to remove a meaning.

#include <optional>
#include <string>

#include "Platform/UIKit/UIView.h"

class UIFont;
class UILabel;

class HXKeyDefinitionInstructionsView : public UIView {
  NS_CLASS(HXKeyDefinitionInstructionsView, UIView)
 public:
  // The text of the token being assigned, or none for a removal; the frame is the caller's.
  Ref<HXKeyDefinitionInstructionsView> initWithString(const std::optional<std::string>& defineString);

  Ref<UILabel> instructionsLabel() const { return instructionsLabel_; }
  const std::optional<std::string>& defineString() const { return defineString_; }
  static double labelFontSize();
  static Ref<UIFont> labelFont();
  // The text the label shows for the define string.
  static std::string instructionsText(const std::optional<std::string>& defineString);
  CGRect instructionLabelFrame() const;
  void createInstructionsLabel();
  void layoutSubviews() override;

 private:
  Ref<UILabel> instructionsLabel_;
  std::optional<std::string> defineString_;
};
