// The transformation explorer end to end: opened by name as the catalogue does, its matrix changed
// with the entries' buttons, the picture stretched, collapsed onto a line and reset, and the matrix
// kept across a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
struct ExplorerScene : OrbitrixAppScene {
  ExplorerScene() {
    // The explorer is reached through the functions catalogue, which shows the navigation bar; the
    // calculator tab under it hides its own.
    auto nav = cast<UINavigationController>(delegate->tabBarController()->selectedViewController());
    if (nav) nav->setNavigationBarHiddenAnimated(false, false);
    EXPECT_EQ(play("open-screen TransformationExplorerViewControllerLinear\n"), "");
  }

  // Presses the "+" of the entry (row-major order) that many times.
  std::string plus(int entry, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "tap-text \"+\" " + std::to_string(entry) + "\n";
    return play(script);
  }
  ComplexDouble entry(int row, int column) const {
    return MatrixModel::m()->explorerLinearTransformation()->complexAtRowColumn(row, column);
  }
  std::optional<HostViewRecord> record(const std::string& className) {
    for (const auto& v : host->visibleViews()) {
      if (v.className == className) return v;
    }
    return std::nullopt;
  }
  bool showsSingularMessage() {
    return shows(
        "The transformation is now singular (zero determinant).  We draw a line segment to show where "
        "everything goes.");
  }
};

// Whether a pixel is the segment's brown (the platform's brown, 0.6, 0.4, 0.2).
bool isBrown(CGPixel p) { return p.r > 130 && p.r < 175 && p.g > 80 && p.g < 122 && p.b < 75; }
}  // namespace

TEST(TransformationExplorerScene, TheButtonsStretchTheCatAndResetBringsItBack) {
  ExplorerScene scene;
  EXPECT_TRUE(scene.shows("Transform the Cat"));
  auto cat = scene.record("UIImageView");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->frame.size.width, 100);
  EXPECT_EQ(cat->text, "cat.jpg");

  ASSERT_EQ(scene.plus(0, 5), "");
  EXPECT_EQ(scene.entry(0, 0), ComplexDouble(2));
  EXPECT_TRUE(scene.shows("2"));
  cat = scene.record("UIImageView");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->frame.size.width, 200) << "[2 0; 0 1] draws the cat twice as wide";
  EXPECT_EQ(cat->frame.size.height, 100);
  EXPECT_FALSE(scene.showsSingularMessage());
  if (auto shot = scene.host->snapshot()) {
    if (auto png = CGImagePNGData(shot))
      NSAtomicFile::writeBytes(std::string(ORBITRIX_BINARY_DIR) + "/explorer-stretched.png", *png);
  }

  ASSERT_EQ(scene.play("tap-text reset\n"), "");
  EXPECT_EQ(scene.entry(0, 0), ComplexDouble(1));
  cat = scene.record("UIImageView");
  EXPECT_EQ(cat->frame.size.width, 100);
}

TEST(TransformationExplorerScene, ASingularMatrixShowsTheMessageAndTheSegment) {
  ExplorerScene scene;
  // [1 0; 0 1] to [2 2; 1 1].
  ASSERT_EQ(scene.plus(0, 5), "");
  ASSERT_EQ(scene.plus(1, 10), "");
  ASSERT_EQ(scene.plus(2, 5), "");
  EXPECT_EQ(scene.entry(0, 1), ComplexDouble(2));
  EXPECT_EQ(scene.entry(1, 0), ComplexDouble(1));
  EXPECT_TRUE(scene.showsSingularMessage());

  auto shot = scene.host->snapshot();
  ASSERT_TRUE(shot);
  if (auto png = CGImagePNGData(shot))
    NSAtomicFile::writeBytes(std::string(ORBITRIX_BINARY_DIR) + "/explorer-singular.png", *png);
  // The segment runs through the picture's centre along (2, −1) on screen.
  auto picture = scene.record("CatView");
  ASSERT_TRUE(picture);
  const CGPoint c = CGPointMake(picture->frame.origin.x + picture->frame.size.width / 2,
                                picture->frame.origin.y + picture->frame.size.height / 2);
  int brown = 0;
  for (int k = -40; k <= 40; k += 10) {
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
      found = isBrown(CGImageGetPixel(shot, static_cast<size_t>(c.x + 2 * k), static_cast<size_t>(c.y - k + dy)));
    }
    brown += found;
  }
  EXPECT_GE(brown, 8) << "brown along the line through the centre";

  // Stepping on while singular keeps the segment for the current matrix: [2 2; 1 1] to [2.5 2; 1 1]
  // is no longer singular, and the message goes.
  ASSERT_EQ(scene.plus(0, 1), "");
  EXPECT_FALSE(scene.showsSingularMessage());
  ASSERT_EQ(scene.play("tap-text reset\n"), "");
  EXPECT_FALSE(scene.showsSingularMessage());
}

TEST(TransformationExplorerScene, TheMatrixComesBackAfterARelaunch) {
  ExplorerScene scene;
  ASSERT_EQ(scene.plus(3, 2), "");
  EXPECT_NEAR(scene.entry(1, 1).real(), 1.4, 1e-12);
  scene.relaunch();
  EXPECT_NEAR(scene.entry(1, 1).real(), 1.4, 1e-12);
  ASSERT_EQ(scene.play("open-screen TransformationExplorerViewControllerLinear\n"), "");
  EXPECT_TRUE(scene.shows("1.4"));
}
