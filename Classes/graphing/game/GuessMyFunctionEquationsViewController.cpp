/*
 * Shows the guessing game's functions, lets the player edit the guesses, and starts or gives up a
 * turn from the right bar button. The turn and the guesses live in the model's game state, which
 * the methods here fetch afresh and which may be absent, so after a turn changes reloadAll() is
 * enough to bring the screen up to date. When the list is about to appear, the guesses are checked
 * first and the rows reloaded after that; each row is then marked right or wrong just before it is
 * displayed.
 */
#include "Classes/graphing/game/GuessMyFunctionEquationsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/equations/EquationCell.h"
#include "Classes/graphing/game/GuessMyFunctionGameSettingsViewController.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

NS_REGISTER_CLASS(GuessMyFunctionEquationsViewController);

namespace {
// The values that typeOfGuessAtIndex() is compared with; a row of kind kNoGuess gets no marker.
enum GuessType : int32_t { kWrongGuess = 0, kCorrectGuess = 1, kNoGuess = 2 };
}  // namespace

Ref<GuessMyFunctionEquationsViewController> GuessMyFunctionEquationsViewController::initWithNibNameBundle(
    const std::string& nibName, const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Mystery");
  return self<GuessMyFunctionEquationsViewController>();
}

Ref<GuessMyFunctionGameState> GuessMyFunctionEquationsViewController::guessMyFunctionGameState() {
  return Model::m()->guessMyFunctionGameState();
}

// Null when there is no game state, so callers test the result before they use it.
Ref<ExpressionList> GuessMyFunctionEquationsViewController::target() {
  auto state = guessMyFunctionGameState();
  return state ? state->gameEquations() : nullptr;
}

void GuessMyFunctionEquationsViewController::createGameSettingsButton() {
  bool tablet = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
  // The navigation item holds the button and the button holds the closure, so a strong capture
  // would make a cycle that keeps this controller alive.
  Weak<GuessMyFunctionEquationsViewController> weak = self<GuessMyFunctionEquationsViewController>();
  navigationItem()->setLeftBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      tablet ? "Settings+History" : "Settings", UIBarButtonItemStyleDone,
      self<GuessMyFunctionEquationsViewController>(), [weak](const Ref<UIBarButtonItem>&) {
        if (auto me = weak.lock()) me->gameSettingsButtonPressed();
      }));
}

void GuessMyFunctionEquationsViewController::gameSettingsButtonPressed() {
  if (auto nav = navigationController())
    nav->pushViewControllerAnimated(alloc<GuessMyFunctionGameSettingsViewController>()->init(), true);
}

void GuessMyFunctionEquationsViewController::createRightButton() {
  // Weak for the same reason as in createGameSettingsButton(). The title given here is only the
  // one for the present turn state; reloadAll() renews it.
  Weak<GuessMyFunctionEquationsViewController> weak = self<GuessMyFunctionEquationsViewController>();
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      rightButtonTitle(), UIBarButtonItemStyleDone, self<GuessMyFunctionEquationsViewController>(),
      [weak](const Ref<UIBarButtonItem>&) {
        if (auto me = weak.lock()) me->rightButtonPressed();
      }));
}

// Without a game state the title falls back to "New function".
std::string GuessMyFunctionEquationsViewController::rightButtonTitle() {
  auto state = guessMyFunctionGameState();
  return state && state->guessMyFunctionTurnState() == GuessMyFunctionGameState::kPlaying ? "Give up" : "New function";
}

// Empty until the first accepted press, so the first "Give up" of a run is not held back. It is
// returned by reference because rightButtonPressed() stores the new time through it.
std::optional<double>& GuessMyFunctionEquationsViewController::lastAcceptedPressTime() {
  static std::optional<double> time;
  return time;
}

void GuessMyFunctionEquationsViewController::rightButtonPressed() {
  auto state = guessMyFunctionGameState();
  if (!state) return;
  // Read once, before the turn changes, because it decides both whether the debounce applies and
  // which action follows.
  bool playing = state->guessMyFunctionTurnState() == GuessMyFunctionGameState::kPlaying;
  double now = RunLoopClock::currentTime();
  auto& last = lastAcceptedPressTime();
  // A second tap meant for "New function" must not give the new function up at once.
  if (playing && last && now - *last < kGiveUpDebounceSeconds) return;
  // Only accepted presses get here, so an ignored tap does not lengthen the wait. If a press at
  // 10.0 starts a turn, a tap at 10.4 is dropped, and one at 11.1 gives up because 1.1 seconds
  // have passed since 10.0. Starting a new function is not delayed at all.
  last = now;
  if (playing)
    state->giveUp();
  else
    state->startTurn();
  reloadAll();
}

void GuessMyFunctionEquationsViewController::checkCurrentGuesses() {
  if (auto state = guessMyFunctionGameState()) state->checkCurrentGuesses();
}

// The title and the rows both depend on the turn state, so they are renewed together. Either the
// button or the table may still be missing when this runs.
void GuessMyFunctionEquationsViewController::reloadAll() {
  if (auto button = navigationItem()->rightBarButtonItem()) button->setTitle(rightButtonTitle());
  if (tableView()) tableView()->reloadData();
}

void GuessMyFunctionEquationsViewController::viewDidLoad() {
  createGameSettingsButton();
  super::viewDidLoad();
}

void GuessMyFunctionEquationsViewController::viewWillAppear(bool animated) {
  // Must come before the reload, so that the markers of the reloaded rows reflect guesses edited
  // since the list was last shown.
  checkCurrentGuesses();
  reloadAll();
  super::viewWillAppear(animated);
}

NSInteger GuessMyFunctionEquationsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  auto list = target();
  return list ? list->nExpressions() : 0;
}

Ref<UITableViewCell> GuessMyFunctionEquationsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  return tableViewGuessCellForRowAtIndexPath(tableView, indexPath);
}

Ref<UITableViewCell> GuessMyFunctionEquationsViewController::tableViewGuessCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  // A new cell for each request, so no marker or background from another row's guess carries over.
  auto cell = alloc<EquationCell>()->initWithReuseIdentifier("");
  cell->setIndexPath(indexPath);
  auto list = target();
  if (!list) return cell;
  NSInteger r = indexPath ? indexPath->row() : 0;
  cell->variableLabel()->setText(list->fullFunctionNameWithIndex(r) + "=");
  // Row 0 reads "Mystery Function" until the turn ends.
  cell->equationLabel()->setText(list->nonNilExpressionString(r));
  cell->equalsZeroLabel()->setText("");
  // Rows beyond the current graph's number of equations are not given a colour and fall back to
  // black.
  auto color = r < Model::m()->nEquationsForCurrentGraph() ? equationColor(r) : nullptr;
  cell->setTextColor(color ? color : UIColor::blackColor());
  return cell;
}

Ref<NSIndexPath> GuessMyFunctionEquationsViewController::tableViewWillSelectRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  // In UIKit a null result refuses the selection, so tableViewDidSelectRowAtIndexPath() is not
  // called for row 0.
  return indexPath && indexPath->row() == 0 ? nullptr : indexPath;
}

void GuessMyFunctionEquationsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                              const Ref<NSIndexPath>& indexPath) {
  NSInteger r = indexPath ? indexPath->row() : 0;
  // Keeps the hidden function out of the editor even if a selection of row 0 arrives; a null index
  // path counts as row 0 too.
  if (r < 1) return;
  // Mode 1 enters into the current equations, which are the game's list while it is played.
  pushEditorOfCopyOfEntry(target(), r, 1, "Guess");
}

Ref<UIImage> GuessMyFunctionEquationsViewController::incorrectGuessCustomAccessoryImage() {
  return UIImage_HXAdditions::hxImageNamed("incorrectGuess");
}

Ref<UIImage> GuessMyFunctionEquationsViewController::correctGuessCustomAccessoryImage() {
  return UIImage_HXAdditions::hxImageNamed("correctGuess");
}

CGPoint GuessMyFunctionEquationsViewController::customAccessoryOriginForCellWithImage(const Ref<UITableViewCell>& cell,
                                                                                      const Ref<UIImage>& image) {
  // Both markers line up on the width of the correct one; without it the width counts as 0.
  auto correct = correctGuessCustomAccessoryImage();
  CGFloat correctWidth = correct ? correct->size().width : 0;
  CGSize cellSize = cell->bounds().size;
  CGFloat imageHeight = image ? image->size().height : 0;
  // With a correct marker 30 wide and an image 30 high in a cell of 320 by 110, x is 288 - 30 =
  // 258 and y is (110 - 30) / 2 = 40. Since x does not use the given image's width, the left edges
  // line up.
  return CGPointMake(QVIntegerConversion::saturatingInt32(cellSize.width * 0.9 - correctWidth),
                     QVIntegerConversion::saturatingInt32((cellSize.height - imageHeight) * 0.5));
}

void GuessMyFunctionEquationsViewController::markCellForRow(const Ref<UITableViewCell>& cell, NSInteger row) {
  auto state = guessMyFunctionGameState();
  // Row 0 is the hidden function and not a guess, so it is not marked.
  if (!cell || !state || row < 1) return;
  int32_t type = state->typeOfGuessAtIndex(row);
  // Returns before an old marker is removed, which relies on cells being built new; a reused cell
  // would keep its earlier marking.
  if (type != kCorrectGuess && type != kWrongGuess) return;
  bool correct = type == kCorrectGuess;
  cell->contentView()->setBackgroundColor(UIColor_QVAdditions::qvColorWithString(correct ? "#d4f5e7" : "#f5d3da"));
  if (auto old = cell->contentView()->viewWithTag(kGuessMarkerTag)) old->removeFromSuperview();
  auto image = correct ? correctGuessCustomAccessoryImage() : incorrectGuessCustomAccessoryImage();
  // The background is already set by now, so a row whose image is missing still shows its result
  // by colour.
  if (!image) return;
  auto marker = alloc<UIImageView>()->initWithImage(image);
  CGPoint origin = customAccessoryOriginForCellWithImage(cell, image);
  marker->setFrame(CGRectMake(origin.x, origin.y, image->size().width, image->size().height));
  marker->setTag(kGuessMarkerTag);
  cell->contentView()->addSubview(marker);
}

void GuessMyFunctionEquationsViewController::tableViewWillDisplayCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<UITableViewCell>& cell, const Ref<NSIndexPath>& indexPath) {
  // Done here and not while the cell is built, because the marker's place depends on the cell's
  // size, which the table has set by the time it displays the row.
  markCellForRow(cell, indexPath ? indexPath->row() : 0);
}
