// The calculator's "func", "cnst" and "trig" keys driven offscreen as a user does: a catalogue opens,
// a row is picked, and the entry line (or the angle setting) shows what was picked. A long catalogue
// dragged to its end shows its last row above the tab bar, where a tap picks it.
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"
#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBar.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableView.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {

struct CatalogueScene : OrbitrixAppScene {
  explicit CatalogueScene(const char* device = "phone375") : OrbitrixAppScene(device) { EXPECT_EQ(play("idle\n"), ""); }

  // The calculator's entry line as shown.
  std::string entryLine() {
    for (const auto& v : host->visibleViews())
      if (v.className == "HXInteractiveLabel") return v.text;
    return "<none>";
  }
  Ref<UINavigationController> navigation() {
    return cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
  }
  Ref<UIViewController> top() {
    auto shown = navigation();
    return shown ? shown->topViewController() : nullptr;
  }
  // Drags the table up with a finger, as often as it still moves: a user's way to its end.
  std::string dragToTheEnd(const Ref<UITableView>& table) {
    const CGRect screen = delegate->tabBarController()->view()->bounds();
    const std::string x = std::to_string(screen.size.width / 2);
    const std::string drag = "drag " + x + " " + std::to_string(screen.size.height * 0.75) + " " + x + " " +
                             std::to_string(screen.size.height * 0.2) + " 8\nidle\n";
    for (int i = 0; i < 40; ++i) {
      const CGFloat before = table->contentOffset().y;
      if (auto failed = play(drag); !failed.empty()) return failed;
      if (table->contentOffset().y == before) return "";
    }
    return "the table never came to its end";
  }
};

TEST(CataloguesScene, APickedFunctionIsTypedIntoTheEntry) {
  CatalogueScene s;
  ASSERT_EQ(s.play("press-key func\n"
                   "idle\n"
                   "expect-text Functions\n"
                   "expect-text absolute value |x|\n"
                   "tap-text ln()\n"
                   "idle\n"),
            "");
  EXPECT_FALSE(cast<FunctionSelectViewController>(s.top())) << "the catalogue closed";
  EXPECT_EQ(s.entryLine(), "ln(");
  // The keys still type after the catalogue.
  ASSERT_EQ(s.play("press-key 2\n"), "");
  EXPECT_EQ(s.entryLine(), "ln(2");
}

TEST(CataloguesScene, TheThirdUserConstantIsTypedAsItsName) {
  CatalogueScene s;
  ASSERT_EQ(s.play("press-key cnst\n"
                   "idle\n"
                   "expect-text Constants\n"
                   "tap-text Your constants\n"
                   "idle\n"
                   "expect-text k1\n"
                   "tap-text k3\n"
                   "idle\n"),
            "");
  EXPECT_FALSE(cast<FunctionSelectViewController>(s.top())) << "both catalogues closed";
  EXPECT_EQ(s.entryLine(), "k3");
}

TEST(CataloguesScene, TheAnglesRowSwitchesToDegreesAndShowsIt) {
  CatalogueScene s;
  ASSERT_EQ(Model::m()->angleMode(), 0);
  ASSERT_EQ(s.play("press-key trig\n"
                   "idle\n"
                   "expect-text Angles\n"
                   "expect-text Radians\n"
                   "tap-text Angles\n"
                   "idle\n"
                   "tap-text Degrees\n"
                   "idle\n"
                   "expect-text Degrees\n"),
            "");
  EXPECT_EQ(Model::m()->angleMode(), 1);
  auto catalogue = cast<FunctionSelectViewController>(s.top());
  ASSERT_TRUE(catalogue) << "the picker went back to the catalogue";
  EXPECT_FALSE(s.shows("Radians"));
  EXPECT_EQ(s.entryLine(), "<none>") << "the calculator is below the catalogue";
  // Back to the calculator, nothing typed.
  ASSERT_EQ(s.play("tap-text ‹ Calculator\nidle\n"), "") << s.host->dumpViews();
  EXPECT_EQ(s.entryLine(), "");
}

TEST(CataloguesScene, TheLastRowOfALongCatalogueIsAboveTheTabBarAndTakesTheTap) {
  struct Case {
    const char* device;
    const char* open;
    const char* lastRow;
    const char* opens;  // the screen on top once the last row is tapped
  };
  const Case cases[] = {
      {"phone375", "press-key func", "Transform the Cat", "TransformationExplorerViewControllerLinear"},
      {"tablet", "press-key func", "Transform the Cat", "TransformationExplorerViewControllerLinear"},
      {"tablet", "rotate landscape\npress-key func", "Transform the Cat", "TransformationExplorerViewControllerLinear"},
      // The matrix catalogue needs scrolling only on the smallest phone; its pick goes back to the calculator.
      {"phone320", "open-screen MatrixCalculatorViewController\npress-key op", "cross(,)",
       "MatrixCalculatorViewController"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + ": " + c.open);
    CatalogueScene s(c.device);
    ASSERT_EQ(s.play(std::string(c.open) + "\nidle\n"), "");
    auto catalogue = cast<FunctionSelectViewController>(s.top());
    ASSERT_TRUE(catalogue);
    auto table = catalogue->tableView();
    ASSERT_EQ(s.dragToTheEnd(table), "");

    const NSInteger rows = table->numberOfRowsInSection(0);
    auto last = NSIndexPath::indexPathForRowInSection(rows - 1, 0);
    const CGRect row = table->convertRectToView(table->rectForRowAtIndexPath(last), nullptr);
    auto tabBar = s.delegate->tabBarController()->tabBar();
    auto navigationBar = s.navigation()->navigationBar();
    const CGRect tabs = tabBar->convertRectToView(tabBar->bounds(), nullptr);
    const CGRect bar = navigationBar->convertRectToView(navigationBar->bounds(), nullptr);
    EXPECT_GT(CGRectGetMinY(row), CGRectGetMaxY(bar)) << "the last row is below the navigation bar";
    EXPECT_LE(CGRectGetMaxY(row), CGRectGetMinY(tabs)) << "the last row ends above the tab bar";

    const NSUInteger tab = s.delegate->tabBarController()->selectedIndex();
    ASSERT_EQ(s.play(std::string("tap-text ") + c.lastRow + "\nidle\n"), "");
    EXPECT_EQ(s.delegate->tabBarController()->selectedIndex(), tab) << "the tap reached the row, not a tab";
    ASSERT_TRUE(s.top());
    EXPECT_EQ(s.top()->className(), c.opens);
  }
}

}  // namespace
