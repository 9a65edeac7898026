#pragma once
// The canvas of the graph tab. Every redraw reads the window and every setting from the model,
// paints the background, shades inequalities, draws the axes with their grid, marks and labels
// (a rectangular grid, or for polar graphs a web of rays and circles), then each equation of the
// graph type in its colour, and the degree-mode notice. Nothing of a curve is kept between
// redraws; the per-equation records (GraphMetaData) of the last redraw say what was drawn.
//
// The file holds the canvas's state and the redraw; the samplers of functions, parametric pairs
// and polar curves are in GraphViewCurveSampling.cpp, implicit curves in GraphViewImplicit.cpp,
// the shading in GraphViewInequality.cpp and the polar web in GraphViewPolarGrid.cpp.

#include <optional>
#include <string>
#include <vector>

#include "Classes/graphing/QVGraphInfo.h"
#include "Classes/graphing/QVValueGeometry.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIView.h"

class Expression;
class GraphMetaData;
class LevelCurveHeights;
class UIColor;
class UIFont;
class UILabel;

class GraphView : public UIView {
  NS_CLASS(GraphView, UIView)
 public:
  Ref<GraphView> initWithFrame(CGRect frame);
  bool canBecomeFirstResponder() const override { return true; }

  // --- The window ---
  double xMin() const { return xMin_; }
  double xMax() const { return xMax_; }
  double yMin() const { return yMin_; }
  double yMax() const { return yMax_; }
  void setGraphBounds(double xMin, double xMax, double yMin, double yMax);
  void readBoundsFromModel();
  void storeBoundsInModel();
  // Stores the bounds, fits the model's yMax to the x scale (in single precision, over the
  // canvas's whole-point sizes) and reads the bounds back. A window whose bounds are not finite
  // is left as it is.
  void matchXAndYScales();
  // The frame's width and height truncated to whole points.
  int graphWidthInPoints() const;
  int graphHeightInPoints() const;
  QVGraphInfo graphInfo() const;
  double maxAbsValueOfAnyCoordOnScreen() const;
  // Value to point in doubles (y flipped), as a float; point x to value x.
  float screenCoordWithCoordIsYCoord(double coord, bool isY) const;
  double coordXWithScreenX(double x) const;

  // --- Settings read from the model ---
  // The function equations' count (the model keeps it within 1 to 9) for function graphs and
  // the game, else 4.
  int nEquationsMaxForCurrentGraph() const;
  int nSamplesForParametricGraph() const;
  int nEquationsForFunctionGraph() const;
  bool graphBackgroundIsBlack() const;
  // 2 on a view wider than 650 points, else 1.
  CGFloat axisWidth() const;
  static CGFloat gridlineAlpha() { return 0.15; }
  double piRadiansConvertedToCurrentAngleMode() const;
  Ref<UIColor> axisColor() const;
  Ref<UIColor> gridLineColor() const;
  Ref<UIColor> polarCircleColor() const;
  Ref<UIColor> hashmarkLabelColor() const;
  Ref<UIColor> backgroundColorForModel() const;
  // Changes the view's background only when it differs.
  void setDesiredBackground();

  // --- State of the last redraw ---
  int traceMode() const { return traceMode_; }
  void setTraceMode(int mode) { traceMode_ = mode; }
  float screenXForTracing() const { return screenXForTracing_; }
  void setScreenXForTracing(float x) { screenXForTracing_ = x; }
  double implicitGraphSpeedMultiplier() const { return implicitGraphSpeedMultiplier_; }
  void setImplicitGraphSpeedMultiplier(double m) { implicitGraphSpeedMultiplier_ = m; }
  const std::vector<Ref<GraphMetaData>>& metadataArray() const { return metadataArray_; }
  // The tick and polar labels currently on the canvas, in the order they were added.
  const std::vector<Ref<UILabel>>& hashmarkLabelArray() const { return hashmarkLabelArray_; }
  const std::vector<Ref<UILabel>>& graphLabelArray() const { return graphLabelArray_; }
  Ref<UILabel> noGraphLabel() const { return noGraphLabel_; }
  // nEquationsMaxForCurrentGraph fresh records.
  void resetMetadataArray();
  void getRidOfHashmarkLabels();
  // Whether the last redraw showed the "degree mode" notice.
  bool showedDegreeNotice() const { return showedDegreeNotice_; }

  // --- The redraw ---
  void drawRect(CGRect rect) override;
  void drawAxesAndGridLines();
  // true draws the line x = 0, false y = 0.
  void drawAxis(bool vertical);
  void drawGridLines();

  // --- Curves (GraphViewCurveSampling.cpp); nil or ungraphable expressions draw nothing ---
  void graphExpressionWithMetadata(const Ref<Expression>& expression, const Ref<GraphMetaData>& metadata);
  void investigate(double x1, float y1, float c1, double x2, float y2, float c2, const Ref<Expression>& expression,
                   int depth);
  void graphParametricallyWithMetadata(const Ref<Expression>& x, const Ref<Expression>& y,
                                       const Ref<GraphMetaData>& metadata);
  void graphPolarWithMetadata(const Ref<Expression>& expression, const Ref<GraphMetaData>& metadata);
  void investigatePolarGraph(double r1, double theta1, double r2, double theta2, const Ref<Expression>& expression,
                             int depth, bool degrees);
  // The curve budget: a curve stops refining once more than this many seconds have passed since
  // it started, by a steady clock read directly (never the run loop's clock, which tests freeze).
  static constexpr double kCurveTimeBudget = 1.0;
  // For tests: a clock that advances by `step` seconds at every reading; 0 restores the real one.
  static void setCurveBudgetClockStepForTesting(double step);

  // --- Implicit curves (GraphViewImplicit.cpp): answers whether anything was drawn ---
  bool graphImpliedFunctionColorXDivisionsYDivisionsLevelCurveHeights(const Ref<Expression>& expression,
                                                                      const Ref<UIColor>& color, int xDivisions,
                                                                      int yDivisions,
                                                                      const Ref<LevelCurveHeights>& heights);
  // 60 on a tablet, 30 on a phone, times the speed multiplier.
  int implicitDivisions() const;

  // --- Inequalities (GraphViewInequality.cpp) ---
  void graphInequalityAtIndexWithMetadata(const Ref<Expression>& inequality, int index,
                                          const Ref<GraphMetaData>& metadata);

  // --- The polar web (GraphViewPolarGrid.cpp) ---
  void drawSpiderWeb();
  void drawPolarRadialLines();
  void drawPolarCircles();
  QVDoubleLine radialLineWithRadiansMaxCoord(double theta, double r) const;
  QVCGLine radialCGLineWithRadiansMaxCoord(double theta, double r) const;
  void labelPolarLineWithTextAvoidingLineAndLine(QVDoubleLine line, const std::string& text, QVCGLine avoid1,
                                                 QVCGLine avoid2);
  Ref<NSMutableDictionary> hashmarkDictionaryWithDCoordVertical(double range, bool vertical) const;
  Ref<NSMutableDictionary> trigHashmarkDictionaryWithDCoord(double range) const;
  // Draws one axis by the dictionary; answers the dictionary used, nil when it had trig marks.
  Ref<NSMutableDictionary> drawHashmarksWithDictionaryGraphInfo(bool vertical, Ref<NSMutableDictionary> dictionary,
                                                                const QVGraphInfo& info);
  // 50 on a tablet, 25 on a phone.
  CGFloat polarLabelDR() const;
  CGFloat hashmarkLabelFontSize() const;
  Ref<UIFont> hashmarkLabelFont() const;

  // --- Graph labels and the trace (GraphViewTrace.cpp) ---
  // Eleven labels down the top left: in normal mode the equations' texts, in trace mode the
  // traced x, each curve's value there and a hint; in the roots, intersections and extrema modes
  // a search first moves the traced column to the nearest hit.
  virtual void labelGraph();
  // The traced column, in the grid colour.
  void drawVerticalTraceLine();
  // A dot on each of the first four function curves at the traced x.
  void drawEllipses();
  // Shown only when the function list has nothing to graph.
  void updateNoGraphLabel();
  // Moves down, or removes, the tick labels that the graph labels' texts cover.
  void removeHashmarkLabelsThatIntersectGraphLabelText();
  // The rule itself, over any labels of one view: from the last tick label to the first, one
  // that a graph label's text covers moves down by less than 10 points once; covered again, or
  // by 10 points or more, it is taken off its view and out of the array.
  static void makeRoomForGraphLabels(std::vector<Ref<UILabel>>& tickLabels,
                                     const std::vector<Ref<UILabel>>& graphLabels);
  // Traces the column of the first touch.
  void traceGraphWithSortedTouches(const UITouchSet& touches);
  // 14, 19, 22 or 29 points by the model's font-size mode.
  CGFloat graphLabelFontSize() const;
  // The whole-point line height of the label font, plus 1.
  int graphLabelHeight() const;
  // The traced x of the last redraw: the traced column's value, or what a search found.
  double tracedX() const { return tracedX_; }
  static constexpr int kGraphLabelCount = 11;

  // --- Gestures (GraphViewGestures.cpp) ---
  // Moves the window by a displacement in points; a step that would leave the window not finite
  // is ignored.
  void move(CGFloat dx, CGFloat dy);
  // Zooms the window about its centre by a factor per axis, with the same guard.
  void zoom(CGFloat fx, CGFloat fy);
  // A shake resets the window when the setting allows it.
  void motionEnded(UIEventSubtype motion, UIEvent* event) override;

 protected:
  void setUp() override;
  // The context of the redraw under way, else the current one (a sampler called by itself).
  CGContextRef context() const;

 private:
  void addHashmarkLabels(const std::vector<Ref<UILabel>>& labels);
  void drawEquations();
  void drawDegreeNoticeIfNeeded();
  void makeGraphLabelsIfNeeded();
  // The searches of the roots, intersections and extrema modes around the traced x.
  std::optional<double> searchedTraceX(double x) const;
  // Keeps the new window only when it stays finite; answers whether it did.
  bool setGraphBoundsIfFinite(double xMin, double xMax, double yMin, double yMax);
  // Seconds on the budget's clock.
  static double curveClockNow();
  void startCurveBudget();
  bool curveBudgetSpent() const;
  // The real part of the value as a point y, in the samplers' formula.
  float samplerPointY(double y) const;

  double xMin_ = -10, xMax_ = 10, yMin_ = -10, yMax_ = 10;
  int traceMode_ = 0;
  float screenXForTracing_ = 0;
  std::vector<Ref<GraphMetaData>> metadataArray_;
  std::vector<Ref<UILabel>> hashmarkLabelArray_;
  std::vector<Ref<UILabel>> graphLabelArray_;
  Ref<UILabel> noGraphLabel_;
  double startTimeForCurrentGraph_ = 0;
  double implicitGraphSpeedMultiplier_ = 1.0;
  bool showedDegreeNotice_ = false;
  double tracedX_ = 0;
  CGContextRef context_;
};
