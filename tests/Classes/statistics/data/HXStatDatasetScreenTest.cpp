/*
 * Runs the data tab from end to end: the list of datasets, opening one, typing with the keypad,
 * naming it, and saving or cancelling. Opening makes a copy, reached through scene.entry(), and
 * the tests compare it with the dataset the model holds, reached through committed() or the model
 * itself. Keys change the copy, and saving carries it back to the model and the list. Expected
 * contents are written column by column from the header in row 0, so typed values start at the
 * second cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "tests/Classes/statistics/data/StatScreensTestSupport.h"

using stat_screens_test::DataTabScene;
using stat_screens_test::typeInto;
using stat_test::contentsOf;

namespace {
class DatasetScreenTest : public stat_screens_test::StatScreensTest {
 protected:
  Ref<HXStatModel> model() const { return Model::m()->statModel(); }
  // Looked up afresh at each call, so a check made after saving reads what the model holds at that
  // moment.
  Ref<HXStatDataset> committed(NSInteger i) const { return model()->datasetAndFriendsAtIndex(i)->dataset(); }
};

using Cells = std::vector<std::vector<std::vector<std::string>>>;
// Stands for the unnamed header that comes first in a column's expected cells.
const std::vector<std::string> kEmpty;
}  // namespace

TEST_F(DatasetScreenTest, TheDataTabListsTenDatasetsByTitleOrLetter) {
  committed(2)->setTitle("Heights");
  DataTabScene scene;
  auto table = scene.dataTab->tableView();
  EXPECT_EQ(scene.dataTab->title(), "Data");
  ASSERT_EQ(table->numberOfRowsInSection(0), 10);
  std::vector<std::string> titles;
  for (NSInteger row = 0; row < 10; ++row) {
    auto cell = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(row, 0));
    // The table may have no cell for a row; the placeholder then turns up in the comparison below
    // instead of a null being dereferenced.
    titles.push_back(cell ? cell->textLabel()->text() : "(none)");
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Dataset A", "Dataset B", "Heights", "Dataset D", "Dataset E",
                                              "Dataset F", "Dataset G", "Dataset H", "Dataset I", "Dataset J"}));
  EXPECT_EQ(table->separatorInset(), UIEdgeInsetsZero);
}

TEST_F(DatasetScreenTest, OpeningADatasetEditsACopyThatOnlySaveCommits) {
  typeInto(committed(1), 1, 0, {"7"});
  DataTabScene scene;
  auto screen = scene.open(1);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), "Dataset B");
  EXPECT_EQ(scene.dataTab->navigationItem()->backBarButtonItem()->title(), "Cancel");
  // Opening alone chooses the dataset to plot, before anything has been saved.
  EXPECT_EQ(model()->iDatasetForPlot(), 1);
  // The screen must hold another object than the model, or typing would change the committed data
  // at once.
  EXPECT_NE(scene.entry(), model()->datasetAndFriendsAtIndex(1));
  EXPECT_EQ(scene.textAt(1, 0), "7");

  // The focus starts on the 7 in row 1, so the new values go to rows 2 and 3.
  scene.pressAll({"↓", "8", "↓", "9"});
  // Nothing typed may show in the model before the save key is pressed.
  EXPECT_EQ(contentsOf(committed(1)), (Cells{{kEmpty, {"7"}}}));
  scene.press("save");
  EXPECT_EQ(scene.navigation->topViewController(), scene.dataTab);
  EXPECT_EQ(contentsOf(committed(1)), (Cells{{kEmpty, {"7"}, {"8"}, {"9"}}}));
}

TEST_F(DatasetScreenTest, CancelAndClearAllLeaveTheCommittedDatasetButTheOpenedOneIsPlotted) {
  typeInto(committed(3), 1, 0, {"4"});
  DataTabScene scene;
  scene.open(3);
  scene.pressAll({"5"});
  scene.screen->clearAllButtonPressed();
  scene.settle();
  // Clearing leaves the copy with no columns, not with columns of empty cells, though the grid
  // still shows an empty cell to type into.
  EXPECT_EQ(contentsOf(scene.entry()->dataset()), Cells{});
  EXPECT_EQ(scene.focusRow(), 1);
  EXPECT_EQ(scene.textAt(1, 0), "");
  // The back button pops without committing.
  scene.navigation->popViewControllerAnimated(true);
  scene.settle();
  EXPECT_EQ(contentsOf(committed(3)), (Cells{{kEmpty, {"4"}}}));
  // Cancelling gives up the edits but not the choice of plot made by opening.
  EXPECT_EQ(model()->iDatasetForPlot(), 3);
}

TEST_F(DatasetScreenTest, KeysEditTheFocusedCellAsTheKeypadSays) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    Cells contents;
    NSInteger row, column;
  };
  // In the del case the first del removes the 2, the second finds the cell empty and moves left
  // behind the 1, and the third removes that 1. Both columns stay, with empty cells. In the arrow
  // case the focus goes to column 2, down to row 2, up to row 0, where the third up has no effect,
  // and left to column 1. Moving about creates no cells, so the contents are empty.
  const std::vector<Case> cases = {
      {"digits, a point and operators are typed",
       {"1", ".", "5", "+", "2"},
       {{kEmpty, {"1", ".", "5", "+", "2"}}},
       1,
       0},
      {"the return key of the system keyboard moves down",
       {"1", "\n", "2", "\r\n", "3"},
       {{kEmpty, {"1"}, {"2"}, {"3"}}},
       3,
       0},
      {"del deletes, and at the start of a cell moves left",
       {"1", "→", "2", "del", "del", "del"},
       {{kEmpty, {}}, {kEmpty, {}}},
       1,
       0},
      {"clr empties only the focused cell", {"1", "↓", "2", "3", "clr"}, {{kEmpty, {"1"}, {}}}, 2, 0},
      {"the arrows move the focus", {"→", "→", "↓", "↑", "↑", "↑", "←"}, {}, 0, 1},
      {"a picked text is inserted as a key", {"sqrt(", "π", ")"}, {{kEmpty, {"sqrt(", "π", ")"}}}, 1, 0},
  };
  for (const auto& c : cases) {
    // The cases share one model, so dataset 0 is emptied before each of them opens it.
    Model::m()->statModel()->datasetAndFriendsAtIndex(0)->clearAllData();
    DataTabScene scene;
    scene.open(0);
    // Some of these texts, such as the line breaks and "π", have no key of their own in the
    // keypad's table.
    for (const auto& key : c.keys) scene.input(key);
    EXPECT_EQ(contentsOf(scene.entry()->dataset()), c.contents) << c.name;
    EXPECT_EQ(scene.focusRow(), c.row) << c.name;
    EXPECT_EQ(scene.focusColumn(), c.column) << c.name;
  }
}

TEST_F(DatasetScreenTest, TheTallKeyClosesParenthesesUntilTheCellIsBalanced) {
  DataTabScene scene;
  scene.open(0);
  EXPECT_EQ(scene.saveKeyTitle(), "save");
  scene.pressAll({"(", "2"});
  // One parenthesis is open, so the tall key offers to close it instead of saving. The title the
  // scene reports and the one on the button itself have to agree.
  EXPECT_EQ(scene.saveKeyTitle(), ")");
  EXPECT_EQ(scene.keypad()->saveButton()->titleForState(UIControlStateNormal), ")");
  scene.press(")");
  EXPECT_EQ(scene.saveKeyTitle(), "save");
  EXPECT_EQ(contentsOf(scene.entry()->dataset()), (Cells{{kEmpty, {"(", "2", ")"}}}));
  // Moving to an empty cell brings "save" back; moving back to an open one shows ")" again.
  scene.pressAll({"↓", "(", "↓"});
  EXPECT_EQ(scene.saveKeyTitle(), "save");
  scene.press("↑");
  EXPECT_EQ(scene.saveKeyTitle(), ")");
  // Saved with the cell open, the dataset reopens with ")" on the key.
  scene.screen->keyboardInputHandler()->saveKeyPressed();
  scene.screen->doneEditing();
  scene.settle();
  scene.open(0);
  // The screen reopens on the row with the open cell, so the title has to be right before a key is
  // pressed.
  EXPECT_EQ(scene.focusRow(), 2);
  EXPECT_EQ(scene.saveKeyTitle(), ")");
}

TEST_F(DatasetScreenTest, TheKeypadFollowsItsKeyTable) {
  DataTabScene scene;
  scene.open(0);
  auto keypad = scene.keypad();
  const auto& keys = keypad->buttonArray();
  // The loops below index the keys by position, so a wrong count has to stop the test.
  ASSERT_EQ(keys.size(), 29u);
  struct Key {
    std::string text, title, background, image;
  };
  const std::vector<Key> table = {
      {"←", "", "buttong", "numberKeyboardArrowLeft"},
      {"→", "", "buttong", "numberKeyboardArrowRight"},
      {"expandCollapse", "", "buttonq", "numberKeyboardButtonCollapse"},
      {"↓", "", "buttong", "numberKeyboardArrowDown"},
      {"↑", "", "buttong", "numberKeyboardArrowUp"},
      {"+", "+", "buttona", ""},
      {"-", "-", "buttona", ""},
      {"*", "*", "buttona", ""},
      {"/", "/", "buttona", ""},
      {"^", "^", "buttona", ""},
      {"sqrt(", "", "buttona", "squareRootKeyForeground"},
      {"7", "7", "buttonb", ""},
      {"8", "8", "buttonb", ""},
      {"9", "9", "buttonb", ""},
      {"del", "del", "buttong", ""},
      {"func", "func", "buttonf", ""},
      {"4", "4", "buttonb", ""},
      {"5", "5", "buttonb", ""},
      {"6", "6", "buttonb", ""},
      {"clr", "clr", "buttong", ""},
      {"cnst", "cnst", "buttonf", ""},
      {"1", "1", "buttonb", ""},
      {"2", "2", "buttonb", ""},
      {"3", "3", "buttonb", ""},
      {"", "", "buttonb", ""},
      {"0", "0", "buttonb", ""},
      {".", ".", "buttonb", ""},
      {"(", "(", "buttonb", ""},
      {"save", "save", "buttonc", ""},
  };
  // Drops the bundle folder, so "HXImages.bundle/numberKeyboardButtonExpand" would become
  // "numberKeyboardButtonExpand". A missing image gives an empty text, which matches the empty
  // image entries of the table.
  auto nameOf = [](const Ref<UIImage>& image) {
    if (!image) return std::string();
    auto name = image->resourceName();
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
  };
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& key = keys[i];
    EXPECT_EQ(key->paramText(), table[i].text) << i;
    EXPECT_EQ(key->titleForState(UIControlStateNormal), table[i].title) << i;
    EXPECT_EQ(nameOf(key->backgroundImageForState(UIControlStateNormal)), table[i].background) << i;
    EXPECT_EQ(nameOf(key->imageForState(UIControlStateNormal)), table[i].image) << i;
  }
  // Phone375: five columns and six rows of 2-point gaps, the tall key at the lower right, the
  // hidden key leaving a gap at the left of the bottom row.
  const CGRect frame = keypad->frame();
  // Key slots are cut to whole points, so the keys may leave a remainder at the right and bottom
  // of the keypad.
  const double w = static_cast<int>(frame.size.width / 5), h = static_cast<int>(frame.size.height / 6);
  // A key is inset by one point on each side of its slot. The tall key spans two slots as one
  // piece, 2 * h - 2 high, and so also covers the gap between them.
  auto expected = [&](int row, int column, int rows) {
    return CGRectMake(1 + column * w, 1 + row * h, w - 2, rows * h - 2);
  };
  // The first 24 keys fill four rows of five and four places of the fifth row. The tall key takes
  // the fifth place there and the one below it, which leaves four keys for the bottom row.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(keys[i]->frame(), expected(i / 5, i % 5, 1)) << i;
  for (int i = 24; i < 28; ++i) EXPECT_EQ(keys[i]->frame(), expected(5, i - 24, 1)) << i;
  EXPECT_EQ(keys[28]->frame(), expected(4, 4, 2));
  // The key without text keeps its place in the array and a frame, but is not put into the keypad.
  EXPECT_EQ(keys[24]->superview(), nullptr);
  EXPECT_EQ(keys[25]->superview(), keypad);
  EXPECT_EQ(keys[5]->titleLabel()->font()->pointSize(),
            CalculatorViewKeyboardMetrics::keyboardButtonFontSizeWithGeometry(Model::m()->keyboardGeometry()));
}

TEST_F(DatasetScreenTest, TheCollapseKeyLeavesOnlyTheTopRowAndTheGridTakesTheRoom) {
  DataTabScene scene;
  scene.open(0);
  auto input = scene.screen->statDatasetInputView();
  auto keypad = scene.keypad();
  const CGRect expanded = keypad->frame();
  const CGFloat gridHeight = scene.gridView()->frame().size.height;
  // The grid ends where the keypad begins, which is why it gains exactly the height the keypad
  // gives up.
  EXPECT_EQ(gridHeight, expanded.origin.y);
  EXPECT_TRUE(input->bottomOverlayViewForCollapsedState()->isHidden());

  scene.press("expandCollapse");
  EXPECT_EQ(keypad->numberKeyboardViewState(), HXNumberKeyboard::kCollapsed);
  // Five of the six rows move out of the way. The keypad is shifted down at its full size, not
  // made smaller, so its top row stays in view.
  const CGFloat drop = std::round(expanded.size.height * 5 / 6);
  EXPECT_EQ(keypad->frame(), CGRectOffset(expanded, 0, drop));
  EXPECT_EQ(scene.gridView()->frame().size.height, gridHeight + drop);
  auto overlay = input->bottomOverlayViewForCollapsedState();
  EXPECT_FALSE(overlay->isHidden());
  // The overlay fills the strip from the expanded keypad's lower edge to the bottom of the input
  // view, into which the shifted rows would otherwise reach.
  EXPECT_EQ(overlay->frame().origin.y, CGRectGetMaxY(expanded));
  EXPECT_EQ(CGRectGetMaxY(overlay->frame()), input->bounds().size.height);
  EXPECT_EQ(keypad->expandCollapseButton()->imageForState(UIControlStateNormal)->resourceName(),
            "HXImages.bundle/numberKeyboardButtonExpand");

  scene.press("expandCollapse");
  EXPECT_EQ(keypad->numberKeyboardViewState(), HXNumberKeyboard::kExpanded);
  EXPECT_EQ(keypad->frame(), expanded);
  EXPECT_EQ(scene.gridView()->frame().size.height, gridHeight);
  EXPECT_TRUE(overlay->isHidden());
  EXPECT_FALSE(input->shouldRefuseToLayoutSubviews());

  // A toggle while collapsing expands.
  keypad->setNumberKeyboardViewState(HXNumberKeyboard::kCollapsing);
  scene.press("expandCollapse");
  EXPECT_EQ(keypad->numberKeyboardViewState(), HXNumberKeyboard::kExpanded);
}

TEST_F(DatasetScreenTest, TheTitleFieldShowsTheRawTitleWhileEditingAndFollowsItsText) {
  DataTabScene scene;
  scene.open(1);
  auto field = scene.screen->titleTextField();
  ASSERT_TRUE(field);
  EXPECT_EQ(scene.screen->navigationItem()->titleView(), field);
  EXPECT_EQ(field->text(), "Dataset B");
  EXPECT_EQ(field->font()->pointSize(), 17);
  EXPECT_EQ(field->frame().size.height, scene.navigation->navigationBar()->frame().size.height);

  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(field->text(), "");
  // Each change widens the field by the width the text gains (the fitted width is whole points).
  field->insertText("W");
  // Measured after the first letter, so the comparison covers the gain from "m" alone.
  const CGFloat before = field->frame().size.width;
  field->insertText("m");
  EXPECT_NEAR(field->frame().size.width, before + NSStringDrawing::sizeWithFont("m", field->font()).width, 1);
  // The line break ends editing and stores the title in the copy; the model's dataset stays
  // untitled until a save.
  field->insertText("\n");
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(scene.entry()->dataset()->title(), "Wm");
  EXPECT_EQ(Model::m()->statModel()->datasetAndFriendsAtIndex(1)->dataset()->title(), "");

  // An empty title makes the dataset untitled again.
  field->becomeFirstResponder();
  // Two deletions, one for each letter of "Wm".
  field->deleteBackward();
  field->deleteBackward();
  field->resignFirstResponder();
  EXPECT_EQ(scene.entry()->dataset()->title(), "");
  // Reading from the model brings the lettered name back to the field, although the stored title
  // stays empty.
  scene.screen->readTextFieldTextFromModel();
  EXPECT_EQ(field->text(), "Dataset B");
}

TEST_F(DatasetScreenTest, SaveWhileTheTitleIsEditedCommitsTheTitleToo) {
  DataTabScene scene;
  scene.open(4);
  auto field = scene.screen->titleTextField();
  field->becomeFirstResponder();
  field->insertText("Runs");
  // The field is still being edited here, with no return key pressed, so saving has to take over
  // its text before the copy is committed.
  scene.press("save");
  EXPECT_EQ(Model::m()->statModel()->datasetAndFriendsAtIndex(4)->dataset()->title(), "Runs");
  // The list must show the new title as well, so its cell is fetched after the save.
  auto cell = scene.dataTab->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(4, 0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->text(), "Runs");
}

TEST_F(DatasetScreenTest, APickedConstantIsTypedAtTheCursorAsAKey) {
  DataTabScene scene;
  scene.open(0);
  scene.pressAll({"2", "*"});
  // Takes the place of choosing from the constants list. The text must arrive as one token behind
  // the "*", where typing left the cursor.
  scene.screen->functionSelectedWithText("π");
  scene.settle();
  EXPECT_EQ(contentsOf(scene.entry()->dataset()), (Cells{{kEmpty, {"2", "*", "π"}}}));
  EXPECT_EQ(scene.textAt(1, 0), "2*π");
}
