// The "Table" tab end to end: the values of the saved equations, the notices of graphs without a
// table, the header and columns, parametric rows, the start and step editor and the row screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/table/EditStartXAndDxTableViewController.h"
#include "Classes/graphing/table/ParametricValueCell.h"
#include "Classes/graphing/table/RowSelectedViewController.h"
#include "Classes/graphing/table/ValueCell.h"
#include "Classes/graphing/table/ValueTableView.h"
#include "Classes/graphing/table/ValueTableViewController.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// An entry of the tokens, one token per text.
Ref<ExpressionWithTokenArray> entry(const std::vector<std::string>& texts) {
  // A text is a whole token, which may be longer than one character: "sin(" carries its bracket
  // with it.
  auto tokens = NSMutableArray::array();
  for (const auto& t : texts) tokens->addObject(Token::tokenWithString(t));
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
}
void store(const Ref<ExpressionList>& list, NSInteger i, const std::vector<std::string>& texts) {
  // The index counts from zero, so entry 0 is shown as y1 and entry 5 as y6. ASSERT_TRUE returns
  // on failure and therefore needs a void function; it leaves this helper, not the test that
  // called it.
  ASSERT_TRUE(list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry(texts), false));
}

// Construction does not open the table, which lets a test store equations and set the graph type
// first and then call open(). The readers below ask the controller for its cells and header, so
// they also work for rows that are scrolled out of sight.
struct ValueTableScene : OrbitrixAppScene {
  explicit ValueTableScene(std::string device = "phone375") : OrbitrixAppScene(std::move(device)) {}

  std::string open() { return play("tap-text More\ntap-text Table\n"); }
  // Recognised by the type of the first controller in the stack, whatever the tab's position or
  // title.
  Ref<UINavigationController> tab() const {
    for (const auto& t : delegate->tabBarController()->viewControllers()) {
      auto nav = cast<UINavigationController>(t);
      if (nav && !nav->viewControllers().empty() && cast<ValueTableViewController>(nav->viewControllers().front()))
        return nav;
    }
    return nullptr;
  }
  Ref<ValueTableViewController> controller() const {
    return cast<ValueTableViewController>(tab()->viewControllers().front());
  }
  Ref<UITableView> table() const { return controller()->tableView(); }
  // On a phone the tab is reached through More, whose own stack the screens are pushed on.
  Ref<UINavigationController> stackShown() const { return controller()->navigationController(); }
  Ref<NSIndexPath> path(NSInteger row) const { return NSIndexPath::indexPathForRowInSection(row, 0); }
  // Goes through the controller's data source method, so even row 110 gets a cell without
  // scrolling to it.
  Ref<UITableViewCell> cell(NSInteger row) const {
    return controller()->tableViewCellForRowAtIndexPath(table(), path(row));
  }
  // The texts run from the x column to the right. A cell of another kind, such as a parametric
  // row, gives an empty list.
  std::vector<std::string> rowTexts(NSInteger row) const {
    std::vector<std::string> texts;
    if (auto c = cast<ValueCell>(cell(row)))
      for (const auto& label : c->labelArray()) texts.push_back(label->text());
    return texts;
  }
  // Gathers the labels among the header's direct subviews in their order and passes over other
  // views.
  std::vector<std::string> headerTexts() const {
    std::vector<std::string> texts;
    auto header = controller()->tableViewViewForHeaderInSection(table(), 0);
    for (const auto& v : header->subviews())
      if (auto label = cast<UILabel>(v)) texts.push_back(label->text());
    return texts;
  }
  // For changes made to the model while the table is open. The host then runs until idle, so that
  // checks of the screen see the new rows.
  void reload() {
    controller()->reloadAll();
    host->runUntilIdle();
  }
};
}  // namespace

TEST(ValueTableScene, TheSavedFunctionsAreTabulatedFromMinusTenInStepsOfOne) {
  ValueTableScene scene;
  auto functions = Model::m()->equations();
  store(functions, 0, {"2", "x"});
  store(functions, 1, {"x", "^", "2"});
  ASSERT_EQ(scene.open(), "");
  EXPECT_TRUE(scene.shows("Table"));
  EXPECT_TRUE(scene.shows("edit"));
  // Row n stands for x = n - 10, so rows 0 to 110 cover -10 to 100, both ends included.
  EXPECT_EQ(scene.table()->numberOfRowsInSection(0), 111);
  EXPECT_EQ(scene.rowTexts(0), (std::vector<std::string>{"-10", "-20", "100"}));
  // At x = 100 this is 2 * 100 and 100 squared, the latter with a comma between its thousands.
  EXPECT_EQ(scene.rowTexts(110), (std::vector<std::string>{"100", "200", "10,000"}));
  EXPECT_EQ(scene.headerTexts(), (std::vector<std::string>{"x", "y1", "y2"}));
  // phone375 with two equations: three columns of trunc(375 − 10) / 3 = 121 points.
  auto row = cast<ValueCell>(scene.cell(3));
  ASSERT_EQ(row->labelArray().size(), 3u);
  // The second column starts one column width after the left margin, at 126 points.
  EXPECT_EQ(row->labelArray()[1]->frame(), CGRectMake(5 + 121, 1, 121, 18));
  // Label 2 is y2, whose colour has index 1, since label 0 belongs to x and equations count from
  // zero.
  EXPECT_EQ(row->labelArray()[2]->textColor()->isEqual(equationColor(1).get()), true);
  EXPECT_TRUE(scene.shows("-20")) << "on screen";

  // Only the first four entries count: y6 never shows, and alone it leaves the x column.
  store(functions, 5, {"7"});
  scene.reload();
  EXPECT_EQ(scene.headerTexts(), (std::vector<std::string>{"x", "y1", "y2"}));
  // Removes y1 and y2, so that the y6 stored next is the sole equation.
  functions->reset();
  store(functions, 5, {"7"});
  scene.reload();
  EXPECT_EQ(scene.table()->numberOfRowsInSection(0), 111) << "y6 is graphable, so no notice";
  EXPECT_EQ(scene.headerTexts(), (std::vector<std::string>{"x"}));
  EXPECT_EQ(scene.rowTexts(0), (std::vector<std::string>{"-10"}));
}

TEST(ValueTableScene, GraphsWithoutATableShowOneNoticeRowThatSelectsNothing) {
  struct Case {
    int graphType;
    bool anyEquation;
    const char* notice;  // none for a table of values
  };
  // Types 3 and 4 get an equation, so their notice comes from the graph type and not from an empty
  // list. The last case shows that type 1 gets its 111 rows even with nothing stored.
  const std::vector<Case> cases = {
      {0, false, "You haven't saved any equations!"},
      {3, true, "Table not available for functions of more than one variable."},
      {4, true, "Table not available for functions of more than one variable."},
      {6, false, "Table not available for stats.  See data on the data tab."},
      {1, false, nullptr},
  };
  for (const auto& c : cases) {
    // A scene for each case, with the equations and graph type set before the table is opened.
    ValueTableScene scene;
    if (c.anyEquation) store(Model::m()->equations(), 0, {"x"});
    Model::m()->setGraphType(c.graphType);
    ASSERT_EQ(scene.open(), "");
    if (!c.notice) {
      EXPECT_EQ(scene.table()->numberOfRowsInSection(0), 111) << "type " << c.graphType;
      continue;
    }
    EXPECT_EQ(scene.table()->numberOfRowsInSection(0), 1) << c.notice;
    EXPECT_TRUE(scene.shows(c.notice)) << c.notice;
    // A null path from this method tells the table view that the row may not be selected.
    EXPECT_FALSE(scene.controller()->tableViewWillSelectRowAtIndexPath(scene.table(), scene.path(0)));
    ASSERT_EQ(scene.play(std::string("tap-text \"") + c.notice + "\"\n"), "");
    // The tap on the notice is the same check from the user's side: the table is still on top of
    // its stack.
    EXPECT_EQ(scene.stackShown()->topViewController(), scene.controller()) << "nothing pushed";
  }
}

TEST(ValueTableScene, TheEditorSetsTheStartAndTheStepWhileTheTabLives) {
  ValueTableScene scene;
  store(Model::m()->equations(), 0, {"x"});
  ASSERT_EQ(scene.open(), "");
  ASSERT_EQ(scene.play("tap-text edit\n"), "");
  auto editor = cast<EditStartXAndDxTableViewController>(scene.stackShown()->topViewController());
  ASSERT_TRUE(editor);
  EXPECT_TRUE(scene.shows("Initial x"));
  EXPECT_TRUE(scene.shows("Delta x"));
  // The tap finds a field by the value it shows. Three backspaces remove "-10" and one removes
  // "1"; enter ends the edit before the next value is tapped.
  ASSERT_EQ(scene.play("tap-text -10\nkey backspace\nkey backspace\nkey backspace\ntype 0\nkey enter\n"
                       "tap-text 1\nkey backspace\ntype 0.5\nkey enter\n"),
            "");
  auto values = cast<ValueTableView>(scene.table());
  EXPECT_EQ(values->startX(), 0);
  EXPECT_EQ(values->dx(), 0.5);
  ASSERT_EQ(scene.play("tap-text \"‹ Table\"\n"), "") << "back";
  // With start 0 and step 0.5, row n is x = n * 0.5: row 1 gives 0.5 and row 110 gives 55.
  EXPECT_EQ(scene.rowTexts(1), (std::vector<std::string>{"0.5", "0.5"}));
  EXPECT_EQ(scene.rowTexts(110), (std::vector<std::string>{"55", "55"}));
  // Another tab and back: the view lives, so do its start and step.
  ASSERT_EQ(scene.play("tap-text Calculator\ntap-text More\ntap-text Table\n"), "");
  EXPECT_EQ(scene.rowTexts(110), (std::vector<std::string>{"55", "55"}));
}

TEST(ValueTableScene, ARowOpensItsValuesOnAScreenOfTheirOwn) {
  ValueTableScene scene;
  store(Model::m()->equations(), 0, {"x", "/", "4"});
  // With this output type 2/4 is shown as the fraction 1/2.
  Model::m()->setOutputType(1);
  ASSERT_EQ(scene.open(), "");
  // Row 12 is x = 2: a half, and a value without a fraction falls back to decimals.
  EXPECT_EQ(scene.rowTexts(12), (std::vector<std::string>{"2", "1/2"}));
  store(Model::m()->equations(), 0, {"sin(", "x", ")"});
  scene.reload();
  // rfind with position 0 matches at the beginning only, so this tests a prefix. The sine of 2 is
  // 0.9093 in radians; in degrees it would be 0.0349.
  EXPECT_EQ(scene.rowTexts(12)[1].rfind("0.909", 0), 0u) << scene.rowTexts(12)[1];
  // Puts the quotient back, since the row screen is expected to show 1/2 again.
  store(Model::m()->equations(), 0, {"x", "/", "4"});
  scene.reload();
  // The selection is handed to the controller directly, and the host then runs until the push is
  // done.
  scene.controller()->tableViewDidSelectRowAtIndexPath(scene.table(), scene.path(12));
  scene.host->runUntilIdle();
  auto screen = cast<RowSelectedViewController>(scene.stackShown()->topViewController());
  ASSERT_TRUE(screen);
  // One line for x and one for the single equation.
  ASSERT_EQ(screen->labelArray().size(), 2u);
  EXPECT_EQ(screen->labelArray()[0]->text(), "x      = 2");
  EXPECT_EQ(screen->labelArray()[1]->text(), "y1(x) = 1/2");
  EXPECT_EQ(screen->labelArray()[1]->frame(), CGRectMake(20, 100, 280, 20));
  EXPECT_TRUE(scene.shows("y1(x) = 1/2"));
}

TEST(ValueTableScene, ParametricPairsShareARowLineByLine) {
  struct Case {
    const char* device;
    // For 375 points a column is (375 - 75) / 2 = 150: 35% is 52.5, rounded to 53, which leaves
    // 97. For 320 it is 122.5: 42.875 becomes 43 and leaves 79.5.
    CGFloat nameWidth, valueX, valueWidth;
  };
  // A pair column is (width − 70 − 5) / 2 wide, of which the name takes a rounded 35%.
  for (const Case& c : {Case{"phone375", 53, 70 + 53, 97}, Case{"phone320", 43, 70 + 43, 79.5}}) {
    ValueTableScene scene(c.device);
    auto model = Model::m();
    // Entries 0, 1 and 3 are complete pairs. The gap at 2 shows whether names and colours follow
    // the entry's own number or its place in the row.
    for (NSInteger i : {0, 1, 3}) {
      store(model->parametricX(), i, {"t"});
      store(model->parametricY(), i, {"2", "t"});
    }
    store(model->parametricX(), 2, {"t"});  // no y: left out
    model->setGraphType(Model::kParametricGraph);
    ASSERT_EQ(scene.open(), "") << c.device;
    // That is 20 points for each pair, which is why the second line's labels below start at y = 21
    // and the first line's offset is 1.
    EXPECT_EQ(scene.controller()->rowHeight(), 60) << "three complete pairs";
    EXPECT_EQ(scene.headerTexts(), (std::vector<std::string>{"t", "x", "y"}));
    // Row 11 is t = -10 + 11 = 1, so x is 1 and y is 2 in the three pairs.
    auto row = cast<ParametricValueCell>(scene.cell(11));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->tNameLabel()->text(), "t = ");
    EXPECT_EQ(row->tLabel()->text(), "1");
    ASSERT_EQ(row->xNameLabelArray().size(), 3u);
    // The third line belongs to entry 3, hence the name x4 and, below, the colour with index 3.
    EXPECT_EQ(row->xNameLabelArray()[2]->text(), "x4(t)=");
    EXPECT_EQ(row->yLabelArray()[2]->text(), "2");
    EXPECT_TRUE(row->yLabelArray()[2]->textColor()->isEqual(equationColor(3).get()));
    EXPECT_EQ(row->xNameLabelArray()[1]->frame(), CGRectMake(70, 21, c.nameWidth, 18)) << c.device;
    EXPECT_EQ(row->xLabelArray()[1]->frame(), CGRectMake(c.valueX, 21, c.valueWidth, 18)) << c.device;
    scene.controller()->tableViewDidSelectRowAtIndexPath(scene.table(), scene.path(11));
    auto screen = cast<RowSelectedViewController>(scene.stackShown()->topViewController());
    ASSERT_TRUE(screen);
    std::vector<std::string> lines;
    for (const auto& label : screen->labelArray()) lines.push_back(label->text());
    // Seven lines: t, then x and y for each complete pair, with nothing for the third entry.
    EXPECT_EQ(lines, (std::vector<std::string>{"t       = 1", "x1(t) = 1", "y1(t) = 2", "x2(t) = 1", "y2(t) = 2",
                                               "x4(t) = 1", "y4(t) = 2"}));
  }
}
