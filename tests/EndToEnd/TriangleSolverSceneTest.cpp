// The triangle solver tab end to end: typing measures into its fields through the host's keys,
// the status line, the red computed values, the drawing and its two solutions, the views raised
// while the system keyboard shows, and "Clear".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/matrices/solvers/TriangleDataView.h"
#include "Classes/matrices/solvers/TriangleSolverViewController.h"
#include "Classes/matrices/solvers/TriangleView.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/UIKit/UILabel.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
constexpr const char* kInstructions = "Enter three values, including at least one side.  Use degrees for angles.";
constexpr const char* kRed = "#FF0000FF";
constexpr const char* kBlack = "#000000FF";

// Opens the solver as part of construction, so a test starts with the screen showing. A phone
// reaches it through More, a tablet has it as a tab of its own; any device name but "tablet" takes
// the phone's way.
struct TriangleScene : OrbitrixAppScene {
  explicit TriangleScene(const char* device = "phone375") : OrbitrixAppScene(device) {
    const bool phone = std::string(device) != "tablet";
    // EXPECT rather than ASSERT, because a failing ASSERT returns from its function, which a
    // constructor does not allow.
    EXPECT_EQ(play(phone ? "tap-text More\ntap-text \"Triangle Solver\"\n" : "tap-text \"Triangle Solver\"\n"), "");
  }

  // Finds the screen by the type of the first controller in a tab's navigation stack, not by the
  // tab's position. It is looked up afresh on each call, so no reference from before a relaunch is
  // kept here.
  Ref<TriangleSolverViewController> screen() const {
    for (const auto& tab : delegate->tabBarController()->viewControllers()) {
      auto nav = cast<UINavigationController>(tab);
      if (!nav || nav->viewControllers().empty()) continue;
      if (auto s = cast<TriangleSolverViewController>(nav->viewControllers().front())) return s;
    }
    return nullptr;
  }

  // The field after the label "a=" (or "A=", ...): its text and colour.
  std::pair<std::string, std::string> field(const std::string& name) {
    // Reads the host's list of visible views in order and takes the first field that follows the
    // label, so it depends on a label being listed before its own field. "?" marks a field that
    // was not found, as distinct from "", the text of an empty one.
    auto views = host->visibleViews();
    for (size_t i = 0; i + 1 < views.size(); ++i) {
      if (views[i].kind == "label" && views[i].text == name + "=") {
        for (size_t j = i + 1; j < views.size(); ++j) {
          if (views[j].kind == "field") return {views[j].text, views[j].colour};
        }
      }
    }
    return {"?", "?"};
  }
  std::string text(const std::string& name) { return field(name).first; }

  // Types a value into the field named, leaving the field being edited.
  std::string enter(const std::string& name, const std::string& value) {
    // Tapping the label starts the edit. A script error comes back as text, "" meaning success.
    // The last value of a series still needs "key enter" to end its edit before the results are
    // read.
    return play("tap-text " + name + "=\ntype " + value + "\n");
  }

  // Searches the labels of the drawing, not the labels beside the fields, and matches the whole
  // text: "a" is a side and "A" a vertex.
  CGRect labelFrame(const std::string& text) const {
    for (const auto& label : screen()->triangleView()->labelArray()) {
      if (label->text() == text) return label->frame();
    }
    return CGRectNull;
  }
};
}  // namespace

TEST(TriangleSolverScene, ThreeSidesSolveWithComputedValuesInRed) {
  TriangleScene scene;
  EXPECT_TRUE(scene.shows(kInstructions));
  ASSERT_EQ(scene.enter("a", "3"), "");
  ASSERT_EQ(scene.enter("b", "4"), "");
  ASSERT_EQ(scene.enter("c", "5"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");

  // The typed side stays black. The angles follow from it: sin A = 3/5 gives 36.8699, sin B = 4/5
  // gives 53.1301, and the area is 3 * 4 / 2 = 6.
  EXPECT_EQ(scene.field("a"), std::make_pair(std::string("3"), std::string(kBlack)));
  EXPECT_EQ(scene.field("A"), std::make_pair(std::string("36.8699"), std::string(kRed)));
  EXPECT_EQ(scene.field("B"), std::make_pair(std::string("53.1301"), std::string(kRed)));
  EXPECT_EQ(scene.field("C"), std::make_pair(std::string("90"), std::string(kRed)));
  EXPECT_TRUE(scene.shows("area=6"));
  EXPECT_TRUE(scene.shows("°")) << "the angles carry their degree signs once editing ends";
  EXPECT_TRUE(scene.shows("There is one solution."));
  EXPECT_EQ(scene.screen()->nSolutionsLabel()->textAlignment(), NSTextAlignmentCenter);

  // The drawing is the right triangle: the corner at C is square.
  auto shot = scene.host->snapshot();
  ASSERT_TRUE(shot);
  auto drawing = scene.screen()->triangleView();
  // The points come in the order of the vertices A, B, C, so a to b is side c and a to c is side
  // b.
  const CGPoint a = drawing->transformedPointAtIndex(0), b = drawing->transformedPointAtIndex(1),
                c = drawing->transformedPointAtIndex(2);
  // The dot product of the two sides that meet at C is zero when the corner is square, whatever
  // the scale of the drawing.
  EXPECT_NEAR((a.x - c.x) * (b.x - c.x) + (a.y - c.y) * (b.y - c.y), 0, 1e-6);
  // Side c over side b, 5/4. A ratio is compared because the drawing is scaled to fit its view.
  EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y) / std::hypot(a.x - c.x, a.y - c.y), 5.0 / 4, 1e-9);
  // Screen y grows downwards, so the smaller y is the higher point.
  EXPECT_LT(c.y, a.y) << "C stands above the base AB";
  if (auto png = CGImagePNGData(shot))
    NSAtomicFile::writeBytes(std::string(ORBITRIX_BINARY_DIR) + "/triangle-solver-3-4-5.png", *png);
}

// Two sides and an angle that is not between them: sin B = 8 * sin 30° / 5 = 0.8, which both
// 53.1301° and 126.87° satisfy. Side c is 8 * cos 30° plus or minus 3, so 9.9282 in the first
// solution and 3.9282 in the second.
TEST(TriangleSolverScene, TappingTheDrawingTogglesTwoSolutionsAtOneScale) {
  TriangleScene scene;
  ASSERT_EQ(scene.enter("A", "30"), "");
  ASSERT_EQ(scene.enter("a", "5"), "");
  ASSERT_EQ(scene.enter("b", "8"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_TRUE(scene.shows("There are two solutions.  Tap the triangle to toggle."));
  EXPECT_EQ(scene.text("B"), "53.1301");
  scene.host->snapshot();
  // Frames and scale are noted for the first solution, so that the second can be compared with
  // them exactly.
  const CGRect angleA = scene.labelFrame("A"), sideB = scene.labelFrame("b");
  const CGAffineTransform fitted = scene.screen()->triangleView()->transform();

  const CGRect drawing = scene.screen()->triangleView()->frame();
  const CGPoint blank = CGPointMake(drawing.origin.x + 4, drawing.origin.y + 4);
  scene.host->tap(blank);
  EXPECT_EQ(scene.text("B"), "126.87");
  EXPECT_EQ(scene.text("c"), "3.9282");
  scene.host->snapshot();
  EXPECT_TRUE(CGRectEqualToRect(scene.labelFrame("A"), angleA)) << "vertex A does not move";
  EXPECT_TRUE(CGRectEqualToRect(scene.labelFrame("b"), sideB)) << "side b keeps its length";
  EXPECT_EQ(scene.screen()->triangleView()->transform().a, fitted.a) << "one scale for both solutions";

  scene.host->tap(blank);
  EXPECT_EQ(scene.text("B"), "53.1301");
}

TEST(TriangleSolverScene, EditingAfterASolveStartsOverOrKeepsTheTypedValues) {
  TriangleScene scene;
  ASSERT_EQ(scene.enter("a", "3"), "");
  ASSERT_EQ(scene.enter("b", "4"), "");
  ASSERT_EQ(scene.enter("c", "5"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");

  // A typed (black) field: only the computed values go.
  ASSERT_EQ(scene.play("tap-text a=\n"), "");
  EXPECT_EQ(scene.text("b"), "4");
  EXPECT_EQ(scene.text("A"), "");
  EXPECT_FALSE(scene.shows("area=6"));
  EXPECT_TRUE(scene.shows(kInstructions));
  // Nothing was typed, so the three sides are as before and the same angle comes back.
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_EQ(scene.text("A"), "36.8699") << "leaving the field solves again";

  // A computed (red) field: everything goes.
  ASSERT_EQ(scene.play("tap-text A=\n"), "");
  // The tapped value was computed, so the typed sides are dropped along with it and all six fields
  // are empty.
  for (const char* name : {"a", "b", "c", "A", "B", "C"}) EXPECT_EQ(scene.text(name), "") << name;
  ASSERT_EQ(scene.play("key enter\n"), "");

  // A negative number leaves the field empty; text that is no number stores 0, and so does a
  // number too large to read.
  ASSERT_EQ(scene.enter("a", "-3"), "");
  ASSERT_EQ(scene.enter("b", "abc"), "");
  // 1e999 is beyond the range of a double, whose largest value is about 1.8e308.
  ASSERT_EQ(scene.enter("c", "1e999"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_EQ(scene.text("a"), "");
  EXPECT_EQ(scene.text("b"), "0");
  EXPECT_EQ(scene.text("c"), "");

  ASSERT_EQ(scene.play("tap-text Clear\n"), "");
  for (const char* name : {"a", "b", "c", "A", "B", "C"}) EXPECT_EQ(scene.text(name), "") << name;
  EXPECT_TRUE(scene.shows(kInstructions));
}

TEST(TriangleSolverScene, TheDefaultDrawingIsThe456Triangle) {
  TriangleScene scene;
  scene.host->snapshot();
  // Kept in the order a, b, c, A, B, C, which the later checks index by: before[5] is the label of
  // vertex C.
  std::vector<CGRect> before;
  for (const char* name : {"a", "b", "c", "A", "B", "C"}) before.push_back(scene.labelFrame(name));
  // Two values fix nothing: still the default drawing.
  ASSERT_EQ(scene.enter("a", "9"), "");
  ASSERT_EQ(scene.enter("b", "2"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  scene.host->snapshot();
  EXPECT_TRUE(CGRectEqualToRect(scene.labelFrame("C"), before[5]));
  ASSERT_EQ(scene.play("tap-text Clear\n"), "");
  ASSERT_EQ(scene.enter("a", "4"), "");
  ASSERT_EQ(scene.enter("b", "5"), "");
  ASSERT_EQ(scene.enter("c", "6"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  scene.host->snapshot();
  const char* names[] = {"a", "b", "c", "A", "B", "C"};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(CGRectEqualToRect(scene.labelFrame(names[i]), before[i])) << names[i];
}

TEST(TriangleSolverScene, TheViewsStayRaisedWhileTheKeyboardShows) {
  TriangleScene scene;
  // Reads the frame again on each call, so the same expression gives the raised and the resting
  // position.
  auto grid = [&] { return scene.screen()->triangleDataView()->frame().origin.y; };
  // Must be read before the first edit, while no keyboard shows; the later positions are measured
  // from it.
  const CGFloat rest = grid();
  ASSERT_EQ(scene.enter("a", "3"), "");
  EXPECT_EQ(grid(), rest - 146);
  EXPECT_TRUE(scene.screen()->viewIsRaisedForKeyboard());
  ASSERT_EQ(scene.enter("b", "4"), "") << "moving to the next field keeps the views raised";
  // Still 146 and not 292: going from field to field must not add a second raise.
  EXPECT_EQ(grid(), rest - 146);
  ASSERT_EQ(scene.enter("c", "5"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_EQ(grid(), rest);

  // Starting to edit clears the computed values, which sets texts and lays the screen out again:
  // the views stay up, and come back to rest, not below it, when the keyboard hides.
  ASSERT_EQ(scene.play("tap-text a=\n"), "");
  EXPECT_EQ(grid(), rest - 146);
  // nSolutionsLabelFrame is the label's place at rest, so the status line has to move by the same
  // distance as the grid.
  EXPECT_EQ(scene.screen()->nSolutionsLabel()->frame().origin.y, scene.screen()->nSolutionsLabelFrame().origin.y - 146);
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_EQ(grid(), rest);
  EXPECT_FALSE(scene.screen()->viewIsRaisedForKeyboard());
}

TEST(TriangleSolverScene, ATabletRebuildsOnRotationAndRaisesOnlyInLandscape) {
  TriangleScene scene("tablet");
  // One reference is held across the rotation: the controller stays the same while its views are
  // built anew.
  auto screen = scene.screen();
  ASSERT_TRUE(screen);
  auto grid = [&] { return screen->triangleDataView()->frame(); };
  EXPECT_EQ(grid().size.height, 208);
  ASSERT_EQ(scene.enter("a", "3"), "");
  EXPECT_EQ(grid().origin.y, screen->triangleDataViewFrame().origin.y) << "a wide portrait screen has room";

  // Rotating while a field is edited ends the edit and builds the screen at rest.
  ASSERT_EQ(scene.play("rotate landscape\n"), "");
  EXPECT_FALSE(screen->viewIsRaisedForKeyboard());
  // The grid ends at the right edge, 524 + 500 = 1024. Its y of 190 is the resting place for the
  // checks below.
  EXPECT_TRUE(CGRectEqualToRect(grid(), CGRectMake(524, 190, 500, 208)));
  // The value typed before the rotation has to survive the rebuilding of the fields.
  EXPECT_EQ(scene.text("a"), "3");
  ASSERT_EQ(scene.enter("b", "4"), "");
  // This gives 130; a second raise on top of the first would give 70.
  EXPECT_EQ(grid().origin.y, 190 - 60) << "raised once, by the landscape distance";
  ASSERT_EQ(scene.play("key enter\n"), "");
  EXPECT_EQ(grid().origin.y, 190);
}

TEST(TriangleSolverScene, ATriangleIsNotKeptForTheNextLaunch) {
  TriangleScene scene;
  ASSERT_EQ(scene.enter("a", "3"), "");
  ASSERT_EQ(scene.enter("b", "4"), "");
  ASSERT_EQ(scene.enter("c", "5"), "");
  ASSERT_EQ(scene.play("key enter\n"), "");
  // Makes sure that there was a solved triangle to lose before the relaunch.
  ASSERT_EQ(scene.text("A"), "36.8699");
  scene.relaunch();
  // The constructor opened the tab for the first launch, so the way to it has to be played again.
  ASSERT_EQ(scene.play("tap-text More\ntap-text \"Triangle Solver\"\n"), "");
  for (const char* name : {"a", "b", "c", "A", "B", "C"}) EXPECT_EQ(scene.text(name), "") << name;
  EXPECT_TRUE(scene.shows(kInstructions));
}
