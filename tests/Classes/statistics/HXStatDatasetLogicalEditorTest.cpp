/*
 * Drives the dataset editor as the keypad and the grid would, and checks where the focus ends,
 * what the cells contain and what change is reported for redrawing. A focus is a row, a column and
 * a range inside the cell, and it may point at a cell that does not exist or past a cell's end.
 * The stored focus stays as it was set, while the actual focus is derived from it and cut to the
 * cell. Later tests cover the size of the grid and its use as a limit when an archived focus is
 * read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;
using stat_test::contentsOf;
using stat_test::StatTest;
using stat_test::tokensOf;

namespace {
using Cells = std::vector<std::vector<std::vector<std::string>>>;

// Row 0 is the name row, so the first data cell is row 1, column 0. Location and length count
// positions within the cell.
struct Focus {
  NSInteger row, column;
  NSUInteger location, length;
  bool operator==(const Focus&) const = default;
};

// Lets a failed comparison print the focus in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Focus& f) {
  return out << "row " << f.row << " column " << f.column << " range (" << f.location << ", " << f.length << ")";
}

Focus focusOf(const Ref<HXStatDatasetLogicalEditor>& editor) {
  // Reads the stored focus, not the one cut to the cell, so a range past the end would show up
  // here unchanged.
  auto f = editor->focusState();
  return {hxStatRow(f->indexPath()), hxStatColumn(f->indexPath()), f->range().location, f->range().length};
}

// As the grid does when a cell takes the focus, the cell's own cursor goes to the range's start.
void setFocus(const Ref<HXStatDatasetLogicalEditor>& editor, Focus f) {
  editor->focusState()->setIndexPath(hxStatIndexPathForRowColumn(f.row, f.column));
  editor->focusState()->setRange(NSMakeRange(f.location, f.length));
  // The cursor takes the cut location: a stored 9 in a cell of two tokens puts it at 2. A missing
  // cell has no cursor to move and is not created.
  auto actual = editor->focusState()->actualFocusState();
  if (auto cell = actual->existingDatumFromDataset())
    cell->moveCursorTo(static_cast<NSInteger>(actual->range().location));
}

// The keys as the statistics keypad hands them to the editor.
void press(const Ref<HXStatDatasetLogicalEditor>& editor, const std::string& key) {
  auto focus = editor->focusState();
  if (key == "del") {
    editor->qvDeleteBackward();
  } else if (key == "clr") {
    editor->clearEntry();
  } else if (key == "←") {
    // Left and right change the location inside a cell, so the cell's own cursor must be updated
    // as well or the next key would go in at the old place. Up and down are not followed by that
    // step.
    focus->cursorLeft();
    editor->writeCursorLocation();
  } else if (key == "→") {
    focus->cursorRight();
    editor->writeCursorLocation();
  } else if (key == "↑") {
    focus->cursorUp();
  } else if (key == "↓") {
    focus->cursorDown();
  } else {
    // Any other text is handed to the editor as a key to type.
    editor->keyPressedWithObject(NSString::stringWithString(key));
  }
}

// Cells typed at (row, column) with the cell's cursor at its end.
struct Typed {
  NSInteger row, column;
  std::vector<std::string> tokens;
};

// The contents are listed by column, then row, then token. A column without cells is an empty
// list, and an untouched header row is kEmpty.
struct KeyCase {
  const char* name;
  std::vector<Typed> cells;
  Focus start;
  std::vector<std::string> keys;
  Focus end;
  Cells contents;
  NSInteger reloadType;
};

class LogicalEditorTest : public StatTest {
 protected:
  // The order matters: the editor and dataset are taken from the entry, so it must be declared
  // first. A test that replaces the entry has to fetch the other two again.
  Ref<HXStatDatasetAndFriends> entry = alloc<HXStatDatasetAndFriends>()->init();
  Ref<HXStatDatasetLogicalEditor> editor = entry->logicalEditor();
  Ref<HXStatDataset> dataset = entry->dataset();

  void fill(const std::vector<Typed>& cells) {
    for (const auto& typed : cells) {
      // Asking for the cell creates it, along with the columns before it.
      auto cell = dataset->datumAtIndexPath(hxStatIndexPathForRowColumn(typed.row, typed.column));
      for (const auto& text : typed.tokens) cell->insertToken(Token::tokenWithString(text));
    }
  }
};

const std::vector<std::string> kEmpty;
}  // namespace

// In these cases the reload type is 1 after typing, 2 after a cursor move, deletion or clear
// within one cell, 0 after the focus goes to another cell and 4 when the key does nothing.
TEST_F(LogicalEditorTest, KeySequencesMoveTheFocusAndEditTheCells) {
  const std::vector<KeyCase> cases = {
      {"a new dataset types into row 1 of column 0", {}, {1, 0, 0, 0}, {"5"}, {1, 0, 1, 0}, {{kEmpty, {"5"}}}, 1},
      {"typing into column 3 makes the columns before it",
       {},
       {1, 3, 0, 0},
       {"7"},
       {1, 3, 1, 0},
       {{}, {}, {}, {kEmpty, {"7"}}},
       1},
      {"the right arrow inside a cell moves its cursor",
       {{1, 0, {"1", "2"}}},
       {1, 0, 0, 0},
       {"→", "9"},
       {1, 0, 2, 0},
       {{kEmpty, {"1", "9", "2"}}},
       1},
      {"the right arrow at the end of a cell goes to the start of the next",
       {{1, 0, {"1", "2"}}},
       {1, 0, 2, 0},
       {"→"},
       {1, 1, 0, 0},
       {{kEmpty, {"1", "2"}}},
       0},
      {"the left arrow at the start of a cell goes to the end of the one on its left",
       {{1, 0, {"1", "2"}}, {1, 1, {"3"}}},
       {1, 1, 0, 0},
       {"←"},
       {1, 0, 2, 0},
       {{kEmpty, {"1", "2"}}, {kEmpty, {"3"}}},
       0},
      {"the left arrow at the start of column 0 does nothing",
       {{1, 0, {"1"}}},
       {1, 0, 0, 0},
       {"←"},
       {1, 0, 0, 0},
       {{kEmpty, {"1"}}},
       4},
      {"the left arrow inside a cell moves the cursor only",
       {{1, 0, {"1", "2"}}},
       {1, 0, 2, 0},
       {"←"},
       {1, 0, 1, 0},
       {{kEmpty, {"1", "2"}}},
       2},
      {"backspace deletes left of the cursor",
       {{1, 0, {"1", "2"}}},
       {1, 0, 2, 0},
       {"del"},
       {1, 0, 1, 0},
       {{kEmpty, {"1"}}},
       2},
      {"backspace at the start of a cell moves left without deleting",
       {{1, 0, {"1", "2"}}, {1, 1, {"3"}}},
       {1, 1, 0, 0},
       {"del"},
       {1, 0, 2, 0},
       {{kEmpty, {"1", "2"}}, {kEmpty, {"3"}}},
       0},
      {"backspace at the start of column 0 does nothing", {}, {1, 0, 0, 0}, {"del"}, {1, 0, 0, 0}, {}, 4},
      {"the up arrow reaches the name row and stops there", {}, {2, 1, 0, 0}, {"↑", "↑", "↑"}, {0, 1, 0, 0}, {}, 0},
      {"the down arrow keeps the range",
       {{1, 0, {"1", "2"}}},
       {1, 0, 1, 0},
       {"↓"},
       {2, 0, 1, 0},
       {{kEmpty, {"1", "2"}}},
       0},
      {"a stored range past the cell's end counts as its end",
       {{1, 0, {"1", "2"}}},
       {1, 0, 9, 3},
       {"←"},
       {1, 0, 1, 0},
       {{kEmpty, {"1", "2"}}},
       2},
      {"clr empties the focused cell only",
       {{1, 0, {"1", "2"}}, {2, 0, {"3"}}},
       {1, 0, 2, 0},
       {"clr"},
       {1, 0, 0, 0},
       {{kEmpty, {}, {"3"}}},
       2},
      {"clr on a missing cell creates nothing and still reports a change",
       {},
       {4, 2, 0, 0},
       {"clr"},
       {4, 2, 0, 0},
       {},
       2},
      {"a sig marker is skipped by the cursor at the end of a field",
       {{1, 0, {"1", "sig", "2"}}},
       {1, 1, 0, 0},
       {"←"},
       {1, 0, 2, 0},
       {{kEmpty, {"1", "sig", "2"}}},
       0},
  };
  for (const auto& c : cases) {
    // A new entry for each case keeps cells and focus from leaking into the next.
    entry = alloc<HXStatDatasetAndFriends>()->init();
    editor = entry->logicalEditor();
    dataset = entry->dataset();
    fill(c.cells);
    setFocus(editor, c.start);
    // Must come after the setup, since filling and focusing may themselves count as changes, and
    // before the keys.
    editor->changeTracker()->reset();
    for (const auto& key : c.keys) press(editor, key);
    // In the sig case the cell holds three tokens but its end is location 2, because the marker is
    // not a stop for the cursor.
    EXPECT_EQ(focusOf(editor), c.end) << c.name;
    EXPECT_EQ(contentsOf(dataset), c.contents) << c.name;
    EXPECT_EQ(editor->changeTracker()->reloadType(), c.reloadType) << c.name;
  }
}

TEST_F(LogicalEditorTest, TheGridAlwaysExtendsBeyondTheDataAndTheFocus) {
  // A phone: 21 rows and 3 columns at least.
  EXPECT_EQ(editor->displayRows(), 21);
  EXPECT_EQ(editor->displayColumns(), 3);
  setFocus(editor, {1, 3, 0, 0});
  press(editor, "7");
  // Typing in column 3 makes four columns, and the grid shows one more.
  EXPECT_EQ(editor->displayColumns(), 5);
  // n rows give n + 20; the focus keeps two rows below it.
  fill({{30, 0, {"1"}}});
  // A cell in row 30 means 31 rows, counting the name row, so the grid has 31 + 20 = 51.
  EXPECT_EQ(editor->displayRows(), 51);
  setFocus(editor, {60, 0, 0, 0});
  // Rows 0 to 60 plus two below the focus make 63, which is more than the 51 needed by the data.
  EXPECT_EQ(editor->displayRows(), 63);
  // The grid does not shrink until the cache is cleared.
  setFocus(editor, {1, 0, 0, 0});
  EXPECT_EQ(editor->displayRows(), 63);
  EXPECT_EQ(editor->displayColumns(), 5);
  editor->clearCache();
  // The focus is back in row 1, so the data alone sets the height again. The four columns are
  // still there, so the width stays 5.
  EXPECT_EQ(editor->displayRows(), 51);
  EXPECT_EQ(editor->displayColumns(), 5);
}

TEST_F(LogicalEditorTest, TheActualFocusCutsTheRangeWithoutWrapping) {
  fill({{1, 0, {"1", "2", "3"}}});
  const NSUInteger huge = std::numeric_limits<NSUInteger>::max();
  struct {
    // The cell has three positions. Location 2 with length 5 is cut to length 1, and location 7
    // becomes 3 with nothing selected. The huge values would wrap round to small ones if location
    // and length were simply added.
    NSUInteger location, length, actualLocation, actualLength;
  } cases[] = {{1, 1, 1, 1}, {2, 5, 2, 1}, {7, 2, 3, 0}, {huge, 2, 3, 0}, {1, huge, 1, 2}};
  for (const auto& c : cases) {
    setFocus(editor, {1, 0, c.location, c.length});
    auto actual = editor->focusState()->actualFocusState()->range();
    EXPECT_EQ(actual, NSMakeRange(c.actualLocation, c.actualLength)) << c.location << " " << c.length;
  }
  setFocus(editor, {5, 1, 2, 1});
  // A missing cell has length 0, so both parts of the range become 0 and there is no object to
  // edit.
  EXPECT_EQ(editor->focusState()->actualFocusState()->range(), NSMakeRange(0, 0));
  EXPECT_EQ(editor->editingObject(), nullptr);
}

TEST_F(LogicalEditorTest, AnArchivedFocusFarOutsideTheGridGoesBackToTheFirstCell) {
  fill({{4, 1, {"8"}}});
  struct {
    NSInteger row, column;
    // The last data row is 4, which makes 5 rows and a grid of 25, so row 24 is kept and row 25 is
    // not. Two data columns give three shown, so column 2 is the last. The largest values do not
    // fit in 32 bits; 1L << 40 cut to that size would be 0 and wrongly pass as valid.
    bool kept;
  } cases[] = {{24, 2, true}, {25, 0, false},         {20, 2, true},
               {1, 3, false}, {4000000000, 0, false}, {1, 1L << 40, false}};
  for (const auto& c : cases) {
    setFocus(editor, {c.row, c.column, 1, 0});
    // The limit is taken from the data alone. Before archiving, a focus in row 25 would have
    // stretched the grid to hold itself.
    auto decoded = roundTrip<HXStatDatasetAndFriends>(entry);
    ASSERT_TRUE(decoded);
    // A rejected focus loses its range too, as a location only has meaning in the cell it was set
    // for.
    const Focus expected = c.kept ? Focus{c.row, c.column, 1, 0} : Focus{1, 0, 0, 0};
    EXPECT_EQ(focusOf(decoded->logicalEditor()), expected) << c.row << " " << c.column;
  }
}
