// The polynomial solvers end to end: coefficients typed through the host's keys, "Solve" and
// "Clear", the root lines and the layout of the terms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/matrices/solvers/PolynomialSolverViewController.h"
#include "Classes/matrices/solvers/PolynomialView.h"
#include "Classes/matrices/solvers/SolverTableViewcontroller.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/UIKit/UIButton.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// Drives the polynomial solver screens through the whole offscreen application and checks what
// their views then hold. Constructing the scene launches the program and taps through More to the
// solver list, so a test starts by opening a row, then types coefficients, plays "Solve" or
// "Clear" and reads the labels back. The accessors look up the controllers and views anew at each
// call, so they follow whichever solver is on top. They rely on that order: the equation can be
// reached only while a solver screen is open.
struct PolynomialScene : OrbitrixAppScene {
  PolynomialScene() { EXPECT_EQ(play("tap-text More\ntap-text \"Polynomial Solvers\"\n"), ""); }

  // Finds the list by the type of the first controller in each tab's navigation stack, so it is
  // found even while a solver is pushed above it. Tabs without a navigation controller or with an
  // empty stack are passed over.
  Ref<SolverTableViewcontroller> list() const {
    for (const auto& tab : delegate->tabBarController()->viewControllers()) {
      auto nav = cast<UINavigationController>(tab);
      if (!nav || nav->viewControllers().empty()) continue;
      if (auto s = cast<SolverTableViewcontroller>(nav->viewControllers().front())) return s;
    }
    return nullptr;
  }
  // Null when the top screen is not a solver, for instance while the list itself shows.
  Ref<PolynomialSolverViewController> solver() const {
    auto nav = list()->navigationController();
    return nav ? cast<PolynomialSolverViewController>(nav->topViewController()) : nullptr;
  }
  Ref<PolynomialView> equation() const { return solver()->polynomialView(); }

  std::string open(const std::string& row) { return play("tap-text \"" + row + "\"\n"); }

  // Types the coefficients from the leading term down; "" leaves a field empty.
  void typeCoefficients(const std::vector<std::string>& fromLeading) {
    // The array is indexed by exponent, constant first, so the list is walked against it: with
    // {"1", "-3", "2"}, k = 0 fills terms[2], the x² field, and k = 2 fills terms[0]. A shorter
    // list leaves the lower terms untouched; a longer one would run past the front of the array.
    const auto& terms = equation()->monomialViewArray();
    for (size_t k = 0; k < fromLeading.size(); ++k) {
      auto field = terms[terms.size() - 1 - k]->coefficientTextField();
      // Typed text goes to the first responder, so the field has to take focus before the host
      // types. The text is added to what the field already holds.
      field->becomeFirstResponder();
      host->runUntilIdle();
      if (!fromLeading[k].empty()) host->typeText(fromLeading[k]);
    }
  }
  std::vector<std::string> roots() const {
    std::vector<std::string> lines;
    for (const auto& line : equation()->solutionLabelArray()) lines.push_back(line->text());
    return lines;
  }
};
}  // namespace

TEST(PolynomialSolversScene, EachSolverListsItsRoots) {
  struct Case {
    const char* row;
    std::vector<std::string> coefficients;  // from the leading term down
    std::vector<std::string> roots;         // the lines in order
    bool anyOrder;                          // the order of a pair depends on the sign of a zero
  };
  // An empty field counts as zero, so {"", "2", "4"} in the quadratic solver is 2x + 4 = 0, with
  // one root, -2, and an empty second line. The coefficients 1, -4, 5, -2 are (x - 2)(x - 1)²,
  // whose double root is listed twice. "abc" and "1e999" are expected to give the same answer as
  // empty fields.
  const std::vector<Case> cases = {
      {"Linear Equation Solver", {"2", "4"}, {"x1=-2"}, false},
      {"Quadratic Equation Solver", {"1", "-3", "2"}, {"x1=2", "x2=1"}, false},
      {"Quadratic Equation Solver", {"1", "", "1"}, {"x1=i", "x2=-i"}, true},
      {"Quadratic Equation Solver", {"", "2", "4"}, {"x1=-2", ""}, false},
      {"Cubic Equation Solver", {"1", "", "", "-1"}, {"x1=-0.5-0.866025i", "x2=1", "x3=-0.5+0.866025i"}, false},
      {"Cubic Equation Solver", {"1", "-4", "5", "-2"}, {"x1=2", "x2=1", "x3=1"}, true},
      {"Cubic Equation Solver", {"", "", "", ""}, {"Infinitely many solutions", "", ""}, false},
      {"Linear Equation Solver", {"0", "5"}, {"No solutions"}, false},
      {"Quadratic Equation Solver", {"abc", "", "1e999"}, {"Infinitely many solutions", ""}, false},
  };
  // Each case launches its own application, so no coefficients or roots carry over from the case
  // before.
  for (const auto& c : cases) {
    PolynomialScene scene;
    ASSERT_EQ(scene.open(c.row), "") << c.row;
    scene.typeCoefficients(c.coefficients);
    ASSERT_EQ(scene.play("tap-text Solve\n"), "");
    auto roots = scene.roots();
    if (c.anyOrder) {
      // The same roots, each line numbered in turn.
      auto values = [](const std::vector<std::string>& lines) {
        // A multiset keeps a repeated root: "x1=2", "x2=1", "x3=1" becomes {"1", "1", "2"}. A line
        // whose number does not match its position keeps its full text behind a "?", so "x2=1" in
        // first place cannot pass as "1".
        std::multiset<std::string> set;
        for (size_t i = 0; i < lines.size(); ++i) {
          const std::string number = "x" + std::to_string(i + 1) + "=";
          set.insert(lines[i].rfind(number, 0) == 0 ? lines[i].substr(number.size()) : "?" + lines[i]);
        }
        return set;
      };
      EXPECT_EQ(values(roots), values(c.roots)) << c.row;
    } else {
      EXPECT_EQ(roots, c.roots) << c.row;
    }
  }
}

TEST(PolynomialSolversScene, RootsStayThroughALayoutAndGoOnAnEditOrClear) {
  PolynomialScene scene;
  ASSERT_EQ(scene.open("Quadratic Equation Solver"), "");
  EXPECT_TRUE(scene.shows("Quadratic Solver"));
  scene.typeCoefficients({"1", "-3", "2"});
  ASSERT_EQ(scene.play("tap-text Solve\n"), "");
  EXPECT_TRUE(scene.shows("x1=2"));
  // This only marks the view; the layout pass happens while the host runs until idle.
  scene.equation()->setNeedsLayout();
  scene.host->runUntilIdle();
  EXPECT_TRUE(scene.shows("x1=2")) << "a layout pass keeps the roots";

  // Typing into a field removes them at once.
  auto constant = scene.equation()->monomialViewArray().front()->coefficientTextField();
  constant->becomeFirstResponder();
  scene.host->typeText("5");
  // Both labels remain in the array with empty text, so the result is two empty strings and not an
  // empty list.
  EXPECT_EQ(scene.roots(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(constant->text(), "25");

  // Solving again first gives Clear some roots to remove, since the edit above has already emptied
  // the lines.
  ASSERT_EQ(scene.play("tap-text Solve\ntap-text Clear\n"), "");
  EXPECT_EQ(scene.roots(), (std::vector<std::string>{"", ""}));
  for (const auto& term : scene.equation()->monomialViewArray()) EXPECT_EQ(term->coefficientTextField()->text(), "");
}

TEST(PolynomialSolversScene, TheCubicStandsOnTwoLinesAndEachSolverKeepsItsCoefficients) {
  PolynomialScene scene;
  ASSERT_EQ(scene.open("Cubic Equation Solver"), "");
  EXPECT_TRUE(scene.shows("Cubic Solver"));
  const auto& terms = scene.equation()->monomialViewArray();
  ASSERT_EQ(terms.size(), 4u);
  auto frameOf = [&](int exponent) { return terms[static_cast<size_t>(exponent)]->frame(); };
  EXPECT_EQ(frameOf(3).origin.y, frameOf(2).origin.y);
  EXPECT_EQ(frameOf(1).origin.y, frameOf(0).origin.y);
  // The second line starts exactly one term height below the first, with no gap between them.
  EXPECT_EQ(frameOf(1).origin.y - frameOf(3).origin.y, frameOf(3).size.height);
  EXPECT_EQ(frameOf(3).origin.x, frameOf(1).origin.x) << "x³ above x";
  EXPECT_EQ(frameOf(2).origin.x, frameOf(0).origin.x) << "x² above the constant";
  EXPECT_GT(frameOf(2).origin.x, frameOf(3).origin.x);
  const CGRect equals = scene.equation()->equalsZeroLabel()->frame();
  EXPECT_EQ(equals.origin.x, CGRectGetMaxX(frameOf(0)) + 10) << "=0 right of the constant";
  EXPECT_EQ(scene.equation()->plusLabelArray().size(), 3u);
  auto shot = scene.host->snapshot();
  if (auto png = shot ? CGImagePNGData(shot) : std::nullopt)
    NSAtomicFile::writeBytes(std::string(ORBITRIX_BINARY_DIR) + "/cubic-solver.png", *png);

  // Fills only x³ and x²; these are read back as terms 3 and 2 after the linear solver has been
  // opened in between.
  scene.typeCoefficients({"1", "2"});
  ASSERT_EQ(scene.play("tap-text \"‹ Solvers\"\n"), "");
  ASSERT_EQ(scene.open("Linear Equation Solver"), "");
  EXPECT_TRUE(scene.shows("Linear Solver"));
  ASSERT_EQ(scene.play("tap-text \"‹ Solvers\"\n"), "");
  ASSERT_EQ(scene.open("Cubic Equation Solver"), "");
  EXPECT_EQ(scene.equation()->monomialViewArray()[3]->coefficientTextField()->text(), "1");
  EXPECT_EQ(scene.equation()->monomialViewArray()[2]->coefficientTextField()->text(), "2");
}

TEST(PolynomialSolversScene, CoefficientsAreNotKeptForTheNextLaunch) {
  PolynomialScene scene;
  ASSERT_EQ(scene.open("Quadratic Equation Solver"), "");
  scene.typeCoefficients({"1", "-3", "2"});
  // The new launch reuses the same documents folder, so a coefficient written there would come
  // back. It starts outside the solver list, hence the taps through More once more.
  scene.relaunch();
  ASSERT_EQ(scene.play("tap-text More\ntap-text \"Polynomial Solvers\"\n"), "");
  ASSERT_EQ(scene.open("Quadratic Equation Solver"), "");
  for (const auto& term : scene.equation()->monomialViewArray()) EXPECT_EQ(term->coefficientTextField()->text(), "");
}
