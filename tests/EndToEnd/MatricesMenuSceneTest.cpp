// The way into the matrix screens end to end: the functions catalogue's "Matrices" and "Transform the
// Cat" rows, and the matrices menu with the list of matrices, the matrix calculator and the help.
#include <gtest/gtest.h>

#include <string>

#include "Classes/calculator/catalogues/FunctionSelectViewController.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/matrices/editor/MatrixListViewController.h"
#include "Classes/matrices/editor/TopLevelMatricesViewController.h"
#include "Classes/matrices/explorer/TransformationExplorerViewController.h"
#include "Classes/matrices/history/MatrixCalculatorViewController.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBar.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
struct MatricesMenuScene : OrbitrixAppScene {
  MatricesMenuScene() { EXPECT_EQ(play("idle\n"), ""); }

  Ref<UINavigationController> navigation() const {
    return cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
  }
  Ref<UIViewController> top() const { return navigation()->topViewController(); }
  // The functions catalogue opened from the calculator and scrolled to its last rows.
  std::string openFunctionsAtTheirEnd() {
    if (auto failed = play("press-key func\nidle\n"); !failed.empty()) return failed;
    auto catalogue = cast<FunctionSelectViewController>(top());
    if (!catalogue) return "no catalogue";
    // The table runs under the tab bar with a bottom inset of the bar's height, so its largest offset
    // brings its last row right above the bar, where a user's drag ends too.
    auto table = catalogue->tableView();
    const CGFloat bar = delegate->tabBarController()->tabBar()->frame().size.height;
    table->setContentOffset(CGPointMake(0, table->contentSize().height - table->bounds().size.height + bar));
    return play("idle\n");
  }
};
}  // namespace

TEST(MatricesMenuScene, TheFunctionsCatalogueOpensTheMenuAndTheExplorer) {
  MatricesMenuScene scene;
  ASSERT_EQ(scene.openFunctionsAtTheirEnd(), "");
  ASSERT_EQ(scene.play("tap-text Matrices\nidle\n"), "");
  ASSERT_TRUE(cast<TopLevelMatricesViewController>(scene.top()));
  EXPECT_FALSE(scene.navigation()->isNavigationBarHidden());
  for (const char* row : {"Matrices", "Matrix Entry", "Matrix Calculator", "Matrix Help"})
    EXPECT_TRUE(scene.shows(row)) << row;

  scene.navigation()->popToRootViewControllerAnimated(false);
  ASSERT_EQ(scene.openFunctionsAtTheirEnd(), "");
  ASSERT_EQ(scene.play("tap-text \"Transform the Cat\"\nidle\n"), "");
  EXPECT_TRUE(cast<TransformationExplorerViewControllerLinear>(scene.top()));
  EXPECT_TRUE(scene.shows("Transform the Cat")) << "the title, under a visible bar";
  // Its help is a reference page.
  ASSERT_EQ(scene.play("tap-text Help\nidle\n"), "");
  EXPECT_TRUE(cast<FormulaViewController>(scene.top()));
  EXPECT_TRUE(scene.shows("Transform the Cat")) << "the page of the first part";
}

TEST(MatricesMenuScene, TheMenuOpensItsThreeScreensAndKeepsItsTitle) {
  MatricesMenuScene scene;
  ASSERT_EQ(scene.play("open-screen TopLevelMatricesViewController\nidle\n"), "");
  auto menu = cast<TopLevelMatricesViewController>(scene.top());
  ASSERT_TRUE(menu);
  auto nav = scene.navigation();

  // The calculator hides the bar; coming back shows it, and the menu's title, again.
  ASSERT_EQ(scene.play("tap-text \"Matrix Calculator\"\nidle\n"), "");
  ASSERT_TRUE(cast<MatrixCalculatorViewController>(scene.top()));
  EXPECT_TRUE(nav->isNavigationBarHidden());
  ASSERT_EQ(scene.play("press-key done\nidle\n"), "");
  EXPECT_EQ(scene.top(), menu);
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_EQ(menu->title(), "Matrices");

  ASSERT_EQ(scene.play("tap-text \"Matrix Entry\"\nidle\n"), "");
  EXPECT_TRUE(cast<MatrixListViewController>(scene.top()));
  nav->popViewControllerAnimated(false);
  EXPECT_EQ(menu->title(), "Matrices") << "after the base's disappearing and appearing steps";

  ASSERT_EQ(scene.play("tap-text \"Matrix Help\"\nidle\n"), "");
  auto help = cast<QVTextTableViewController>(scene.top());
  ASSERT_TRUE(help);
  EXPECT_EQ(help->title(), "Matrix Help");
  EXPECT_NE(help->text().find("ten named matrices"), std::string::npos);
}

TEST(MatricesMenuScene, TheCalculatorsHelpAndFunctionsShowTheirBarsAndComeBackWithout) {
  MatricesMenuScene scene;
  ASSERT_EQ(scene.play("open-screen MatrixCalculatorViewController\nidle\n"), "");
  auto calculator = cast<MatrixCalculatorViewController>(scene.top());
  ASSERT_TRUE(calculator);
  auto nav = scene.navigation();

  ASSERT_EQ(scene.play("press-key help\nidle\n"), "");
  auto help = cast<QVTextTableViewController>(scene.top());
  ASSERT_TRUE(help);
  EXPECT_EQ(help->title(), "Matrix help");
  EXPECT_FALSE(nav->isNavigationBarHidden());
  nav->popViewControllerAnimated(false);
  ASSERT_EQ(scene.play("idle\n"), "");
  EXPECT_TRUE(nav->isNavigationBarHidden());

  // A matrix function picked from "op" is typed into the matrix entry line.
  ASSERT_EQ(scene.play("press-key op\nidle\n"), "");
  ASSERT_TRUE(cast<FunctionSelectViewController>(scene.top()));
  EXPECT_FALSE(nav->isNavigationBarHidden());
  ASSERT_EQ(scene.play("tap-text det()\nidle\n"), "") << scene.host->dumpViews();
  EXPECT_EQ(scene.top(), calculator);
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_EQ(Model::m()->matrixCalculatorDisplayModel()->toInputDisplayString(), "det(");
}
