#pragma once
// The scatter plot of two columns of the plotted dataset: red dots on axes with ticks and grid
// lines, the chosen regression curve with its equation in red at the upper left, or the
// explanation when there are no points. One finger pans, two fingers zoom; the window lives in
// the dataset's bivariate state, so it survives a relaunch.

#include <string>

#include "Classes/statistics/plots/HXGraphTouchInterpreter.h"
#include "Classes/statistics/plots/HXViewWithGraphInfo.h"
#include "QVLibrary/Classes/foundation/QVUpdateAllProtocol.h"

class Expression;
class HXDoublePointArray;
class HXStatDatasetBivarPlotState;
class PolynomialOverC;

class HXScatterPlotView : public HXViewWithGraphInfo,
                          public QVUpdateAllProtocol,
                          public HXGraphTouchInterpreterDelegate {
  NS_CLASS(HXScatterPlotView, HXViewWithGraphInfo)
 public:
  static constexpr float kMarkLength = 10;
  static constexpr double kMaxMarks = 7.5;
  static constexpr CGFloat kRegressionLineWidth = 2;
  static constexpr int kLabelSigFigs = 4;

  // The plotted entry's bivariate state, read anew each time.
  Ref<HXStatDatasetBivarPlotState> bivarPlotState() const;
  // Built on first use, kept until updateAll.
  Ref<HXDoublePointArray> pointArray();
  // The state's window for this view's size.
  QVGraphInfo graphInfo() override;
  void setGraphInfo(const QVGraphInfo& info);
  CGFloat graphWidth() const { return bounds().size.width; }
  CGFloat graphHeight() const { return bounds().size.height; }
  float dotRadius() const;

  // Windows that no mapping could divide by are not stored; a view of no area ignores both.
  void moveByVector(CGPoint vector) override;
  void zoomByXFactorYFactor(double xFactor, double yFactor) override;
  // Forgets the points and the fit, and redraws.
  void updateAll() override;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

  void drawRect(CGRect rect) override;
  void drawDots();
  void drawRegression();
  void drawRegressionPolynomialWithDegree(NSInteger degree);
  // The expression as a function of x, sampled at every point column of the window.
  void graphExpression(const Ref<Expression>& expression);
  void drawRegressionLineLabel();
  void drawHashmarksAndGridLines();
  void drawNeedsDataText();

  Ref<HXGraphTouchInterpreter> touchInterpreter() const { return touchInterpreter_; }
  Ref<UILabel> regressionLineLabel() const { return regressionLineLabel_; }

 protected:
  void setUp() override;

 private:
  // The fit of the current regression choice, made once per point list: a pan redraws without
  // fitting again.
  struct Fit {
    bool made = false;
    NSInteger mode = -1;
    NSInteger degree = -1;
    Ref<PolynomialOverC> polynomial;
    Ref<Expression> exponential;
    std::string label;
  };
  const Fit& currentFit();
  void forgetRegressionLabel();

  Ref<HXDoublePointArray> pointArray_;
  Ref<HXGraphTouchInterpreter> touchInterpreter_;
  Ref<UILabel> regressionLineLabel_;
  Fit fit_;
};
