/*
 * Draws a canvas off screen from a model and checks the outcome in three ways: the label texts,
 * the colours of single pixels, and the values left in the canvas and the model. A test changes
 * the model first and then draws, since a redraw takes its window, colours and equations from
 * there and replaces the tick labels and equation records. Tests that call a canvas method without
 * drawing first give it its bounds, through readBoundsFromModel or setGraphBounds, when the method
 * depends on them.
 */
#include "Classes/graphing/GraphView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/HXHashmarkDrawer.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIScreen.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
class GraphViewTest : public GraphTest {};

// The texts come in drawing order, the x axis before the y axis, so equal numbers on the two axes
// are told apart by position alone.
std::vector<std::string> tickTexts(const Ref<GraphView>& canvas) { return labelTexts(canvas->hashmarkLabelArray()); }
}  // namespace

TEST_F(GraphViewTest, ThePhoneWindowOfASineGetsMultiplesOfPiAlongX) {
  setEntry(model->equations(), 0, {"sin(", "x", ")"});
  auto canvas = makeCanvas();
  draw(canvas);
  // Six labels along x are followed by four along y. Zero is labelled on neither axis.
  EXPECT_EQ(tickTexts(canvas), (std::vector<std::string>{"-3π", "-2π", "-π", "π", "2π", "3π", "-10", "-5", "5", "10"}));
  for (const auto& label : canvas->hashmarkLabelArray()) EXPECT_EQ(label->superview(), canvas);
  // A second redraw replaces the labels rather than adding to them.
  draw(canvas);
  // Six and four again; labels left over from the first draw would make it 20.
  EXPECT_EQ(canvas->hashmarkLabelArray().size(), 10u);
  EXPECT_EQ(canvas->subviews().size(), 10u + 11 + 1) << "the tick labels, the graph labels and the no-graph label";
}

TEST_F(GraphViewTest, TheDefaultWindowOnANarrowPhoneTicksEveryFive) {
  // −10 to 10 over 320 points: ticks every 5, grid lines every 1 (close together) or every 5.
  model->setXMaxForGraph(10);
  for (int type : {0, 1}) {
    model->setGraphGridLineType(type);
    auto canvas = makeCanvas(320, 400);
    auto d = draw(canvas);
    // The grid line type changes the lines but not the labels.
    EXPECT_EQ(tickTexts(canvas), (std::vector<std::string>{"-10", "-5", "5", "10", "-10", "-5", "5", "10"}));
    // x = 1 is at point 176: a grid line there only when they are close together.
    const CGPixel grid = d.at(176, 50);
    // The limit is loose because a faint line centred on a whole point is spread over two pixels
    // at scale 1.
    EXPECT_EQ(grid.r < 250, type == 0) << text(grid);
    // x = 5 is at (5 + 10) / 20 × 320 = 240.
    EXPECT_LT(d.at(240, 50).r, 250) << "x = 5 has a grid line either way";
  }
}

TEST_F(GraphViewTest, AWindowStartingAtZeroHasNoVerticalAxisAndLabelsYFromTheLeftEdge) {
  model->setXMinForGraph(0);
  model->setXMaxForGraph(20);
  auto canvas = makeCanvas(400, 400);
  auto d = draw(canvas);
  // No black axis down the left edge: the strict test leaves x = 0 out.
  EXPECT_GT(d.at(0.5, 100).r, 100) << text(d.at(0.5, 100));
  // Four labels belong to x and come first, so index 4 below is the first label of the y axis.
  ASSERT_EQ(canvas->hashmarkLabelArray().size(), 8u);
  const CGRect firstY = canvas->hashmarkLabelArray()[4]->frame();
  // The axis is at point 0 and the sum comes to 10, which puts the whole left edge of the label
  // inside the view.
  EXPECT_EQ(firstY.origin.x, 0 - 25 + 25 + 10) << "right of the axis, and 10 more inside the view";
}

TEST_F(GraphViewTest, Colours) {
  // White background: black axes, black grid at 0.15, black ticks; black background the reverse.
  setEntry(model->equations(), 0, {"x"});
  auto canvas = makeCanvas(400, 400);
  // The window −10 to 10 over 400 points gives 20 points per unit: x = −5 is at 100, the axis at
  // 200 and x = 1 at 220. Setting it after the canvas was made is enough, because the draw reads
  // the model again.
  model->setXMaxForGraph(10);
  // At scale 2 a line one point wide on a whole point covers two pixels fully.
  auto white = draw(canvas, 2);
  // The grid line of x = −5 covers 99.5 to 100.5, so this sample is the first pixel of plain
  // background beside it.
  EXPECT_TRUE(near(white.at(100.5, 50), 255, 255, 255)) << text(white.at(100.5, 50));
  EXPECT_TRUE(near(white.at(200.25, 50), 0, 0, 0)) << "the vertical axis: " << text(white.at(200.25, 50));
  // Black at 0.15 over white leaves 255 × 0.85 = 216.75, rounded to 217.
  EXPECT_TRUE(near(white.at(220.25, 50), 217, 217, 217)) << "a grid line: " << text(white.at(220.25, 50));
  EXPECT_EQ(canvas->hashmarkLabelArray()[0]->textColor()->description(), UIColor::blackColor()->description());

  model->setGraphBackgroundIsBlack(true);
  auto black = draw(canvas, 2);
  EXPECT_TRUE(near(black.at(100.5, 50), 0, 0, 0)) << text(black.at(100.5, 50));
  EXPECT_TRUE(near(black.at(200.25, 50), 255, 255, 255)) << text(black.at(200.25, 50));
  // White at 0.15 over black gives 255 × 0.15 = 38.25, rounded to 38.
  EXPECT_TRUE(near(black.at(220.25, 50), 38, 38, 38)) << text(black.at(220.25, 50));
  EXPECT_EQ(canvas->backgroundColor()->description(), UIColor::blackColor()->description());

  // Polar graphs: tick labels in the circle colour at full alpha.
  model->setGraphType(Model::kPolarGraph);
  model->setGraphBackgroundIsBlack(false);
  CGFloat r, g, b, a;
  // No draw comes between the change of the model and this call: the colour is worked out from the
  // model when asked for.
  canvas->hashmarkLabelColor()->getRedGreenBlueAlpha(&r, &g, &b, &a);
  EXPECT_EQ(std::vector<CGFloat>({r, g, b, a}), std::vector<CGFloat>({0, 0, 0.4, 1}));
  canvas->polarCircleColor()->getRedGreenBlueAlpha(&r, &g, &b, &a);
  EXPECT_EQ(std::vector<CGFloat>({r, g, b, a}), std::vector<CGFloat>({0, 0, 0.4, 0.15}));
  model->setGraphBackgroundIsBlack(true);
  canvas->polarCircleColor()->getRedGreenBlueAlpha(&r, &g, &b, &a);
  EXPECT_EQ(std::vector<CGFloat>({r, g, b, a}), std::vector<CGFloat>({0.7, 0.7, 1.0, 0.15}));
}

TEST_F(GraphViewTest, TheDegreeNoticeShowsForPolarGraphsAndTrigonometricFunctionsInDegrees) {
  struct Case {
    int type;
    int angleMode;
    std::vector<std::string> equation;
    bool notice;
  } cases[] = {
      {Model::kPolarGraph, 1, {"2"}, true},
      {Model::kPolarGraph, 0, {"2"}, false},
      {Model::kFunctionGraph, 1, {"2", "+", "sin(", "x", ")"}, true},
      {Model::kFunctionGraph, 1, {"x", "^", "2"}, false},
      {Model::kFunctionGraph, 0, {"sin(", "x", ")"}, false},
  };
  for (const Case& c : cases) {
    model->setGraphType(c.type);
    model->setAngleMode(c.angleMode);
    // Polar graphs take their equation from a different list than function graphs do.
    setEntry(c.type == Model::kPolarGraph ? model->polarR() : model->equations(), 0, c.equation);
    auto canvas = makeCanvas();
    auto d = draw(canvas);
    EXPECT_EQ(canvas->showedDegreeNotice(), c.notice) << c.type << " " << c.angleMode;
    // "degree mode" in 11-point boxes ends 15 points from the right edge, at y = 6.
    EXPECT_EQ(d.at(375 - 15 - 3, 12).r < 128, c.notice) << text(d.at(375 - 15 - 3, 12));
  }
}

TEST_F(GraphViewTest, RecordsPerEquationFollowTheCountAndEntriesPastTheListDrawNothing) {
  // An archive may hold any count: the model keeps it within 1 to 9.
  model->setNEquationsForFunctionGraph(12);
  // Index 8 is the last entry that a count of nine reaches.
  setEntry(model->equations(), 8, {"x"});
  auto canvas = makeCanvas();
  draw(canvas);
  ASSERT_EQ(canvas->metadataArray().size(), 9u);
  EXPECT_TRUE(canvas->metadataArray()[8]->wasGraphed());
  EXPECT_FALSE(canvas->metadataArray()[0]->wasGraphed()) << "an empty entry";
  // A list shorter than the count: the missing entries draw nothing.
  model->setEquations(alloc<ExpressionList>()->initWithMaxN(50, 2));
  draw(canvas);
  EXPECT_EQ(canvas->metadataArray().size(), 9u);
  // Record 8 was graphed in the draw before, so this also shows that a redraw does not carry old
  // results over.
  for (const auto& record : canvas->metadataArray()) EXPECT_FALSE(record->wasGraphed());
  // Other graph types have four equations; an inequality array of two leaves the others empty.
  model->setGraphType(Model::kInequalityGraph);
  auto two = NSMutableArray::array();
  two->addObject(alloc<InequalityTokens>()->init());
  two->addObject(alloc<InequalityTokens>()->init());
  model->setInequalityArray(two);
  draw(canvas);
  // The number of records follows the graph type, not the length of the array, which is two here.
  EXPECT_EQ(canvas->metadataArray().size(), 4u);
}

TEST_F(GraphViewTest, AnEquationThatIsOffDrawsNothing) {
  auto e = entry({"x"});
  // Switched off before it is stored, so the test holds whether the list keeps this object or a
  // copy.
  e->setIsOn(false);
  model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, e, false);
  auto canvas = makeCanvas();
  auto d = draw(canvas);
  EXPECT_FALSE(canvas->metadataArray()[0]->wasGraphed());
  EXPECT_TRUE(canvas->metadataArray()[0]->expressionArray().empty());
  EXPECT_FALSE(showsEquationColorZero(d.at(280, 100)));
}

TEST_F(GraphViewTest, ACanvasWithoutAWholePointDrawsOnlyItsBackground) {
  model->setGraphBackgroundIsBlack(true);
  model->setGraphType(Model::kInequalityGraph);
  setInequality(*model, 0, {"y"}, 0, {"x"});
  // A width of 0.5 truncates to 0 whole points, which leaves no columns to map x values onto.
  auto canvas = makeCanvas(0.5, 40);
  auto d = drawWith(
      canvas, [&] { canvas->drawRect(canvas->bounds()); }, 2);
  // At scale 2 the half point is one pixel wide, and 0.25 is its middle.
  EXPECT_TRUE(near(d.at(0.25, 20), 0, 0, 0)) << text(d.at(0.25, 20));
  EXPECT_TRUE(canvas->hashmarkLabelArray().empty());
}

TEST_F(GraphViewTest, TheRedrawPaintsTheModelsBackgroundEvenWhenTheViewStillHadTheOldOne) {
  auto canvas = makeCanvas(100, 100);
  EXPECT_EQ(canvas->backgroundColor()->description(), UIColor::whiteColor()->description());
  model->setGraphBackgroundIsBlack(true);
  auto d = draw(canvas);
  // The canvas was made while the model was still white, so black here can only come from the
  // redraw.
  EXPECT_TRUE(near(d.at(12.4, 12.4), 0, 0, 0)) << text(d.at(12.4, 12.4));
}

TEST_F(GraphViewTest, SameScaleFitsYToXAndIgnoresAnInfiniteResult) {
  model->setSameScaleXAndY(true);
  model->setXMaxForGraph(10);
  auto canvas = makeCanvas(375, 598);
  draw(canvas);
  const float factor = 598.0f / 375.0f;
  // The expected value repeats the single-precision product, 1.5947 × 20 = 31.89, and is widened
  // only afterwards; computing it in double would differ in the last digits and fail the exact
  // comparison. The result is about 21.89.
  EXPECT_EQ(model->yMaxForGraph(), -10 + static_cast<double>(factor * 20.0f));
  EXPECT_EQ(canvas->yMax(), model->yMaxForGraph());
  // With the same scale the y axis uses the x axis's drawer and spacing, 5, up to 21.9.
  EXPECT_EQ(tickTexts(canvas), (std::vector<std::string>{"-10", "-5", "5", "10", "-10", "-5", "5", "10", "15", "20"}));

  // A range near the float limit makes the single-precision product infinite: the window stays.
  model->setXMinForGraph(-3e38);
  // Each bound fits in a float, but their distance of 6e38 is beyond the largest float, about
  // 3.4e38.
  model->setXMaxForGraph(3e38);
  model->setYMaxForGraph(10);
  // matchXAndYScales is called here without a draw, so the canvas must first take over the new
  // bounds.
  canvas->readBoundsFromModel();
  canvas->matchXAndYScales();
  EXPECT_EQ(model->yMaxForGraph(), 10);
  EXPECT_EQ(canvas->yMax(), 10);
}

TEST_F(GraphViewTest, TheNoGraphLabelWaitsHiddenAtTheTop) {
  auto canvas = makeCanvas();
  auto label = canvas->noGraphLabel();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->isHidden());
  EXPECT_EQ(label->frame(), CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 100));
  // Zero means no limit on the number of lines, which lets the long text wrap.
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_EQ(label->attributedText()->string(),
            "There are no graphable equations.  To enter an equation, go to the Equations tab, choose one of the "
            "equations there, enter it, and press save.");
  draw(canvas);
  // The last subview is the one drawn on top.
  EXPECT_EQ(canvas->subviews().back(), label) << "brought to the front";
}

TEST_F(GraphViewTest, MappingsAndSizes) {
  auto canvas = makeCanvas(375.9, 598.5);
  canvas->setGraphBounds(-10, 10, -5, 5);
  // Sizes are cut down to whole points, not rounded: 375.9 gives 375.
  EXPECT_EQ(canvas->graphWidthInPoints(), 375);
  EXPECT_EQ(canvas->graphHeightInPoints(), 598);
  EXPECT_EQ(canvas->graphInfo(), makeGraphInfo(375, 598, -10, 10, -5, 5));
  EXPECT_EQ(canvas->screenCoordWithCoordIsYCoord(0, false), 187.5f);
  // Screen y grows downward, so the largest y value is at 0.
  EXPECT_EQ(canvas->screenCoordWithCoordIsYCoord(5, true), 0.0f);
  // 75 of 375 points is a fifth of the range of 20, and −10 + 4 = −6.
  EXPECT_DOUBLE_EQ(canvas->coordXWithScreenX(75), -6);
  EXPECT_EQ(canvas->maxAbsValueOfAnyCoordOnScreen(), 10);
  EXPECT_EQ(canvas->axisWidth(), 1);
  // The axis gets thicker on a wider canvas, even on one that is only 100 high.
  EXPECT_EQ(makeCanvas(700, 100)->axisWidth(), 2);
}
