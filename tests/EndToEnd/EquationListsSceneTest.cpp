// The equation tab end to end: typing an equation into a row, the rows of every graph type reached
// through "Mode", inequalities edited in place, and the level-curve heights of implicit functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/graphing/equations/EditLevelCurvesViewController.h"
#include "Classes/graphing/equations/EquationCell.h"
#include "Classes/graphing/equations/EquationsViewController.h"
#include "Classes/graphing/equations/InequalitiesViewController.h"
#include "Classes/graphing/equations/ParametricEquationsViewController.h"
#include "Classes/graphing/game/GuessMyFunctionEquationsViewController.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// Drives the equations tab of the running app by script, then checks both the texts on screen and
// the objects Model::m() holds. The fixture takes the front of the tab's navigation stack as the
// list, so it can be reached while an editor lies on top. It looks the list up again on each call,
// because choosing a graph type can put another controller there. Steps go through play(), and the
// tests require its empty result before they look at the outcome.
struct EquationListsScene : OrbitrixAppScene {
  Ref<UINavigationController> equationsTab() const {
    // The tab is found by its place, since its title changes with the graph type.
    return cast<UINavigationController>(delegate->tabBarController()->viewControllers()[1]);
  }
  std::vector<Ref<UIViewController>> stack() const { return equationsTab()->viewControllers(); }
  Ref<GenericEquationsViewController> list() const {
    // Calling front() on an empty vector would be undefined, hence the test first.
    return stack().empty() ? nullptr : cast<GenericEquationsViewController>(stack().front());
  }
  Ref<UITableView> table() const { return list()->tableView(); }
  // A cell as the list builds it, whether it is on screen or not.
  Ref<UITableViewCell> cell(NSInteger row) const {
    // This asks the list's own method directly, so row 49 gets a cell without scrolling, and a new
    // call shows the model as it is now.
    return list()->tableViewCellForRowAtIndexPath(table(), NSIndexPath::indexPathForRowInSection(row, 0));
  }
  CGFloat rowHeight(NSInteger row) const {
    return list()->tableViewHeightForRowAtIndexPath(table(), NSIndexPath::indexPathForRowInSection(row, 0));
  }
  // The text colour that dump-views gives the first visible view showing the text.
  std::string colourOf(const std::string& text) {
    // The whole text must match. The fallback cannot equal a string from hex(), so a text that is
    // not shown fails the colour check.
    for (const auto& v : host->visibleViews())
      if (v.text == text) return v.colour;
    return "<none>";
  }
  std::string pickGraphType(const std::string& name) {
    // The second tab, whatever the list's title is.
    return play("tap 112 642\ntap-text Mode\ntap-text \"" + name + "\"\n");
  }
};

// Writes a colour the way the view records do, so the two compare as strings. Adding 0.5 rounds to
// the nearest step: 117.9999 after the multiplication gives 118 (76 in hex), where plain
// truncation would give 117 (75).
std::string hex(const Ref<UIColor>& color) {
  CGFloat r = 0, g = 0, b = 0, a = 0;
  color->getRedGreenBlueAlpha(&r, &g, &b, &a);
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5),
                int(a * 255 + 0.5));
  return text;
}
}  // namespace

TEST(EquationListsScene, ANewUserTypesAnEquationIntoTheFirstRow) {
  EquationListsScene scene;
  ASSERT_EQ(scene.play("tap-text Equations\n"), "");
  EXPECT_TRUE(scene.shows("Equations"));
  EXPECT_TRUE(scene.shows("y1(x)="));
  EXPECT_TRUE(scene.shows("Mode"));
  ASSERT_EQ(scene.play("tap-text y1(x)=\n"), "");
  auto editor = cast<CalculatorViewController>(scene.equationsTab()->topViewController());
  ASSERT_TRUE(editor);
  // The number tells which list the editor writes to: 1 for y(x), 4 for the y half of a parametric
  // pair, 6 for an inequality.
  EXPECT_EQ(editor->entering(), 1);
  EXPECT_TRUE(scene.shows("Equation"));
  EXPECT_TRUE(scene.shows("‹ Cancel")) << "the back button";
  ASSERT_EQ(scene.play("press-key 2\npress-key x\ntap-text save\n"), "");
  ASSERT_EQ(scene.stack().size(), 1u) << "saving goes back to the list";
  EXPECT_EQ(Model::m()->currentEquations()->nonNilExpressionString(0), "2x");
  EXPECT_TRUE(scene.shows("2x"));
  EXPECT_EQ(scene.colourOf("2x"), hex(equationColor(0)));
  EXPECT_EQ(scene.colourOf("y1(x)="), hex(equationColor(0)));

  // "Cancel" leaves the stored entry as it was.
  ASSERT_EQ(scene.play("tap-text y1(x)=\npress-key 3\ntap-text \"‹ Cancel\"\n"), "");
  // The 3 was already typed when the editor was left, so the unchanged 2x shows that keys do not
  // reach the stored list before save.
  EXPECT_EQ(scene.stack().size(), 1u);
  EXPECT_EQ(Model::m()->currentEquations()->nonNilExpressionString(0), "2x");
}

TEST(EquationListsScene, TheFunctionListShowsFiftyRowsOfWhichTheGraphedOnesAreColoured) {
  EquationListsScene scene;
  Model::m()->currentEquations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
      2, alloc<ExpressionWithTokenArray>()->initWithTokenArray(NSMutableArray::array()), false);
  ASSERT_EQ(scene.play("tap-text Equations\n"), "");
  EXPECT_EQ(scene.table()->numberOfRowsInSection(0), 50);
  // phone375: the window is 647 high; the bars take 49 and 44.
  EXPECT_EQ(scene.list()->combinedHeightOfAllRows(), 554);
  std::vector<CGFloat> heights;
  for (NSInteger r = 0; r < 5; ++r) heights.push_back(scene.rowHeight(r));
  // Four rows fill the 554 points. A quarter is 138.5, so two rows of 139 and two of 138 make up
  // the sum in whole points, and row 4 starts the pattern again.
  EXPECT_EQ(heights, (std::vector<CGFloat>{139, 139, 138, 138, 139}));
  // An empty entry shows only its name.
  auto third = cast<EquationCell>(scene.cell(2));
  EXPECT_EQ(third->variableLabel()->text(), "y3(x)=");
  EXPECT_EQ(third->equationLabel()->text(), "");
  // Rows 8 and 9 lie on either side of the limit: nine functions are graphed at the start, so
  // y9(x) is the last coloured row and y10(x) the first black one.
  for (NSInteger r : {0, 8, 9, 49}) {
    auto row = cast<EquationCell>(scene.cell(r));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->variableLabel()->text(), "y" + std::to_string(r + 1) + "(x)=");
    auto expected = r < 9 ? equationColor(r) : UIColor::blackColor();
    EXPECT_EQ(hex(row->equationLabel()->textColor()), hex(expected)) << "row " << r;
  }
  // With fewer graphed functions the rest are black.
  Model::m()->setNEquationsForFunctionGraph(2);
  // Index 2 is the first row past the new limit of two. The cell is requested again because the
  // one held in third was built under the old limit.
  EXPECT_EQ(hex(cast<EquationCell>(scene.cell(2))->variableLabel()->textColor()), hex(UIColor::blackColor()));
}

TEST(EquationListsScene, ModeShowsTheListOfEveryGraphType) {
  struct Case {
    const char* typeName;
    int type;
    const char* screenClass;
    const char* title;
    NSInteger rows;
    const char* firstRowText;
  };
  // The order matters. The app starts on the function list, so the step to Polar keeps the same
  // class, while each of the four later steps changes it.
  const std::vector<Case> cases = {
      {"Polar r(θ)", 1, "EquationsViewController", "Polar Equations", 4, "r1(θ)="},
      {"Parametric (x(t), y(t))", 2, "ParametricEquationsViewController", "Parametric Equations", 8, "x1(t)="},
      {"Implicit f(x, y)", 3, "EquationsViewController", "Implicit Functions", 4, "= 0"},
      {"Inequalities", 4, "InequalitiesViewController", "Inequalities", 4, "Tap to Enter"},
      {"Functions y(x)", 0, "EquationsViewController", "Equations", 50, "y1(x)="},
  };
  EquationListsScene scene;
  for (const auto& c : cases) {
    // A strong reference here would keep the old list alive, and expired() could not become true.
    Weak<UIViewController> previous = scene.list();
    // The name is copied now because the controller may be gone after the switch.
    std::string previousClass = scene.list()->className();
    ASSERT_EQ(scene.pickGraphType(c.typeName), "") << c.typeName;
    // A list of another class replaces the old one, which is then released; one of the same
    // class stays and shows the new type.
    if (previousClass != c.screenClass)
      EXPECT_TRUE(previous.expired()) << "the replaced list is released: " << c.typeName;
    else
      EXPECT_EQ(previous.lock(), scene.list()) << c.typeName;
    EXPECT_EQ(Model::m()->graphType(), c.type);
    // The picker went back onto the new list, which is the only screen left on the tab.
    ASSERT_EQ(scene.stack().size(), 1u) << c.typeName;
    EXPECT_EQ(scene.list()->className(), c.screenClass);
    EXPECT_TRUE(scene.shows(c.title)) << c.title;
    EXPECT_EQ(scene.table()->numberOfRowsInSection(0), c.rows) << c.typeName;
    EXPECT_TRUE(scene.shows(c.firstRowText)) << c.firstRowText;
  }
}

TEST(EquationListsScene, ParametricRowsAreHalfAsHighAndEditTheirOwnList) {
  EquationListsScene scene;
  ASSERT_EQ(scene.pickGraphType("Parametric (x(t), y(t))"), "");
  std::vector<CGFloat> heights;
  CGFloat sum = 0;
  for (NSInteger r = 0; r < 8; ++r) {
    heights.push_back(scene.rowHeight(r));
    sum += heights.back();
  }
  // Each height of the function list is split between an x row and a y row: 139 gives 69.5 twice
  // and 138 gives 69 twice, so eight rows fill the same space.
  EXPECT_EQ(heights, (std::vector<CGFloat>{69.5, 69.5, 69, 69, 69.5, 69.5, 69, 69}));
  EXPECT_EQ(sum, 554);
  // Row 3 is y2(t).
  ASSERT_EQ(scene.play("tap-text y2(t)=\n"), "");
  auto editor = cast<CalculatorViewController>(scene.equationsTab()->topViewController());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->entering(), 4);
  // Rows alternate between x and y, so row 3 is the y half of pair 3 / 2 = 1, counted from zero.
  EXPECT_EQ(editor->enteringIndex(), 1);
  ASSERT_EQ(scene.play("press-key t\ntap-text save\n"), "");
  EXPECT_EQ(Model::m()->parametricY()->nonNilExpressionString(1), "t");
  EXPECT_TRUE(scene.shows("y2(t)=t"));
}

TEST(EquationListsScene, AnInequalityIsEditedInPlace) {
  EquationListsScene scene;
  ASSERT_EQ(scene.pickGraphType("Inequalities"), "");
  ASSERT_EQ(scene.play("tap-text \"Tap to Enter\"\n"), "");
  auto editor = cast<CalculatorViewController>(scene.equationsTab()->topViewController());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->entering(), 6);
  EXPECT_FALSE(scene.shows("‹ Cancel")) << "no title and no Cancel";
  // Typed and left through the back button without "save": the stored inequality holds it.
  ASSERT_EQ(scene.play("press-key y\npress-key <\npress-key x\n"), "");
  auto stored = Model::m()->inequalityArray()->objectAtIndex<InequalityTokens>(0);
  // This compares identity, not content: the editor works on the stored object itself. The cast
  // takes the stored object to the interface type, so that like addresses are compared.
  ASSERT_TRUE(editor->displayModel().get() == static_cast<QVInputProtocol*>(stored.get()));
  // The pop stands in for the back button and saves nothing, so what the list shows next comes
  // from the typing alone.
  ASSERT_TRUE(scene.equationsTab()->popViewControllerAnimated(false));
  ASSERT_EQ(scene.play("idle\n"), "");
  EXPECT_EQ(stored->toInputDisplayString(), "y<x");
  EXPECT_TRUE(scene.shows("y<x"));
}

TEST(EquationListsScene, AnEditorKeepsTheListItWasOpenedForWhenTheGameStarts) {
  EquationListsScene scene;
  ASSERT_EQ(scene.play("tap-text Equations\ntap-text y2(x)=\npress-key 5\n"), "");
  // The game is switched on from Settings while the editor is open.
  ASSERT_EQ(scene.play("tap-text More\ntap-text Settings\ndrag 187 600 187 100\ntap-text \"Type of Graph\"\n"
                       "tap-text \"Guess My Function\"\n"),
            "");
  ASSERT_EQ(Model::m()->graphType(), Model::kGuessMyFunctionGraph);
  auto game = Model::m()->guessMyFunctionGameState()->gameEquations();
  // Index 1 is also the row being edited, so a save that went to the game's list would overwrite
  // this text.
  std::string guessBefore = game->nonNilExpressionString(1);
  ASSERT_EQ(scene.play("tap-text Mystery\n"), "") << "the tab, now the game's";
  ASSERT_EQ(scene.play("tap-text save\n"), "");
  EXPECT_EQ(Model::m()->equations()->nonNilExpressionString(1), "5");
  EXPECT_EQ(game->nonNilExpressionString(1), guessBefore);
}

TEST(EquationListsScene, ImplicitRowsOpenTheirLevelCurveHeights) {
  EquationListsScene scene;
  ASSERT_EQ(scene.pickGraphType("Implicit f(x, y)"), "");
  auto first = scene.cell(0);
  EXPECT_EQ(first->accessoryType(), UITableViewCellAccessoryDetailButton);
  EXPECT_EQ(cast<EquationCell>(first)->variableLabel()->text(), "");
  // The detail button of the first row.
  std::optional<HostViewRecord> button;
  // More than one row can show a detail button, so the one with the smallest y is taken, whatever
  // order the views come in.
  for (const auto& v : scene.host->visibleViews())
    if (v.kind == "accessory" && v.text == "detail" && (!button || v.frame.origin.y < button->frame.origin.y))
      button = v;
  ASSERT_TRUE(button);
  scene.host->tap(CGPointMake(CGRectGetMidX(button->frame), CGRectGetMidY(button->frame)));
  auto editor = cast<EditLevelCurvesViewController>(scene.equationsTab()->topViewController());
  ASSERT_TRUE(editor);
  auto heights = Model::m()->impliedFunctions()->levelCurveHeightsAtIndex(0);
  EXPECT_EQ(editor->levelCurveHeights(), heights) << "the stored object, edited in place";
  EXPECT_TRUE(scene.shows("Level Curves"));
  EXPECT_FALSE(scene.shows("Enter how")) << "everything else hides while level curves are off";

  // The switch is found by the state it shows, so tapping off turns level curves on.
  ASSERT_EQ(scene.play("tap-text off\n"), "");
  EXPECT_TRUE(heights->levelCurves());
  EXPECT_TRUE(scene.shows("Enter how"));
  EXPECT_TRUE(scene.shows("Start, Delta, n"));
  EXPECT_FALSE(scene.shows("Heights"));
  // Heights typed one by one: "+" adds rows up to eleven heights.
  ASSERT_EQ(scene.play("tap-text Seperately\n"), "");
  // Mode 1 means heights typed one by one, mode 0 the run given by start, delta and n.
  EXPECT_EQ(heights->mode(), 1);
  EXPECT_FALSE(scene.shows("Start, Delta, n"));
  EXPECT_TRUE(scene.shows("Heights"));
  EXPECT_TRUE(scene.shows("Height 1"));
  // There is one height to begin with, so ten presses reach the limit of eleven and the last press
  // tests it.
  for (int k = 0; k < 11; ++k) editor->plusButtonPressed();
  EXPECT_EQ(heights->curveCount(), 11) << "the eleventh press changes nothing";
  heights->setHeightAtIndexToHeight(0, 2.5);
  editor->minusButtonPressed();
  EXPECT_EQ(heights->curveCount(), 10);
  // The run's values are still there.
  ASSERT_EQ(scene.play("tap-text Delta\n"), "");
  EXPECT_EQ(heights->mode(), 0);
  EXPECT_EQ(heights->delta(), 1);
  // The typed heights survive the change of mode too: eleven less the one removed.
  EXPECT_EQ(heights->heightArray()->count(), 10u);

  // Back on the list the row shows the run's heights.
  heights->setN(3);
  ASSERT_EQ(scene.play("tap 30 42\n"), "") << "the back button";
  EXPECT_EQ(scene.stack().size(), 1u);
  EXPECT_TRUE(scene.shows("= 0, 1, 2"));
}
