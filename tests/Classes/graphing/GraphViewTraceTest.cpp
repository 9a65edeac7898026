// The graph labels and trace mode of the canvas, drawn headless with the engine.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/GraphView.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
// Builds canvases with a trace already placed, and reads back the label texts that are not empty.
// The trace has to be set up before the draw, which is where the search runs and tracedX gets its
// result.
class GraphViewTraceTest : public GraphTest {
 protected:
  // A phone canvas tracing the column of value x in the mode.
  Ref<GraphView> tracingCanvas(int mode, double x) {
    auto canvas = makeCanvas();
    // The conversion from x to a screen position below uses the canvas's bounds, so they must be
    // read from the model first.
    canvas->readBoundsFromModel();
    // The tests here use 1 for values at the touched x, 2 for roots, 3 for intersections and 4 for
    // extrema; 0 is no tracing.
    canvas->setTraceMode(mode);
    canvas->setScreenXForTracing(canvas->screenCoordWithCoordIsYCoord(x, false));
    return canvas;
  }
  // The canvas keeps a fixed set of labels and leaves unused ones empty, so the empty ones are
  // passed over.
  std::vector<std::string> shownTexts(const Ref<GraphView>& canvas) {
    std::vector<std::string> texts;
    for (const auto& label : canvas->graphLabelArray())
      if (!label->text().empty()) texts.push_back(label->text());
    return texts;
  }
};

// Expected values go through the same formatting as the equation texts, so the tests do not depend
// on how many digits are shown.
std::string shown(double x) { return NSString_ToDisplayString::displayStringWithDouble(x); }

// A missing colour on either side counts as different, even when both are missing.
bool sameColour(const Ref<UIColor>& a, const Ref<UIColor>& b) { return a && b && a->isEqual(b.get()); }
}  // namespace

TEST_F(GraphViewTraceTest, RootsModeMovesToTheRootOfTheNearestColumnOrStaysWithoutOne) {
  setEntry(model->equations(), 0, {"x", "^", "2", "-", "1"});
  // From x = 0.2 the root 1 lies 15 columns right, −1 is 23 columns left: 1 comes first.
  auto canvas = tracingCanvas(2, 0.2);
  draw(canvas);
  // The result is the root itself, not the x of the column in which it was found.
  EXPECT_NEAR(canvas->tracedX(), 1, 1e-9);
  EXPECT_FLOAT_EQ(canvas->screenXForTracing(), canvas->screenCoordWithCoordIsYCoord(canvas->tracedX(), false));
  EXPECT_EQ(canvas->graphLabelArray()[0]->text(), "x=" + shown(canvas->tracedX()));

  // From x = 4 the nearest root is 56 columns away: the trace stays at the touch.
  canvas = tracingCanvas(2, 4);
  const float column = canvas->screenXForTracing();
  draw(canvas);
  // Exact equality is meant: without a root in reach the position must not be recomputed.
  EXPECT_EQ(canvas->screenXForTracing(), column);
  // The position is a float, so the x belonging to it may differ slightly from the 4 that was
  // asked for.
  EXPECT_DOUBLE_EQ(canvas->tracedX(), canvas->coordXWithScreenX(column));
}

TEST_F(GraphViewTraceTest, TheSearchLooksThirtyColumnsLeftButOnlyTwentyNineRight) {
  // The window 0 … 375 has columns 1 wide: from 100.5, a root at 131 is in column +30 and one at
  // 71 in column −30.
  model->setXMinForGraph(0);
  // With 375 units over 375 points a column number and an x value are the same, which makes the
  // reach of the search readable in units.
  model->setXMaxForGraph(375);
  for (auto [root, found] : {std::pair{131.0, false}, std::pair{71.0, true}}) {
    setEntry(model->equations(), 0, {"x", "-", std::to_string(int(root))});
    auto canvas = tracingCanvas(2, 100.5);
    draw(canvas);
    if (found) {
      EXPECT_NEAR(canvas->tracedX(), root, 1e-9);
    } else {
      // Column 100 + 30 holds the root 131 only past the end of the search, so the trace stays
      // where it was put.
      EXPECT_DOUBLE_EQ(canvas->tracedX(), 100.5) << "column +30 is never searched";
    }
  }
}

TEST_F(GraphViewTraceTest, IntersectionsArePairedLaterEquationFirstThenEachEarlierOne) {
  // Only the pairs (y3, y2) at 0.21 and (y4, y1) at 0.24 meet in the traced column; y3 with y2
  // comes before y4 with y1.
  setEntry(model->equations(), 0, {"5"});
  setEntry(model->equations(), 1, {"x", "-", "0", ".", "2", "1"});
  setEntry(model->equations(), 2, {"0", ".", "2", "1", "-", "x"});
  setEntry(model->equations(), 3, {"5", "+", "x", "-", "0", ".", "2", "4"});
  auto canvas = tracingCanvas(3, 0.2);
  draw(canvas);
  // The remaining pairs cannot interfere: y1 meets y2 at 5.21 and y3 at −4.79, y3 meets y4 at
  // −2.275, and y2 and y4 are parallel.
  EXPECT_NEAR(canvas->tracedX(), 0.21, 1e-9);
}

TEST_F(GraphViewTraceTest, EachExtremumFoundNarrowsTheReachOfTheNextSearch) {
  // Extrema 0.5 and 1.0 right of the traced x, in both orders: the nearer one wins either way,
  // because a later curve must find one nearer than the last.
  for (bool nearFirst : {true, false}) {
    // The vertex at 0.5 belongs to the first or the second equation depending on the turn, and the
    // vertex at 1 to the other.
    setEntry(model->equations(), nearFirst ? 0 : 1, {"(", "x", "-", "0", ".", "5", ")", "^", "2"});
    setEntry(model->equations(), nearFirst ? 1 : 0, {"(", "x", "-", "1", ")", "^", "2"});
    auto canvas = tracingCanvas(4, 0);
    draw(canvas);
    EXPECT_NEAR(canvas->tracedX(), 0.5, 1e-6) << "nearer curve first: " << nearFirst;
  }
}

TEST_F(GraphViewTraceTest, SearchesSkipEntriesThatAreOff) {
  setEntry(model->equations(), 0, {"x", "-", "0", ".", "5"});
  model->equations()->expressionWithTokenArrayAtIndex(0)->setIsOn(false);
  setEntry(model->equations(), 1, {"x", "-", "1"});
  auto canvas = tracingCanvas(2, 0.2);
  draw(canvas);
  // The root 0.5 of the entry that is off is nearer to 0.2, so the trace would stop there if the
  // entry were searched.
  EXPECT_NEAR(canvas->tracedX(), 1, 1e-9);
}

TEST_F(GraphViewTraceTest, NineEquationsInTraceModeFillAllElevenLabels) {
  for (int i = 0; i < 9; ++i) setEntry(model->equations(), i, {"x", "+", std::to_string(i)});
  auto canvas = tracingCanvas(1, 2);
  draw(canvas);
  // Read after the draw, since the expected values must start from the x that was really traced.
  const double x = canvas->tracedX();
  std::vector<std::string> expected{"x=" + shown(x)};
  // The same sum in double as the equation x + i, so the texts can be compared exactly.
  for (int i = 0; i < 9; ++i) expected.push_back(shown(x + i));
  expected.push_back("Double tap when done");
  EXPECT_EQ(labelTexts(canvas->graphLabelArray()), expected);
  const auto& labels = canvas->graphLabelArray();
  EXPECT_TRUE(sameColour(labels[0]->textColor(), UIColor::blackColor()));
  // Label 0 holds x, which moves equation i to label i + 1.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(sameColour(labels[i + 1]->textColor(), equationColor(i))) << i;
  EXPECT_TRUE(sameColour(labels[10]->textColor(), UIColor::blackColor()));
  for (const auto& label : labels) EXPECT_EQ(label->superview(), canvas);
}

TEST_F(GraphViewTraceTest, AnArchivedCountOfFiftyDrawsNineCurvesAndNoMoreThanElevenLabels) {
  model->setNEquationsForFunctionGraph(50);
  // Twelve entries are filled so that those past the ninth would show up if the count of 50 were
  // followed.
  for (int i = 0; i < 12; ++i) setEntry(model->equations(), i, {std::to_string(i)});
  auto canvas = tracingCanvas(1, 0);
  draw(canvas);
  EXPECT_EQ(canvas->metadataArray().size(), 9u);
  EXPECT_EQ(canvas->graphLabelArray().size(), 11u);
  EXPECT_EQ(shownTexts(canvas).size(), 11u);
  // Label 9 belongs to the ninth equation, the constant 8; the hint takes the one label after it.
  EXPECT_EQ(canvas->graphLabelArray()[9]->text(), "8");
}

TEST_F(GraphViewTraceTest, LabelsAreMadeOnceAndTheirGeometryFollowsTheFontSize) {
  setEntry(model->equations(), 0, {"x"});
  auto canvas = makeCanvas();
  draw(canvas);
  draw(canvas);
  ASSERT_EQ(canvas->graphLabelArray().size(), 11u);
  // A phone's 14-point font is 16.8 high with these text sizes: labels 17 apart.
  EXPECT_EQ(canvas->graphLabelHeight(), 17);
  const CGRect third = canvas->graphLabelArray()[2]->frame();
  EXPECT_EQ(third.origin.x, 20);
  // Row 2 starts at 2 × 17.
  EXPECT_EQ(third.origin.y, 34);
  // A margin of 20 on both sides leaves 335 of the 375 points.
  EXPECT_EQ(third.size.width, 375 - 40);
  EXPECT_EQ(third.size.height, 17);
  EXPECT_EQ(canvas->subviews().size(), canvas->hashmarkLabelArray().size() + 11 + 1);
}

TEST_F(GraphViewTraceTest, NormalModeShowsEachGraphedEquationAndMarksComplexOnes) {
  setEntry(model->equations(), 0, {"2", "x"});
  // The logarithm is complex for negative x, and the window reaches there, so the curve is drawn
  // in part and its label says so.
  setEntry(model->equations(), 2, {"ln(", "x", ")"});
  setEntry(model->equations(), 3, {"sqrt(", "-", "1", ")"});  // never graphed
  auto canvas = makeCanvas();
  draw(canvas);
  EXPECT_EQ(shownTexts(canvas), (std::vector<std::string>{"y1(x)=2x", "y3(x)=ln(x) (complex values not shown)"}));
  // Labels are filled without gaps while colours follow the equation: the second label shows the
  // third equation in that equation's colour.
  EXPECT_TRUE(sameColour(canvas->graphLabelArray()[1]->textColor(), equationColor(2)));

  model->setPutLabelsOnGraph(false);
  draw(canvas);
  // The labels still exist but are emptied, so the texts of the draw before do not linger.
  EXPECT_TRUE(shownTexts(canvas).empty());
}

TEST_F(GraphViewTraceTest, AValueThatIsNotExactlyRealGetsNoValueLabel) {
  setEntry(model->equations(), 0, {"sqrt(", "x", ")"});
  setEntry(model->equations(), 1, {"x"});
  auto canvas = tracingCanvas(1, -4);
  draw(canvas);
  // The square root of −4 is 2i, so y1 is left out. The second text is the value of y2 = x, which
  // is why it repeats the traced x.
  EXPECT_EQ(shownTexts(canvas), (std::vector<std::string>{"x=" + shown(canvas->tracedX()), shown(canvas->tracedX()),
                                                          "Double tap when done"}));
}

TEST_F(GraphViewTraceTest, TheGameShowsNoXLabelAndOtherTypesLabelTheirOwnLists) {
  model->setGraphType(Model::kGuessMyFunctionGraph);
  setEntry(model->currentEquations(), 1, {"3"});
  auto canvas = tracingCanvas(1, 0);
  draw(canvas);
  auto texts = shownTexts(canvas);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "Double tap when done");
  // Searching backward from position 0 can match only at the very start, so this tests that the
  // text does not begin with "x=".
  EXPECT_EQ(texts.front().rfind("x=", 0), std::string::npos);

  model->setGraphType(Model::kParametricGraph);
  setEntry(model->parametricX(), 0, {"t"});
  setEntry(model->parametricY(), 0, {"2"});
  canvas = makeCanvas();
  draw(canvas);
  // One curve gives two labels here, one for each of its coordinate functions.
  EXPECT_EQ(shownTexts(canvas), (std::vector<std::string>{"x1(t)=t", "y1(t)=2"}));
}

TEST_F(GraphViewTraceTest, OnlyTheFirstFourCurvesOnGetADotAndNeverMoreThanTheGraphDraws) {
  // Horizontal lines y = 1 … 5, dots at x = 2; a dot reaches 2 points above its line, the line 0.5.
  for (int i = 0; i < 5; ++i) setEntry(model->equations(), i, {std::to_string(i + 1)});
  model->equations()->expressionWithTokenArrayAtIndex(1)->setIsOn(false);
  // Samples 1.5 points above line i, inside the reach of a dot but outside the line itself. The
  // colour is scaled to 0 to 255 and compared with a tolerance of 40, because the edge of the dot
  // may be blended with the background.
  auto dotted = [&](const Drawing& d, const Ref<GraphView>& canvas, int i) {
    const CGFloat x = canvas->screenXForTracing(), y = canvas->screenCoordWithCoordIsYCoord(i + 1, true);
    const CGPixel p = d.at(x, y - 1.5);
    const auto c = *equationColorComponents(i);
    return near(p, int(c.red * 255 + 0.5), int(c.green * 255 + 0.5), int(c.blue * 255 + 0.5), 40);
  };
  auto canvas = tracingCanvas(1, 2);
  auto d = draw(canvas, 2);
  EXPECT_TRUE(dotted(d, canvas, 0));
  EXPECT_FALSE(dotted(d, canvas, 1)) << "off";
  EXPECT_TRUE(dotted(d, canvas, 2));
  EXPECT_TRUE(dotted(d, canvas, 3));
  // Three dots are shown, yet the fifth curve gets none: the one that is off still uses up its
  // place among the first four.
  EXPECT_FALSE(dotted(d, canvas, 4)) << "the fifth curve";

  model->setNEquationsForFunctionGraph(2);
  canvas = tracingCanvas(1, 2);
  d = draw(canvas, 2);
  EXPECT_TRUE(dotted(d, canvas, 0));
  // Entry 2 is still on and filled, so it is the lower count that takes its dot away.
  EXPECT_FALSE(dotted(d, canvas, 2)) << "a curve the graph does not draw";

  canvas->setTraceMode(0);
  d = draw(canvas, 2);
  EXPECT_FALSE(dotted(d, canvas, 0)) << "no dots out of trace mode";
}

TEST_F(GraphViewTraceTest, TheNoGraphLabelShowsOnlyWhenNothingCanBeGraphed) {
  auto canvas = makeCanvas();
  draw(canvas);
  EXPECT_FALSE(canvas->noGraphLabel()->isHidden());
  // A single filled entry is enough, even when those before it are empty.
  setEntry(model->equations(), 5, {"x"});
  draw(canvas);
  EXPECT_TRUE(canvas->noGraphLabel()->isHidden());
}

TEST_F(GraphViewTraceTest, TickLabelsUnderLabelTextsArePushedDownOnceOrRemoved) {
  // Graph labels as the canvas makes them: 17 high at x = 20, text "y1(x)=x" 58.8 wide and 16.8
  // high (bottom 16.9, 33.9 for the second); tick labels 50 × 20 with a centred "10", 14.4 square.
  auto graphLabel = [](int row, const std::string& text) {
    auto label = alloc<UILabel>()->initWithFrame(CGRectMake(20, 17 * row, 335, 17));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setText(text);
    return label;
  };
  auto tickLabel = [](CGFloat x, CGFloat y) {
    auto label = alloc<UILabel>()->initWithFrame(CGRectMake(x, y, 50, 20));
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setText("10");
    return label;
  };
  struct Case {
    const char* what;
    std::vector<std::string> labelTexts;
    CGPoint tick;
    bool kept;
    // Not read when the label is expected to be removed.
    CGFloat yAfter;
  };
  // The tick text is centred in its 20 points, so it starts 2.8 below the frame: at 7.8 for y = 5.
  // After the push to 14 it starts at 16.8, still above the 33.9 where the second label's text
  // ends, which is the second overlap. For y = 0 it starts at 2.8, and 16.9 − 2.8 truncates to 14.
  // At x = 200 it starts at 217.8, well beyond the label text's end at 78.8.
  const std::vector<Case> cases{
      {"pushed by d = trunc(16.9 - 7.8) = 9", {"y1(x)=x"}, {30, 5}, true, 14},
      {"a second overlap removes it", {"y1(x)=x", "y2(x)=x"}, {30, 5}, false, 0},
      {"d = 14 removes it at once", {"y1(x)=x"}, {30, 0}, false, 0},
      {"frames meet but the texts do not", {"y1(x)=x"}, {200, 5}, true, 5},
      {"an empty label covers nothing", {""}, {30, 5}, true, 5},
  };
  for (const auto& c : cases) {
    auto canvas = makeCanvas();
    std::vector<Ref<UILabel>> labels;
    for (size_t i = 0; i < c.labelTexts.size(); ++i) labels.push_back(graphLabel(int(i), c.labelTexts[i]));
    auto tick = tickLabel(c.tick.x, c.tick.y);
    // The tick label needs a superview so that its removal can be observed; the graph labels are
    // only measured and stay outside the canvas.
    canvas->addSubview(tick);
    std::vector<Ref<UILabel>> ticks{tick};
    // The vector is changed in place, losing the labels that were removed. The local reference
    // keeps the tick label alive for the checks that follow.
    GraphView::makeRoomForGraphLabels(ticks, labels);
    EXPECT_EQ(ticks.size(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(tick->superview() != nullptr, c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(tick->frame().origin.y, c.yAfter) << c.what;
    }
  }
}
