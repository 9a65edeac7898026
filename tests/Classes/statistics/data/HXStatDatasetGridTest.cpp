/*
 * Drives the grid inside a whole data tab scene, with key presses and taps, and checks column
 * widths, focus, growth and timers. Data goes into the model's datasets before scene.open(); keys
 * then reach the focused cell, and the results are read back from cells, layout and focus. Row 0
 * of a column is its header, so a newly opened empty dataset has its focus at row 1, column 0.
 * Timed tests install a manual clock before the scene and move it by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/screen/HXKeyboardLabel.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "tests/Classes/statistics/data/StatScreensTestSupport.h"

using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using stat_screens_test::DataTabScene;
using stat_screens_test::typeInto;
using stat_test::contentsOf;

namespace {
class DatasetGridTest : public stat_screens_test::StatScreensTest {
 protected:
  // The model's own dataset, not the copy a screen edits, so it has to be filled before the screen
  // opens.
  Ref<HXStatDataset> committed(NSInteger i) const {
    return Model::m()->statModel()->datasetAndFriendsAtIndex(i)->dataset();
  }
  static CGFloat measured(const std::string& text) {
    auto sizer = cast<QVSizerString>(alloc<QVSizerString>()->init());
    return sizer->sizeOfStringWithStyleSheet(text, StyleSheetModel::sharedInstance()->stylesheetForKey("statCell"))
        .width;
  }
  // Selection and the keyboard are gained separately, so both are required. A cell the scene
  // cannot give counts as not focused.
  static bool isFocused(const Ref<HXStatCell>& cell) {
    return cell && cell->isSelected() && cell->contentTextField()->isFirstResponder();
  }
};

// A text field that will not give up the keyboard, so that nothing else can take it.
class StubbornDelegate : public NSObject, public UITextFieldDelegate {
  NS_CLASS(StubbornDelegate, NSObject)
 public:
  bool textFieldShouldEndEditing(const Ref<UITextField>&) override { return false; }
};
}  // namespace

TEST_F(DatasetGridTest, TypingAWideValueWidensItsColumnAndMovesTheColumnsOnItsRight) {
  DataTabScene scene;
  scene.open(0);
  EXPECT_EQ(scene.cellAt(1, 1)->frame(), CGRectMake(125, 20, 124, 19));
  const std::vector<std::string> digits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"};
  scene.pressAll(digits);
  // The twelve digits typed one by one must end at the same width as the whole text measured at
  // once, plus the padding of 12, rounded up.
  const CGFloat width = std::ceil(measured("123456789012") + 12);
  ASSERT_GT(width, 125);
  EXPECT_EQ(scene.cellAt(1, 0)->frame(), CGRectMake(0, 20, width - 1, 19));
  EXPECT_EQ(scene.cellAt(0, 0)->frame().size.width, width - 1);
  EXPECT_EQ(scene.cellAt(1, 1)->frame().origin.x, width);
  // Column 0 has its new width and column 1 still its default 125, so column 2 starts at their
  // sum.
  EXPECT_EQ(scene.cellAt(5, 2)->frame().origin.x, width + 125);
  EXPECT_TRUE(isFocused(scene.cellAt(1, 0)));
  EXPECT_EQ(scene.textAt(1, 0), "123456789012");
  // Deleting never narrows it.
  scene.pressAll({"del", "del", "del", "del"});
  EXPECT_EQ(scene.cellAt(1, 0)->frame().size.width, width - 1);
}

TEST_F(DatasetGridTest, AColumnWidenedByAMovedFocusGetsTheCursorBackAFifthOfASecondLater) {
  ScopedManualRunLoopClock clock;
  // Measured from scratch the column fits this text's glyphs, but the cell needs its margins too.
  typeInto(committed(0), 1, 1, {"1234567890123"});
  DataTabScene scene;
  scene.open(0);
  // Taken before the focus moves in, so that the check after the key press shows the widening came
  // from the move and not from opening.
  const CGFloat fromScratch = scene.layout()->widthForColumnAtIndex(1);
  scene.press("→");
  EXPECT_GT(scene.layout()->widthForColumnAtIndex(1), fromScratch);
  ASSERT_TRUE(scene.grid()->cursorTimer());
  // Until the timer fires, the cell that was moved to is without the keyboard.
  EXPECT_FALSE(isFocused(scene.cellAt(1, 1)));
  clock.advance(0.1);
  scene.settle();
  EXPECT_FALSE(scene.grid()->cursorTimer());
  EXPECT_TRUE(isFocused(scene.cellAt(1, 1)));
  // Entered from the left, the cell has its cursor before the first token.
  EXPECT_EQ(scene.cellAt(1, 1)->contentTextField()->focusRange(), NSMakeRange(0, 0));
}

TEST_F(DatasetGridTest, ClosingTheScreenLeavesNoTimerThatKeepsOrTouchesIt) {
  ScopedManualRunLoopClock clock;
  typeInto(committed(0), 1, 1, {"1234567890123"});
  // Weak references show whether something still holds the screen, while the strong one to the
  // timer lets its state be read after the screen has gone.
  Weak<HXStatDatasetParentViewController> closed;
  Weak<HXStatDatasetCollectionViewController> grid;
  Ref<NSTimer> timer;
  {
    DataTabScene scene;
    scene.open(0);
    scene.press("→");
    timer = scene.grid()->cursorTimer();
    ASSERT_TRUE(timer && timer->isValid());
    closed = scene.screen;
    grid = scene.grid();
    scene.navigation->popViewControllerAnimated(false);
    scene.settle();
    scene.screen.reset();
  }
  EXPECT_TRUE(closed.expired());
  EXPECT_TRUE(grid.expired());
  // Runs the loop on after the screen is gone. The timer must be invalid by then, and nothing may
  // have reached for the freed grid.
  clock.advance(0.2);
  NSRunLoop::mainRunLoop()->runUntilIdle();
  EXPECT_FALSE(timer->isValid());
}

TEST_F(DatasetGridTest, ACellRetriesFirstResponderOnlyWhileItIsSelectedInAWindowAndNotForEver) {
  ScopedManualRunLoopClock clock;
  DataTabScene scene;
  scene.open(0);
  // A field that refuses to give up first responder stops every cell from taking it.
  auto stubborn = alloc<StubbornDelegate>();
  auto field = alloc<UITextField>()->initWithFrame(CGRectMake(0, 0, 50, 20));
  field->setDelegate(stubborn);
  scene.window->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  auto cell = scene.cellAt(2, 0);
  // With the keyboard held by the field, selecting the cell cannot make its text field first
  // responder, so a retry timer starts.
  cell->setSelected(true);
  auto timer = cell->firstResponderStatusTimer();
  ASSERT_TRUE(timer && timer->isValid());
  // Two intervals more than the limit, so a timer still valid afterwards would be retrying without
  // end. The run loop has to run after each step for the timer to fire.
  for (int i = 0; i < HXStatCell::kMostFirstResponderTries + 2; ++i) {
    clock.advance(HXStatCell::kFirstResponderRetryInterval);
    NSRunLoop::mainRunLoop()->runUntilIdle();
  }
  EXPECT_FALSE(timer->isValid());

  // Retries end with deselection, with reuse and when the cell leaves its window.
  for (int end = 0; end < 3; ++end) {
    // A different column for each ending, so that no case starts from a cell an earlier one has
    // changed.
    auto other = scene.cellAt(3, end);
    other->setSelected(true);
    auto retry = other->firstResponderStatusTimer();
    ASSERT_TRUE(retry && retry->isValid()) << end;
    if (end == 0) other->setSelected(false);
    if (end == 1) other->prepareForReuse();
    if (end == 2) other->removeFromSuperview();
    EXPECT_FALSE(retry->isValid()) << end;
  }
  // Once the field lets go, a retry succeeds.
  field->setDelegate(Weak<UITextFieldDelegate>());
  auto last = scene.cellAt(4, 1);
  // Selected while the field still holds the keyboard, so that the success below is the work of
  // the timer and not of the selection itself.
  last->setSelected(true);
  field->resignFirstResponder();
  clock.advance(HXStatCell::kFirstResponderRetryInterval);
  NSRunLoop::mainRunLoop()->runUntilIdle();
  EXPECT_TRUE(last->contentTextField()->isFirstResponder());
  EXPECT_FALSE(last->firstResponderStatusTimer());
}

TEST_F(DatasetGridTest, TheGridGrowsAheadOfTheFocusAndKeepsTwentyRowsBelowTheData) {
  DataTabScene scene;
  scene.open(0);
  auto view = scene.gridView();
  EXPECT_EQ(view->numberOfSections(), 3);
  EXPECT_EQ(view->numberOfItemsInSection(0), 21);
  // Into the last shown column: a column appears at the right.
  scene.pressAll({"→", "→"});
  EXPECT_EQ(view->numberOfSections(), 4);
  EXPECT_EQ(scene.layout()->existingDisplayColumns(), 4);
  // Onto one of the last two rows: two rows stay below the focus.
  for (int i = 0; i < 19; ++i) scene.press("↓");
  EXPECT_EQ(scene.focusRow(), 20);
  EXPECT_EQ(view->numberOfItemsInSection(3), 23);
  EXPECT_EQ(scene.layout()->existingDisplayRows(), 23);
  EXPECT_TRUE(isFocused(scene.cellAt(20, 2)));
  EXPECT_LE(CGRectGetMaxY(scene.cellAt(20, 2)->frame()), CGRectGetMaxY(view->bounds()));

  // A dataset of n rows shows n + 20.
  for (int row = 1; row <= 40; ++row) typeInto(committed(1), row, 0, {"1"});
  scene.screen->doneEditing();
  scene.settle();
  scene.open(1);
  EXPECT_EQ(scene.gridView()->numberOfItemsInSection(0), 61);
}

TEST_F(DatasetGridTest, HeaderCellsShowTheColumnLettersUntilTheyAreNamed) {
  DataTabScene scene;
  scene.open(0);
  auto header = [&](NSInteger column) { return cast<HXStatHeaderCell>(scene.cellAt(0, column)); };
  ASSERT_TRUE(header(0));
  EXPECT_EQ(header(0)->contentKeyboardLabel()->placeholder(), "A");
  EXPECT_EQ(header(2)->contentKeyboardLabel()->placeholder(), "C");
  EXPECT_FALSE(cast<HXStatHeaderCell>(scene.cellAt(1, 0)));
  // Columns count from 0, so Z is column 25 and the 26th press reaches AA.
  for (int i = 0; i < 26; ++i) scene.press("→");
  EXPECT_EQ(scene.focusColumn(), 26);
  ASSERT_TRUE(header(26));
  EXPECT_EQ(header(26)->contentKeyboardLabel()->placeholder(), "AA");

  // A name typed with the system keyboard goes into the header; its return key moves down.
  scene.press("↑");
  auto label = header(26)->contentKeyboardLabel();
  ASSERT_TRUE(label->isFirstResponder());
  label->insertText("h");
  label->insertText("\n");
  EXPECT_EQ(scene.focusRow(), 1);
  EXPECT_EQ(contentsOf(scene.entry()->dataset()).at(26).at(0), std::vector<std::string>{"h"});
}

TEST_F(DatasetGridTest, ATapPutsTheCursorAtTheNearestTokenBoundaryOfThatCell) {
  typeInto(committed(0), 2, 1, {"12", "+", "3"});
  DataTabScene scene;
  scene.open(0);
  struct {
    double position;
    NSUInteger cursor;
  } cases[] = {{0.2, 0}, {0.8, 0}, {1.2, 1}, {2.4, 1}, {2.6, 2}, {3.9, 3}, {9, 3}};
  // Positions count characters of "12+3", whose token boundaries lie at 0, 2, 3 and 4. A tap at
  // 0.8 is nearer to 0 than to 2, 1.2 is nearer to 2 and gives cursor 1, and 9 is held to the end,
  // cursor 3.
  for (const auto& c : cases) {
    scene.cellAt(2, 1)->wasTappedAtCursorPositionWithinDisplayString(c.position);
    scene.settle();
    EXPECT_EQ(scene.focusRow(), 2) << c.position;
    EXPECT_EQ(scene.focusColumn(), 1) << c.position;
    EXPECT_EQ(scene.editor()->focusState()->range(), NSMakeRange(c.cursor, 0)) << c.position;
    EXPECT_TRUE(isFocused(scene.cellAt(2, 1))) << c.position;
  }
  // Typing then goes in at the tapped place (the end, after the last tap).
  scene.press("7");
  EXPECT_EQ(scene.textAt(2, 1), "12+37");
  scene.cellAt(5, 2)->wasTappedAtCursorPositionWithinDisplayString(0);
  scene.settle();
  EXPECT_TRUE(isFocused(scene.cellAt(5, 2)));
  EXPECT_EQ(scene.editor()->focusState()->indexPath()->section(), 2);
}

TEST_F(DatasetGridTest, ClearAllEmptiesTheGridButKeepsItsSizeAndWidths) {
  DataTabScene scene;
  scene.open(0);
  // Twelve digits widen column 0, and the two arrows reach the last column, which adds a fourth.
  // Both changes have to be in place before clearing, or the checks would compare default values.
  scene.pressAll({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "→", "→", "5"});
  const CGFloat wide = scene.layout()->widthForColumnAtIndex(0);
  const NSInteger columns = scene.gridView()->numberOfSections();
  scene.screen->clearAllButtonPressed();
  scene.settle();
  EXPECT_EQ(scene.gridView()->numberOfSections(), columns);
  EXPECT_EQ(scene.layout()->widthForColumnAtIndex(0), wide);
  EXPECT_EQ(scene.textAt(1, 0), "");
  EXPECT_EQ(scene.textAt(1, 2), "");
  EXPECT_TRUE(isFocused(scene.cellAt(1, 0)));
}
