/*
 * Shows one label, inset in a panel, whose wording depends on whether a definition text was given.
 * The initialiser stores the text, then builds the label from it; the label's frame stays zero
 * until a layout pass derives it from the panel's bounds. The wording is set once, when the label
 * is created.
 */
#include "Classes/calculator/keyboard/HXKeyDefinitionInstructionsView.h"

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(HXKeyDefinitionInstructionsView);

Ref<HXKeyDefinitionInstructionsView> HXKeyDefinitionInstructionsView::initWithString(
    const std::optional<std::string>& defineString) {
  if (!UIView::initWithFrame(CGRectZero)) return nullptr;
  // Must be set before the label is created, because createInstructionsLabel reads it to choose
  // the wording.
  defineString_ = defineString;
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0.8, 1));
  createInstructionsLabel();
  return self<HXKeyDefinitionInstructionsView>();
}

double HXKeyDefinitionInstructionsView::labelFontSize() {
  return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 40 : 17;
}

Ref<UIFont> HXKeyDefinitionInstructionsView::labelFont() { return UIFont::systemFontOfSize(labelFontSize()); }

std::string HXKeyDefinitionInstructionsView::instructionsText(const std::optional<std::string>& defineString) {
  // An empty string counts as a removal, just like no string, so no token is made from empty text.
  if (defineString && !defineString->empty()) {
    return "Press a highlighted key to give it a secondary meaning of " +
           Token::tokenWithString(*defineString)->functionListDisplayString() + ".  Press any other key to cancel.";
  }
  return "Press a highlighted key to remove its secondary meaning.  Press any other key to cancel.";
}

void HXKeyDefinitionInstructionsView::createInstructionsLabel() {
  instructionsLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  instructionsLabel_->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.2, 1));
  instructionsLabel_->setTextColor(UIColor::whiteColor());
  instructionsLabel_->setFont(labelFont());
  // Zero lifts the line limit, so the sentence can wrap over as many lines as the label's height
  // allows.
  instructionsLabel_->setNumberOfLines(0);
  instructionsLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  instructionsLabel_->setText(instructionsText(defineString_));
  addSubview(instructionsLabel_);
}

// A panel of 320 by 100 gives a label of 300 by 80 at (10, 10).
CGRect HXKeyDefinitionInstructionsView::instructionLabelFrame() const { return CGRectInset(bounds(), 10, 10); }

void HXKeyDefinitionInstructionsView::layoutSubviews() {
  UIView::layoutSubviews();
  if (instructionsLabel_) instructionsLabel_->setFrame(instructionLabelFrame());
}
