/*
 * Shows one inequality in a wrapping label. The text is taken from the tokens while the cell is
 * built, so a later change to them shows only after another updateText(); the frame and font are
 * set again at each layout pass and so follow the cell's size and the model's font-size mode.
 */
#include "Classes/graphing/equations/InequalityCell.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/InequalityTokens.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(InequalityCell);

Ref<InequalityCell> InequalityCell::initWithInequality(const Ref<InequalityTokens>& inequality) {
  if (!super::initWithReuseIdentifier("")) return nullptr;
  // May be null, which updateText() treats like an empty inequality.
  inequalityTokens_ = inequality;
  inequalityLabel_ = alloc<UILabel>()->init();
  inequalityLabel_->setTextColor(UIColor::blackColor());
  inequalityLabel_->setTextAlignment(NSTextAlignmentLeft);
  inequalityLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  // Zero means no limit, so a long inequality wraps onto further lines.
  inequalityLabel_->setNumberOfLines(0);
  inequalityLabel_->setBackgroundColor(UIColor::clearColor());
  contentView()->addSubview(inequalityLabel_);
  updateText();
  return self<InequalityCell>();
}

void InequalityCell::updateText() {
  bool empty = !inequalityTokens_ || inequalityTokens_->isEmpty();
  inequalityLabel_->setText(empty ? "Tap to Enter" : inequalityTokens_->toInputDisplayString());
}

CGFloat InequalityCell::baseFontSize() {
  switch (Model::m()->fontSizeMode()) {
    case 0: return 20;
    case 1: return 26;
    case 2: return 40;
    case 3: return 52;
    default: reportErrorCondition(); return 26;
  }
}

void InequalityCell::layoutSubviews() {
  super::layoutSubviews();
  CGSize size = bounds().size;
  // Leaves 20 points on each side: a cell 320 wide gives a label 280 wide.
  inequalityLabel_->setFrame(CGRectMake(20, 0, size.width - 40, size.height));
  inequalityLabel_->setFont(UIFont::systemFontOfSize(baseFontSize()));
}
