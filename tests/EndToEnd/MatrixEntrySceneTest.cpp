// The named matrices end to end: the list of the ten matrices, a matrix's entry screen with its
// keyboard, the arrows and the size panel, and edits that last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/IncrementDecrementView.h"
#include "Classes/matrices/editor/MatrixEntryContainerView.h"
#include "Classes/matrices/editor/MatrixEntryEditView.h"
#include "Classes/matrices/editor/MatrixEntryKeyboardView.h"
#include "Classes/matrices/editor/MatrixEntryViewController.h"
#include "Classes/matrices/history/CalculationCell.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILabel.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// Opens the list of matrices, from which the tests tap a name to reach its entry screen. The
// helpers read the named matrices from the model and not from the labels, so they show what an
// edit really stored, whichever screen is on top and also after a relaunch.
struct MatrixEntryScene : OrbitrixAppScene {
  explicit MatrixEntryScene(const char* device = "phone375") : OrbitrixAppScene(device) {
    EXPECT_EQ(play("open-screen MatrixListViewController\n"), "");
  }
  Ref<MatrixEntryViewController> entryScreen() const {
    auto nav = cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
    // Only the top of the stack counts, so this is null while the list is showing.
    return nav ? cast<MatrixEntryViewController>(nav->topViewController()) : nullptr;
  }
  Ref<QVEWTAMatrix> matrix(const std::string& name) const { return Model::m()->matrices()->matrixWithName(name); }
  // The entry texts as the matrix holds them, row after row.
  std::vector<std::string> entries(const std::string& name) const {
    std::vector<std::string> texts;
    auto m = matrix(name);
    // Entry (i, j) lands at index i * columns + j: in a 2x2 matrix, (1, 0) is index 2. An empty
    // entry gives an empty text, although the screen shows it as 0.
    for (int32_t i = 0; i < m->nRows(); ++i)
      for (int32_t j = 0; j < m->nColumns(); ++j)
        texts.push_back(m->expressionAtRowColumn(i, j)->toInputDisplayString());
    return texts;
  }
  std::string size(const std::string& name) const {
    auto m = matrix(name);
    // Rows come first, as in the size panel's own label.
    return std::to_string(m->nRows()) + "x" + std::to_string(m->nColumns());
  }
  std::string cell(const std::string& name) const {
    auto c = matrix(name)->editingRowAndColumn();
    // Row and column count from 0, so the first entry is "0,0"; "none" stands for a matrix without
    // an editing cell.
    return c ? std::to_string(c->row()) + "," + std::to_string(c->column()) : "none";
  }
};
}  // namespace

TEST(MatrixEntryScene, TheListShowsTheTenMatricesWithoutE) {
  MatrixEntryScene scene;
  EXPECT_TRUE(scene.shows("Matrix Entry"));
  std::string names;
  for (const auto& v : scene.host->visibleViews()) {
    // The range A to K has eleven letters and includes E, so an E in the list would be collected
    // and fail the comparison.
    if (v.kind == "label" && v.text.size() == 1 && v.text[0] >= 'A' && v.text[0] <= 'K') names += v.text;
  }
  // Sorting makes the result independent of the order in which the host lists the views; a matrix
  // listed twice would still show as a doubled letter.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, "ABCDFGHIJK");
  EXPECT_EQ(Model::m()->matrices()->count(), 10);
  scene.keepSnapshot("matrix-list");
}

TEST(MatrixEntryScene, KeysTypeIntoTheEntryAtTheCursor) {
  MatrixEntryScene scene;
  ASSERT_EQ(scene.play("tap-text B\n"), "");
  ASSERT_TRUE(scene.entryScreen());
  scene.keepSnapshot("matrix-entry-open");
  EXPECT_EQ(scene.play("press-key 7\npress-key →\npress-key 2\n"), "");
  scene.keepSnapshot("matrix-entry-typed");
  // The matrix starts as the identity with the cursor at the end of its first entry. So 7 turns
  // "1" into "17", the arrow moves on to the empty (0,1), and 2 is typed there.
  EXPECT_EQ(scene.entries("B"), (std::vector<std::string>{"17", "2", "", "1"})) << "an empty entry shows as 0";
}

TEST(MatrixEntryScene, TheArrowsWalkAcrossTheEntries) {
  MatrixEntryScene scene;
  ASSERT_EQ(scene.play("tap-text C\n"), "");
  // From the end of the first entry: → goes to the next entry; ← at its start goes back.
  ASSERT_EQ(scene.play("press-key →\n"), "");
  EXPECT_EQ(scene.cell("C"), "0,1");
  ASSERT_EQ(scene.play("press-key 5\npress-key ←\npress-key ←\n"), "");
  EXPECT_EQ(scene.cell("C"), "0,0") << "the first ← moved inside \"5\", the second left the entry";
  ASSERT_EQ(scene.play("press-key 3\n"), "");
  EXPECT_EQ(scene.entries("C"), (std::vector<std::string>{"13", "5", "", "1"}))
      << "the entry reached keeps its own cursor, at its end";
  // At the last entry → stays; at the first, ← stays.
  ASSERT_EQ(scene.play("press-key →\npress-key →\npress-key →\npress-key →\npress-key →\n"), "");
  // At most four of the five presses are needed: to (0,1), past its "5", to (1,0) and to (1,1).
  // The last one must not leave the matrix.
  EXPECT_EQ(scene.cell("C"), "1,1");
}

TEST(MatrixEntryScene, TheSizePanelResizesClearsAndKeepsTheCursorStill) {
  MatrixEntryScene scene;
  ASSERT_EQ(scene.play("tap-text D\npress-key size\n"), "");
  auto screen = scene.entryScreen();
  ASSERT_TRUE(screen);
  auto panel = screen->matrixEntryEditView();
  EXPECT_TRUE(scene.shows("Matrix size:"));
  EXPECT_TRUE(scene.shows("2x2"));
  // While the panel is open no entry shows the cursor and taps on entries change nothing.
  auto matrixView = screen->matrixView();
  for (const auto& label : matrixView->matrixRowViewArray()) EXPECT_FALSE(label->isFirstResponder());
  // Index 3 is entry (1,1) of the 2x2 matrix, so a tap that took effect would change the cell to
  // "1,1".
  matrixView->subviewTapped(matrixView->matrixRowViewArray()[3]);
  EXPECT_EQ(scene.cell("D"), "0,0");

  // Rows: three presses give 5 rows, a fourth changes nothing.
  auto press = [&](const Ref<UIView>& stepper, bool up) {
    // Sends the button's action directly, without finding it by its text, then lets the
    // application settle so that the matrix, the label and the stepper can be compared at once.
    auto view = cast<IncrementDecrementView>(stepper);
    (up ? view->incrementButton() : view->decrementButton())->sendActionsForControlEvents(UIControlEventTouchUpInside);
    scene.host->runUntilIdle();
  };
  // From the 2 rows a matrix starts with, three presses reach the limit of 5.
  for (int i = 0; i < 3; ++i) press(panel->rowsIDView(), true);
  EXPECT_EQ(scene.size("D"), "5x2");
  EXPECT_TRUE(scene.shows("5x2"));
  press(panel->rowsIDView(), true);
  EXPECT_EQ(scene.size("D"), "5x2");
  // The stepper keeps a number of its own, which must stop at the limit together with the matrix.
  EXPECT_EQ(panel->rowsIDView()->quantity(), 5);
  // Columns to 3, then "identity matrix" on the 5x3 matrix: ones at (0,0), (1,1), (2,2).
  press(panel->columnsIDView(), true);
  ASSERT_EQ(scene.play("tap-text \"identity matrix\"\n"), "");
  auto entries = scene.entries("D");
  ASSERT_EQ(entries.size(), 15u);
  // With 3 columns, entry (i,i) is at index 3i + i = 4i, so the ones are at 0, 4 and 8. Index 12
  // is a multiple of 4 too, but it is entry (4,0), below the square part, hence the bound.
  for (size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(entries[k], k % 4 == 0 && k < 12 ? "1" : "") << k;
  ASSERT_EQ(scene.play("tap-text \"zero matrix\"\n"), "");
  // Zeros are stored as empty entries, not as "0", and the size stays as it was.
  EXPECT_EQ(scene.entries("D"), std::vector<std::string>(15, ""));
  EXPECT_EQ(scene.size("D"), "5x3");
  // Down to 1x1, where "-" changes nothing.
  for (int i = 0; i < 6; ++i) press(panel->rowsIDView(), false);
  for (int i = 0; i < 4; ++i) press(panel->columnsIDView(), false);
  EXPECT_EQ(scene.size("D"), "1x1");
  EXPECT_TRUE(scene.shows("1x1"));

  // "OK" closes the panel and the cursor comes back.
  ASSERT_EQ(scene.play("tap-text OK\n"), "");
  EXPECT_FALSE(scene.shows("Matrix size:"));
  // Index 0 is entry (0,0), where the cursor stood before the panel was opened.
  EXPECT_TRUE(screen->matrixView()->matrixRowViewArray()[0]->isFirstResponder());
}

TEST(MatrixEntryScene, AMatrixReadWiderThanTheLimitDoesNotGrow) {
  MatrixEntryScene scene;
  auto wide = scene.matrix("F");
  // The limit is raised only while four columns are added to the first two, then put back to 5,
  // which leaves a matrix wider than its own limit.
  wide->setMaxColumns(9);
  for (int i = 0; i < 4; ++i) wide->addColumn();
  wide->setMaxColumns(5);
  ASSERT_EQ(wide->nColumns(), 6) << "as an archive may hold it, above the limit of 5";
  ASSERT_EQ(scene.play("tap-text F\npress-key size\n"), "");
  auto panel = scene.entryScreen()->matrixEntryEditView();
  panel->columnsIDView()->incrementButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  // The width must stay exactly 6: the press may neither add a column nor cut the matrix back to
  // the limit.
  EXPECT_EQ(wide->nColumns(), 6);
}

TEST(MatrixEntryScene, TheKeyboardStandsWhereTheDeviceAndGeometrySay) {
  struct Case {
    const char* device;
    int displayMode;
    bool landscape;
    // The keyboard's upper edge within the container, and so also the height left to the matrix's
    // scroll view.
    CGFloat top;
  };
  const Case cases[] = {{"phone375", 0, false, 216},
                        {"phone320", 0, false, 246},
                        {"tablet", 0, false, 630},
                        {"tablet", 1, false, 400},
                        {"tablet", 0, true, 300}};
  for (const auto& c : cases) {
    MatrixEntryScene scene(c.device);
    // Set for each case, also when it is 0, and before the entry screen opens. The rotation
    // likewise comes before the opening.
    Model::m()->setDisplayMode(c.displayMode);
    if (c.landscape) ASSERT_EQ(scene.play("rotate landscape\n"), "");
    ASSERT_EQ(scene.play("tap-text A\n"), "") << c.device;
    auto container = scene.entryScreen()->matrixEntryContainerView();
    // The frames are read right afterwards, so a layout pass is forced instead of waiting for the
    // next one.
    container->setNeedsLayout();
    container->layoutIfNeeded();
    const CGRect keyboard = container->keyboardView()->frame();
    // The margin on each side of the keyboard. On a phone, a container 375 wide leaves 375 - 2 * 6
    // = 363 for the keys.
    const CGFloat m = std::string(c.device) == "tablet" ? 8 : 6;
    EXPECT_EQ(keyboard.origin.y, c.top) << c.device << " " << c.displayMode;
    EXPECT_EQ(keyboard.origin.x, m);
    EXPECT_EQ(keyboard.size.width, container->bounds().size.width - 2 * m);
    // Leaves 18 points free under the keyboard: with a top of 216 in a container 600 high, the
    // height is 366 and the lower edge is at 582.
    EXPECT_EQ(keyboard.size.height, container->bounds().size.height - c.top - 18);
    EXPECT_EQ(container->scrollView()->frame().size.height, c.top);
    // Only the tablet keeps the navigation bar on this screen.
    EXPECT_EQ(scene.entryScreen()->navigationController()->isNavigationBarHidden(), std::string(c.device) != "tablet");
  }
}

TEST(MatrixEntryScene, ThePanelLaysItsPartsOutFromTheTitle) {
  MatrixEntryScene scene;
  ASSERT_EQ(scene.play("tap-text G\npress-key size\n"), "");
  auto panel = scene.entryScreen()->matrixEntryEditView();
  auto keyboard = scene.entryScreen()->matrixEntryContainerView()->keyboardView();
  EXPECT_TRUE(CGRectEqualToRect(panel->frame(), keyboard->bounds())) << "over the keys while open";
  const CGRect title = panel->matrixSizeTitleLabel()->frame();
  EXPECT_EQ(title.origin.x, 20);
  EXPECT_EQ(title.origin.y, 30);
  const CGRect rows = panel->rowsIDView()->frame();
  // The first line is a chain with gaps of 10: title, rows stepper, size label, columns stepper. A
  // wider title therefore pushes all the others to the right.
  EXPECT_EQ(rows.origin.x, CGRectGetMaxX(title) + 10);
  EXPECT_EQ(rows.origin.y, std::trunc(title.origin.y - 15));
  // The stepper is a square reaching 15 points above and below the title, cut to whole points. A
  // title 20.5 high gives a side of 50, from y = 15 down to 65, and "zero matrix" then starts at
  // 75.
  EXPECT_EQ(rows.size.width, std::trunc(title.size.height + 30));
  EXPECT_EQ(rows.size.height, rows.size.width);
  const CGRect size = panel->matrixSizeLabel()->frame();
  EXPECT_EQ(size.origin.x, CGRectGetMaxX(rows) + 10);
  EXPECT_EQ(panel->columnsIDView()->frame().origin.x, CGRectGetMaxX(size) + 10);
  const CGRect zero = panel->clearAllButton()->frame(), identity = panel->identityMatrixButton()->frame(),
               ok = panel->okButton()->frame();
  EXPECT_EQ(zero.origin.x, 20);
  EXPECT_EQ(zero.origin.y, CGRectGetMaxY(rows) + 10);
  EXPECT_EQ(identity.origin.y, CGRectGetMaxY(zero) + 10);
  // "OK" goes below "identity matrix" when it fits, else beside it.
  if (CGRectGetMaxY(identity) + 10 + ok.size.height > panel->bounds().size.height) {
    // For example, with "identity matrix" ending at 150 and an "OK" 30 high, a panel lower than
    // 190 puts "OK" beside it.
    EXPECT_EQ(ok.origin.x, CGRectGetMaxX(identity) + 10);
    EXPECT_EQ(ok.origin.y, identity.origin.y);
  } else {
    EXPECT_EQ(ok.origin.y, CGRectGetMaxY(identity) + 10);
  }
  scene.keepSnapshot("matrix-size-panel");
  ASSERT_EQ(scene.play("tap-text OK\n"), "");
  // The closed panel is checked by its position: its left edge must lie at or beyond the
  // keyboard's right edge.
  EXPECT_GE(panel->frame().origin.x, keyboard->bounds().size.width) << "a screen's width to the right when closed";
}

TEST(MatrixEntryScene, EditsChangeTheNamedMatrixAndSurviveARelaunch) {
  MatrixEntryScene scene;
  // The 4 goes in after the first entry's "1"; "save" then leads back to the list.
  ASSERT_EQ(scene.play("tap-text H\npress-key 4\npress-key save\n"), "");
  EXPECT_EQ(scene.entries("H"), (std::vector<std::string>{"14", "", "", "1"}));
  EXPECT_TRUE(scene.shows("14")) << "the list shows the edit when it comes back";
  // The calculator's parser sees the same object.
  EXPECT_EQ(QVEWTAMatrix::matrixWithName("H"), scene.matrix("H"));
  scene.relaunch();
  // The matrix is looked up by name again, so this reads what the relaunched application holds,
  // the untouched entries included.
  EXPECT_EQ(scene.entries("H"), (std::vector<std::string>{"14", "", "", "1"}));
}
