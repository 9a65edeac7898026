// The calculator's "func", "cnst" and "trig" keys driven offscreen as a user does: a catalogue opens,
// a row is picked, and the entry line (or the angle setting) shows what was picked.
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {

struct CatalogueScene : OrbitrixAppScene {
  CatalogueScene() { EXPECT_EQ(play("idle\n"), ""); }

  // The calculator's entry line as shown.
  std::string entryLine() {
    for (const auto& v : host->visibleViews())
      if (v.className == "HXInteractiveLabel") return v.text;
    return "<none>";
  }
  Ref<UIViewController> top() {
    auto navigation = cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
    return navigation ? navigation->topViewController() : nullptr;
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

}  // namespace
