// The matrix calculator end to end: expressions over the named matrices evaluated into the history,
// its rows tapped, the scalar page, the long-press preview, the clear key and the other commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/MatrixListViewController.h"
#include "Classes/matrices/history/CalculationListTableViewManager.h"
#include "Classes/matrices/history/MatrixCalculatorView.h"
#include "Classes/matrices/history/MatrixCalculatorViewController.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// Opens the matrix calculator through the script and gives the tests short ways to its state.
// `entry()` and `history()` read the shared model, so they also work once the screen has been left
// or the application relaunched, while `view()` needs the calculator to be on the navigation
// stack. The helpers look everything up anew on each call and so keep no reference that a relaunch
// would leave stale.
struct MatrixCalculatorScene : OrbitrixAppScene {
  explicit MatrixCalculatorScene(const char* device = "phone375") : OrbitrixAppScene(device) {
    // `play` answers with an empty string when the script went through. A constructor cannot use
    // the ASSERT macros, so a failed opening is recorded and the test body still runs.
    EXPECT_EQ(play("open-screen MatrixCalculatorViewController\n"), "");
  }
  Ref<MatrixCalculatorViewController> screen() const {
    auto nav = cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
    // Searches the whole stack and not just its top, so the calculator is also found while the
    // matrix list covers it. A null result means that it is not on the selected tab's stack.
    for (const auto& c : nav ? nav->viewControllers() : std::vector<Ref<UIViewController>>{}) {
      if (auto s = cast<MatrixCalculatorViewController>(c)) return s;
    }
    return nullptr;
  }
  Ref<MatrixCalculatorView> view() const { return screen()->matrixCalculatorView(); }
  Ref<CalculationList> history() const { return Model::m()->matrixHistory(); }
  std::string entry() const { return Model::m()->matrixCalculatorDisplayModel()->toInputDisplayString(); }
  std::string keys(const std::vector<std::string>& texts) {
    std::string script;
    // One script line per key: {"A", "+"} becomes "press-key A" and "press-key +". The texts go in
    // without quotes.
    for (const auto& t : texts) script += "press-key " + t + "\n";
    return play(script);
  }
};
}  // namespace

// The history rows as the screen shows them: the frames of the rows' cells in screen points.
std::vector<CGRect> rowFrames(MatrixCalculatorScene& scene) {
  std::vector<CGRect> rows;
  for (const auto& v : scene.host->visibleViews()) {
    // Only cells now on screen are found, so a row scrolled out of sight has no frame here.
    if (v.className == "CalculationCell") rows.push_back(v.frame);
  }
  return rows;
}

TEST(MatrixCalculatorScene, EqualsAddsTheInputAndItsValueAndAnEmptyLineAddsNothing) {
  MatrixCalculatorScene scene;
  ASSERT_TRUE(scene.screen());
  EXPECT_TRUE(scene.screen()->navigationController()->isNavigationBarHidden());
  // The script calls this key "=)" while the line is empty and "=" once something has been typed.
  ASSERT_EQ(scene.keys({"=)"}), "") << "the equals key of an empty line";
  EXPECT_EQ(scene.history()->count(), 0);
  // Both matrices start as 2x2 identities, so the sum has 1+1 = 2 on its diagonal.
  ASSERT_EQ(scene.keys({"A", "+", "B"}), "");
  EXPECT_EQ(scene.entry(), "A+B");
  ASSERT_EQ(scene.keys({"="}), "");
  ASSERT_EQ(scene.history()->count(), 1);
  EXPECT_EQ(scene.entry(), "");
  EXPECT_TRUE(scene.shows("A+B"));
  EXPECT_TRUE(scene.shows("2"));
  scene.keepSnapshot("matrix-calculator-one-row");

  // Two 2x3 matrices: the product's error is the row's value, shown, and the line is cleared.
  for (const char* name : {"A", "B"}) Model::m()->matrices()->matrixWithName(name)->addColumn();
  // The left factor has 3 columns and the right one 2 rows, so the product is undefined. The
  // evaluation must still add a row, which makes the count 2.
  ASSERT_EQ(scene.keys({"A", "*", "B", "="}), "");
  ASSERT_EQ(scene.history()->count(), 2);
  auto value = cast<Expression>(scene.history()->calculationAtIndex(1)->output()->mathObject());
  ASSERT_TRUE(value && value->isErrorExpression());
  EXPECT_EQ(scene.entry(), "");
  bool shown = false;
  // Looks for one word of the message, so the rest of its wording may change without breaking the
  // test.
  for (const auto& v : scene.host->visibleViews()) shown = shown || v.text.find("multiply") != std::string::npos;
  EXPECT_TRUE(shown) << "the error's text is the row's value";
}

TEST(MatrixCalculatorScene, TheHistoryKeepsTheLast25RowsScrolledToTheEnd) {
  MatrixCalculatorScene scene;
  // Odd turns type "1" and even turns "2", so neighbouring rows differ and the oldest row tells
  // which end was trimmed. Turns 2 to 26 must remain; had the newest been dropped instead, row 0
  // would read "1".
  for (int n = 1; n <= 26; ++n) ASSERT_EQ(scene.keys({n % 2 ? "1" : "2", "="}), "");
  ASSERT_EQ(scene.history()->count(), 25);
  // The first evaluation ("1") went; the second ("2") is the oldest row now.
  auto oldest = cast<ExpressionWithTokenArray>(scene.history()->calculationAtIndex(0)->input()->mathObject());
  ASSERT_TRUE(oldest);
  EXPECT_EQ(oldest->toInputDisplayString(), "2");
  auto table = scene.screen()->calculationListTableViewManager()->tableView();
  EXPECT_EQ(table->numberOfRowsInSection(0), 25);
  // The largest offset is the content height less the visible height; one point is allowed for
  // rounding.
  EXPECT_GE(table->contentOffset().y, table->contentSize().height - table->bounds().size.height - 1)
      << "scrolled to its end";
  // The sizers must be trimmed together with the history, one for each row.
  EXPECT_EQ(scene.screen()->calculationListTableViewManager()->calculationSizerArray().size(), 25u);
}

TEST(MatrixCalculatorScene, ARowsLeftQuarterTypesItsInputAndItsRightQuarterNothing) {
  MatrixCalculatorScene scene;
  ASSERT_EQ(scene.keys({"A", "+", "1", "="}), "");
  auto rows = rowFrames(scene);
  ASSERT_EQ(rows.size(), 1u);
  const CGRect row = rows[0];
  const CGFloat y = row.origin.y + row.size.height / 2;
  // The two taps that must type nothing come first, while the line is still empty from the
  // evaluation. The text found after the last tap can then only come from that tap.
  scene.host->tap(CGPointMake(row.origin.x + row.size.width * 0.9, y));
  EXPECT_EQ(scene.entry(), "") << "a value is not typed";
  scene.host->tap(CGPointMake(row.origin.x + row.size.width * 0.5, y));
  EXPECT_EQ(scene.entry(), "");
  scene.host->tap(CGPointMake(row.origin.x + row.size.width * 0.1, y));
  EXPECT_EQ(scene.entry(), "A+1");
}

TEST(MatrixCalculatorScene, TheScalarPageSlidesOnceAndBackOnlyFromIt) {
  MatrixCalculatorScene scene;
  auto view = scene.view();
  ASSERT_TRUE(view);
  // Remembered before anything slides, as the place that whichever page is showing must take.
  const CGFloat mainX = view->keyboardView()->frame().origin.x;
  ASSERT_EQ(scene.keys({"scal"}), "");
  EXPECT_EQ(view->viewState(), MatrixCalculatorView::kScalarShowing);
  EXPECT_TRUE(view->keyboardView()->isHidden());
  EXPECT_FALSE(view->scalarKeyboardView()->isHidden());
  EXPECT_EQ(view->scalarKeyboardView()->frame().origin.x, mainX);
  // The main page makes room by moving one full view width to the left.
  EXPECT_EQ(view->keyboardView()->frame().origin.x, mainX - view->bounds().size.width);
  // A second request from the scalar page is not one from the main page: nothing moves.
  view->animateScalarKeyboardToShowing(true);
  EXPECT_EQ(view->scalarKeyboardView()->frame().origin.x, mainX);
  scene.keepSnapshot("matrix-calculator-scalar");
  // The scalar page types into the same line.
  ASSERT_EQ(scene.keys({"3"}), "");
  EXPECT_EQ(scene.entry(), "3");
  ASSERT_EQ(scene.keys({"back"}), "");
  EXPECT_EQ(view->viewState(), MatrixCalculatorView::kMainShowing);
  EXPECT_EQ(view->keyboardView()->frame().origin.x, mainX);
  EXPECT_TRUE(view->scalarKeyboardView()->isHidden());
  // The same guard in the other direction: a request to go back is honoured only from the scalar
  // page, otherwise the main page would be moved away from its place.
  view->animateScalarKeyboardToShowing(false);
  EXPECT_EQ(view->keyboardView()->frame().origin.x, mainX) << "back on the main page is ignored";
}

TEST(MatrixCalculatorScene, HoldingAMatrixKeyShowsTheMatrixWithoutTypingIt) {
  MatrixCalculatorScene scene;
  auto named = Model::m()->matrices()->matrixWithName("A");
  // Gives the named matrix an editing cell of its own, so that the checks below can tell whether
  // showing the preview disturbs it.
  named->setEditingRowAndColumn(alloc<RowAndColumn>()->initWithRowColumn(1, 0));
  ASSERT_EQ(scene.play("hold-text A 1.5\n"), "");
  EXPECT_EQ(scene.entry(), "") << "the key's release types nothing";
  auto preview = scene.screen()->matrixPreview();
  ASSERT_TRUE(preview);
  auto keyboard = scene.view()->keyboardView();
  EXPECT_EQ(preview->superview(), keyboard);
  EXPECT_GE(preview->frame().origin.x, 0);
  // With the check before it, this keeps the preview inside the keyboard's width, wherever the
  // held key stands.
  EXPECT_LE(CGRectGetMaxX(preview->frame()), keyboard->bounds().size.width);
  ASSERT_TRUE(named->editingRowAndColumn()) << "the named matrix keeps its editing cell";
  EXPECT_EQ(named->editingRowAndColumn()->row(), 1);
  scene.keepSnapshot("matrix-calculator-preview");
  // Converting to a null view gives window coordinates, which the host's tap takes.
  const CGRect inWindow = preview->convertRectToView(preview->bounds(), nullptr);
  scene.host->tap(CGPointMake(CGRectGetMidX(inWindow), CGRectGetMidY(inWindow)));
  EXPECT_FALSE(preview->superview()) << "a tap removes it";
  // The test's own reference goes first, so that it cannot be what keeps the preview alive when
  // the screen is asked for it.
  preview.reset();
  EXPECT_FALSE(scene.screen()->matrixPreview());
  // Any other key is typed as usual after a long press.
  ASSERT_EQ(scene.play("hold-text 1 1.5\n"), "");
  EXPECT_EQ(scene.entry(), "1");
}

TEST(MatrixCalculatorScene, ThreeClearsEmptyTheLineAndTheHistoryButNotTheMatrices) {
  MatrixCalculatorScene scene;
  // The entry starts as "1" and the token goes in at its end, which makes it "15".
  Model::m()->matrices()->matrixWithName("C")->expressionAtRowColumn(0, 0)->insertToken(Token::tokenWithString("5"));
  // Leaves one evaluated row in the history and an unfinished "C+1" in the line, so the two can be
  // seen to clear separately.
  ASSERT_EQ(scene.keys({"C", "=", "C", "+", "1"}), "");
  ASSERT_EQ(scene.keys({"clr"}), "");
  EXPECT_EQ(scene.entry(), "");
  EXPECT_EQ(scene.history()->count(), 1);
  // These two presses meet an empty line already, and by the second of them the history must be
  // gone.
  ASSERT_EQ(scene.keys({"clr", "clr"}), "");
  EXPECT_EQ(scene.history()->count(), 0);
  EXPECT_EQ(Model::m()->matrices()->matrixWithName("C")->expressionAtRowColumn(0, 0)->toInputDisplayString(), "15");
}

TEST(MatrixCalculatorScene, DefOpensTheMatricesAndDoneGoesBack) {
  MatrixCalculatorScene scene;
  auto nav = scene.screen()->navigationController();
  ASSERT_EQ(scene.keys({"def"}), "");
  EXPECT_TRUE(cast<MatrixListViewController>(nav->topViewController()));
  EXPECT_FALSE(nav->isNavigationBarHidden()) << "the list shows its bar";
  ASSERT_EQ(scene.play("tap-text \"‹ Back\"\n"), "");
  EXPECT_EQ(nav->topViewController(), scene.screen());
  EXPECT_TRUE(nav->isNavigationBarHidden()) << "coming back hides it again";
  ASSERT_EQ(scene.keys({"done"}), "");
  // `screen()` would still find a calculator that was merely covered, so null shows that "done"
  // took it off the stack.
  EXPECT_FALSE(scene.screen());
}

TEST(MatrixCalculatorScene, TheHistoryAndTheMatricesComeBackButNotTheEntryLine) {
  MatrixCalculatorScene scene;
  // The last entry of the identity is "1", so it becomes "19".
  Model::m()->matrices()->matrixWithName("D")->expressionAtRowColumn(1, 1)->insertToken(Token::tokenWithString("9"));
  // The first D is evaluated into a row; "D+" stays unfinished, to show that a relaunch drops it.
  ASSERT_EQ(scene.keys({"D", "=", "D", "+"}), "");
  EXPECT_EQ(scene.entry(), "D+");
  scene.relaunch();
  ASSERT_EQ(scene.history()->count(), 1);
  EXPECT_EQ(Model::m()->matrices()->matrixWithName("D")->expressionAtRowColumn(1, 1)->toInputDisplayString(), "19");
  EXPECT_EQ(scene.entry(), "") << "every launch starts with an empty line";
  // The checks above read the model and need no screen; seeing the row does, so the calculator is
  // opened again.
  ASSERT_EQ(scene.play("open-screen MatrixCalculatorViewController\n"), "");
  EXPECT_TRUE(scene.shows("D")) << "the row is shown again";
}
