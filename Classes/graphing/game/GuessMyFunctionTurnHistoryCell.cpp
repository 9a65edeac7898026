/*
 * Draws one turn in three columns and works out where those columns lie. setTurnHistory is the way
 * in for new and reused cells alike: it stores the turn, replaces the old views and asks for a
 * layout, and layoutSubviews later gives the views their frames. The column functions are static,
 * so the header can call them without a cell. They reckon from the right edge of the window
 * inward: the guesses first, then the result, then the space left for the function.
 */
#include "Classes/graphing/game/GuessMyFunctionTurnHistoryCell.h"

#include <algorithm>
#include <cstdint>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(GuessMyFunctionTurnHistoryCell);

Ref<GuessMyFunctionTurnHistoryCell> GuessMyFunctionTurnHistoryCell::initWithStyleReuseIdentifierTurnHistory(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<GuessMyFunctionGameTurnHistory>& turn) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  setTurnHistory(turn);
  return self<GuessMyFunctionTurnHistoryCell>();
}

void GuessMyFunctionTurnHistoryCell::setTurnHistory(const Ref<GuessMyFunctionGameTurnHistory>& turn) {
  // Stored first, because the stylesheet and the labels' texts are chosen from this field.
  turnHistory_ = turn;
  createSubviews();
  setNeedsLayout();
}

bool GuessMyFunctionTurnHistoryCell::turnWasGivenUp() const {
  return turnHistory_ && turnHistory_->guessesToSolve() == NSNotFound;
}

Ref<QVStyleSheet> GuessMyFunctionTurnHistoryCell::stylesheet() const {
  Ref<QVStyleSheet> sheet = StyleSheetModel::sharedInstance()->stylesheetForKey("guessMyFunctionTurnHistoryCell");
  if (!sheet || !turnWasGivenUp()) return sheet;
  auto failed = sheet->subsheetWithKey("failed");
  // A missing or differently typed "failed" sheet is reported, yet the turn is still drawn: a
  // missing one falls back to the plain sheet.
  if (!cast<CalculatorStyleSheet>(failed)) reportErrorCondition();
  return failed ? failed : sheet;
}

void GuessMyFunctionTurnHistoryCell::createSubviews() {
  createMysteryExpressionView();
  createResultLabel();
  createNGuessesLabel();
}

void GuessMyFunctionTurnHistoryCell::createMysteryExpressionView() {
  // The old view leaves the cell first, or a reused cell would show two functions on top of each
  // other.
  if (mysteryExpressionView_) mysteryExpressionView_->removeFromSuperview();
  mysteryExpressionView_ = nullptr;
  if (!turnHistory_) return;
  auto made = CalculatorSizableObjectFactory::factory()->newSizableObjectWithParentStylesheetObject(
      contentView(), stylesheet(), turnHistory_->mysteryExpression());
  mysteryExpressionView_ = cast<UIView>(made);
  // The factory is given the content view as parent and may have added the view already, so only a
  // view without a superview is added here.
  if (mysteryExpressionView_ && !mysteryExpressionView_->superview()) contentView()->addSubview(mysteryExpressionView_);
}

void GuessMyFunctionTurnHistoryCell::createResultLabel() {
  if (resultLabel_) resultLabel_->removeFromSuperview();
  resultLabel_ = alloc<QVLabel>()->initWithParentStylesheet(contentView(), stylesheet());
  resultLabel_->setText(turnWasGivenUp() ? "no" : "yes");
}

void GuessMyFunctionTurnHistoryCell::createNGuessesLabel() {
  if (nGuessesLabel_) nGuessesLabel_->removeFromSuperview();
  nGuessesLabel_ = nullptr;
  // No label for a turn given up, since its count is the NSNotFound marker and not a number to
  // show.
  if (!turnHistory_ || turnWasGivenUp()) return;
  nGuessesLabel_ = alloc<QVLabel>()->initWithParentStylesheet(contentView(), stylesheet());
  nGuessesLabel_->setText(std::to_string(turnHistory_->guessesToSolve()));
}

CGFloat GuessMyFunctionTurnHistoryCell::windowWidth() {
  return UIApplication_QVAdditions::qvApplicationWindowSize(UIApplication::sharedApplication()).width;
}

bool GuessMyFunctionTurnHistoryCell::isTablet() {
  return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
}

CGFloat GuessMyFunctionTurnHistoryCell::nGuessesLabelWidth() { return isTablet() ? 140 : 40; }
CGFloat GuessMyFunctionTurnHistoryCell::resultLabelWidth() { return isTablet() ? 160 : 60; }
CGFloat GuessMyFunctionTurnHistoryCell::nGuessesLabelX(CGFloat width) { return width - nGuessesLabelWidth(); }
CGFloat GuessMyFunctionTurnHistoryCell::resultLabelX(CGFloat width) {
  // In a 320-point phone window this is 280 - 60 - 10 = 210, so the 60-wide label ends 10 points
  // before the guesses; on a tablet the two columns touch.
  return isTablet() ? nGuessesLabelX(width) - 160 : nGuessesLabelX(width) - 60 - 10;
}
CGFloat GuessMyFunctionTurnHistoryCell::mysteryExpressionViewX() { return isTablet() ? 50 : 20; }

CGFloat GuessMyFunctionTurnHistoryCell::labelSpacing(CGFloat width) {
  // Whole-number division: 320 gives 5, 599 gives 9, and 768 gives 12, which the clamp brings down
  // to 10.
  int32_t spacing = QVIntegerConversion::saturatingInt32(width) / 60;
  return std::clamp(spacing, 5, 10);
}

CGFloat GuessMyFunctionTurnHistoryCell::mysteryExpressionViewWidth(CGFloat width) {
  // What is left between the margin and the result column: for 320 on a phone, 210 - 5 - 20 = 185.
  return resultLabelX(width) - labelSpacing(width) - mysteryExpressionViewX();
}

CGRect GuessMyFunctionTurnHistoryCell::resultLabelFrame() const {
  return CGRectMake(resultLabelX(), 1, resultLabelWidth(), bounds().size.height - 2);
}
CGRect GuessMyFunctionTurnHistoryCell::nGuessesLabelFrame() const {
  return CGRectMake(nGuessesLabelX(), 1, nGuessesLabelWidth(), bounds().size.height - 2);
}
CGRect GuessMyFunctionTurnHistoryCell::mysteryExpressionViewFrame() const {
  return CGRectMake(mysteryExpressionViewX(), 1, mysteryExpressionViewWidth(), bounds().size.height - 2);
}

void GuessMyFunctionTurnHistoryCell::layoutSubviews() {
  // A view can be missing, as when a turn given up has no guesses label.
  if (resultLabel_) resultLabel_->setFrame(resultLabelFrame());
  if (nGuessesLabel_) nGuessesLabel_->setFrame(nGuessesLabelFrame());
  if (mysteryExpressionView_) mysteryExpressionView_->setFrame(mysteryExpressionViewFrame());
  super::layoutSubviews();
}
