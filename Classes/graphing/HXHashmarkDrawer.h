#pragma once
// The tick marks, grid lines and tick labels of one axis of a graph window. The drawer is given
// everything it uses (the window, colours, the grid setting, the angle mode of trig labels), so
// the graph canvas and the statistics plots share it. It draws into a context and answers the
// labels as new views, which the caller adds to its view and removes before its next redraw.

#include <string>
#include <vector>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSObject.h"

class UIColor;
class UILabel;

class HXHashmarkDrawer : public NSObject {
  NS_CLASS(HXHashmarkDrawer, NSObject)
 public:
  // reset(); drawers are made with the initialiser below.
  Ref<HXHashmarkDrawer> init();
  // partialReset(), then the window, the two colours and the grid line type (0 close together,
  // 1 one grid line per tick).
  Ref<HXHashmarkDrawer> initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(const QVGraphInfo& info,
                                                                                     const Ref<UIColor>& hashmarkColor,
                                                                                     const Ref<UIColor>& gridLineColor,
                                                                                     int graphGridLineType);
  // The defaults of every setting but the colours and the window.
  void partialReset();
  // Also clears the colours and sets the all-zero window.
  void reset();

  // A 1-2-5 spacing covering the axis's range with at most maxMarks ticks, and grid lines per tick
  // by its leading digit.
  void setupDefaultWithMarkLengthMaxMarksVerticalAxis(double markLength, double maxMarks, bool verticalAxis);
  // Multiples of π (or of 180 in degree mode, 1) over the x range, with negative labels.
  void setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(double markLength, double maxMarks, bool verticalAxis,
                                                            int angleMode);
  // Draws the grid lines and marks; answers the labels that have text, as new views.
  std::vector<Ref<UILabel>> drawMarksInContext(const CGContextRef& context);

  // 180 for angle mode 1 (degrees), π otherwise.
  static double piRadiansConvertedToAngleMode(int angleMode);
  // The text of the tick at value v: "π" multiples for trig marks in radians, whole numbers below
  // 100000 as integers, else "%g"; empty for 0.
  std::string labelTextForValue(double v) const;

  const QVGraphInfo& graphInfo() const { return graphInfo_; }
  void setGraphInfo(const QVGraphInfo& info) { graphInfo_ = info; }
  double hashmarkSpacing() const { return hashmarkSpacing_; }
  void setHashmarkSpacing(double s) { hashmarkSpacing_ = s; }
  bool trigMarks() const { return trigMarks_; }
  void setTrigMarks(bool on) { trigMarks_ = on; }
  int angleMode() const { return angleMode_; }
  void setAngleMode(int mode) { angleMode_ = mode; }
  bool drawMarks() const { return drawMarks_; }
  void setDrawMarks(bool on) { drawMarks_ = on; }
  int gridLinesPerHashmark() const { return gridLinesPerHashmark_; }
  void setGridLinesPerHashmark(int n) { gridLinesPerHashmark_ = n; }
  bool drawGridLines() const { return drawGridLines_; }
  void setDrawGridLines(bool on) { drawGridLines_ = on; }
  bool labelMarks() const { return labelMarks_; }
  void setLabelMarks(bool on) { labelMarks_ = on; }
  bool allowNegativeNumbersInLabels() const { return allowNegativeNumbersInLabels_; }
  void setAllowNegativeNumbersInLabels(bool on) { allowNegativeNumbersInLabels_ = on; }
  bool verticalAxis() const { return verticalAxis_; }
  void setVerticalAxis(bool on) { verticalAxis_ = on; }
  float minLabelPadding() const { return minLabelPadding_; }
  void setMinLabelPadding(float v) { minLabelPadding_ = v; }
  float minXForMarkLabelOnLeft() const { return minXForMarkLabelOnLeft_; }
  void setMinXForMarkLabelOnLeft(float v) { minXForMarkLabelOnLeft_ = v; }
  float minYPaddingForMarkLabelBelow() const { return minYPaddingForMarkLabelBelow_; }
  void setMinYPaddingForMarkLabelBelow(float v) { minYPaddingForMarkLabelBelow_ = v; }
  float xPadding() const { return xPadding_; }
  void setXPadding(float v) { xPadding_ = v; }
  float yPadding() const { return yPadding_; }
  void setYPadding(float v) { yPadding_ = v; }
  float markLength() const { return markLength_; }
  void setMarkLength(float v) { markLength_ = v; }
  Ref<UIColor> hashmarkColor() const { return hashmarkColor_; }
  void setHashmarkColor(const Ref<UIColor>& c) { hashmarkColor_ = c; }
  Ref<UIColor> gridLineColor() const { return gridLineColor_; }
  void setGridLineColor(const Ref<UIColor>& c) { gridLineColor_ = c; }
  // The tick-mark colour while no label colour is set.
  Ref<UIColor> hashmarkLabelColor() const { return hashmarkLabelColor_ ? hashmarkLabelColor_ : hashmarkColor_; }
  void setHashmarkLabelColor(const Ref<UIColor>& c) { hashmarkLabelColor_ = c; }
  int graphGridLineType() const { return graphGridLineType_; }
  void setGraphGridLineType(int type) { graphGridLineType_ = type; }

 private:
  // The values lo, lo + step, ... up to hi (lo the first multiple of step at or above the range's
  // start, values within 1e-12 of 0 taken as 0); none for a step that is not finite and positive,
  // at most 1000, and ending where adding the step no longer grows the value.
  std::vector<double> multiplesInRange(double step) const;
  Ref<UILabel> labelForTick(const std::string& text, CGPoint tick, double tickDistance) const;

  QVGraphInfo graphInfo_;
  double hashmarkSpacing_ = 0;
  bool trigMarks_ = false;
  int angleMode_ = 0;
  bool drawMarks_ = true;
  int gridLinesPerHashmark_ = 0;
  bool drawGridLines_ = true;
  bool labelMarks_ = true;
  bool allowNegativeNumbersInLabels_ = true;
  bool verticalAxis_ = false;
  float minLabelPadding_ = 7;
  float minXForMarkLabelOnLeft_ = 40;
  float minYPaddingForMarkLabelBelow_ = 40;
  float xPadding_ = 10;
  float yPadding_ = 10;
  float markLength_ = 0;
  Ref<UIColor> hashmarkColor_;
  Ref<UIColor> gridLineColor_;
  Ref<UIColor> hashmarkLabelColor_;
  int graphGridLineType_ = 0;
};
