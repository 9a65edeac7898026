/*
 * Fills a one-section table from the game state's list of turns, which is fetched again for every
 * row count and every cell, so this class keeps no copy of its own. Each cell gets one turn and
 * draws it by itself. The header above is built from the same static column functions the cells
 * use for their frames, so a change of column widths there moves both. The state has to come in
 * through initWithGameState; without one the table has no rows.
 */
#include "Classes/graphing/game/GuessMyFunctionGameHistoryViewController.h"

#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/game/GuessMyFunctionTurnHistoryCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(GuessMyFunctionGameHistoryViewController);

Ref<GuessMyFunctionGameHistoryViewController> GuessMyFunctionGameHistoryViewController::initWithGameState(
    const Ref<GuessMyFunctionGameState>& state) {
  if (!super::initWithViewEqualToTableView(false)) return nullptr;
  UIViewController_QVAdditions::qvAvoidFullScreenLayout(self<GuessMyFunctionGameHistoryViewController>());
  gameState_ = state;
  return self<GuessMyFunctionGameHistoryViewController>();
}

// Null when no game state was given, so callers test the array before using it.
Ref<NSMutableArray> GuessMyFunctionGameHistoryViewController::turnHistoryArray() const {
  return gameState_ ? gameState_->turnHistoryArray() : nullptr;
}

CGFloat GuessMyFunctionGameHistoryViewController::fontSize() {
  return GuessMyFunctionTurnHistoryCell::isTablet() ? 18 : 13;
}

void GuessMyFunctionGameHistoryViewController::viewDidLoad() {
  view()->setAutoresizesSubviews(false);
  super::viewDidLoad();
}

void GuessMyFunctionGameHistoryViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  setTitle("Game History");
}

NSInteger GuessMyFunctionGameHistoryViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  auto turns = turnHistoryArray();
  return turns ? static_cast<NSInteger>(turns->count()) : 0;
}

Ref<UITableViewCell> GuessMyFunctionGameHistoryViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  auto turns = turnHistoryArray();
  // A null path gives row -1, which fails the range test below like a row past the end; the cell
  // then gets a null turn.
  NSInteger row = indexPath ? indexPath->row() : -1;
  Ref<GuessMyFunctionGameTurnHistory> turn;
  if (turns && row >= 0 && row < static_cast<NSInteger>(turns->count()))
    turn = turns->objectAtIndex<GuessMyFunctionGameTurnHistory>(row);
  auto cell = cast<GuessMyFunctionTurnHistoryCell>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
  if (cell) {
    // A reused cell still holds the views of its former turn, so it must get the new one before it
    // is returned.
    cell->setTurnHistory(turn);
    return cell;
  }
  return alloc<GuessMyFunctionTurnHistoryCell>()->initWithStyleReuseIdentifierTurnHistory(UITableViewCellStyleDefault,
                                                                                          kCellIdentifier, turn);
}

Ref<UIView> GuessMyFunctionGameHistoryViewController::tableViewViewForHeaderInSection(const Ref<UITableView>& tableView,
                                                                                      NSInteger) {
  using Cell = GuessMyFunctionTurnHistoryCell;
  bool tablet = Cell::isTablet();
  auto header = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, tableView->bounds().size.width, kHeaderHeight));
  header->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.5, 0.9));
  auto addLabel = [&](const std::string& text, CGFloat x, CGFloat width, bool minimumSize) {
    auto label = alloc<QVLabel>()->initWithParent(header);
    // One point down and 24 high leaves a point free above and below in the 26-point header.
    label->setFrame(CGRectMake(x, 1, width, 24));
    label->setTextColor(UIColor::whiteColor());
    label->setFont(UIFont::boldSystemFontOfSize(fontSize()));
    label->setAdjustsFontSizeToFitWidth(true);
    if (minimumSize) {
      label->setMinimumFontSize(10);
      label->setNumberOfLines(1);
    }
    label->setClipsToBounds(true);
    label->setText(text);
  };
  // The header's own offsets centre each title over its column's text.
  float guessesWidth = static_cast<float>(Cell::nGuessesLabelWidth() + (tablet ? 0 : 20));
  // On a phone with a 320-point window the column starts at 280 and the title is 60 wide, so it
  // starts at 280 - 60 / 4 = 265.
  addLabel("guesses", Cell::nGuessesLabelX() - (guessesWidth / 4 - (tablet ? 5 : 0)), guessesWidth, true);
  float resultWidth = static_cast<float>(Cell::resultLabelWidth());
  // In the same window the column starts at 210 and the title at 210 - (60 / 3 - 4) = 194.
  addLabel("guessed?", Cell::resultLabelX() - (resultWidth / 3 - (tablet ? 30 : 4)), resultWidth, true);
  addLabel("Function", Cell::mysteryExpressionViewX(), Cell::mysteryExpressionViewWidth(), false);
  return header;
}
