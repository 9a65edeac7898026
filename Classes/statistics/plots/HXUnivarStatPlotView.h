#pragma once
// What the two one-variable plots share: colours and fonts, the plot's title and column name, the
// lines and legend of the mean, median, modes and standard deviations, and the explanation shown
// when there is nothing to draw. Everything is read from the statistics model at every drawing.

#include <string>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVUpdateAllProtocol.h"

class HXPlotMetadata;
class HXSortedNumberList;
class HXStatDataset;
class HXStatDatasetAndFriends;
class HXStatDatasetUnivarPlotSettings;
class HXStatModel;
class NSAttributedString;
class NSDictionary;
class UIColor;
class UIFont;

class HXUnivarStatPlotView : public UIView, public QVUpdateAllProtocol {
  NS_CLASS(HXUnivarStatPlotView, UIView)
 public:
  // The most standard deviations marked on each side of the mean (the settings offer 0 to 3).
  static constexpr NSInteger kMaxStandardDeviations = 3;

  // The background follows the graph setting; then a redraw.
  void updateAll() override;
  void updateBackgroundColor();

  const QVGraphInfo& graphInfo() const { return graphInfo_; }
  void setGraphInfo(const QVGraphInfo& info) { graphInfo_ = info; }

  // --- What is plotted, read anew each time ---
  Ref<HXStatModel> statModel() const;
  Ref<HXStatDatasetAndFriends> plottedEntry() const;
  Ref<HXStatDatasetUnivarPlotSettings> univarPlotSettings() const;
  Ref<HXSortedNumberList> numberList() const;
  Ref<HXPlotMetadata> plotMetadata() const;
  std::string plotTitle() const;
  NSInteger iDataset() const;
  Ref<HXStatDataset> dataset() const;
  // The settings' count of standard deviations, within 0 to 3.
  NSInteger numberOfStandardDeviationsShown() const;

  // --- Colours and fonts ---
  bool backgroundIsBlack() const;
  Ref<UIColor> viewBackgroundColor() const;
  Ref<UIColor> foregroundColor() const;
  Ref<UIFont> hashmarkFont() const;
  Ref<UIFont> axisLabelFont() const;
  Ref<UIFont> dataTitleFont() const;
  Ref<UIFont> titleFont() const;
  Ref<UIFont> decorationLabelFont() const;
  Ref<NSDictionary> labelAttributeDictionary() const;
  static Ref<UIColor> meanColor();
  static Ref<UIColor> medianColor();
  static Ref<UIColor> modeColor();
  // The mean's colour made greener by 0.2 per deviation.
  static Ref<UIColor> standardDeviationColorWithIndex(NSInteger k);

  // --- Layout ---
  CGPoint decorationTextDrawingPoint() const;
  CGFloat marginBelowDecorationText() const { return 8; }
  // Added to the value of every mark: the histogram of unit bins marks bar centres.
  virtual double decorationOffset() const { return 0; }
  // The screen y where the plot may begin, below the legend.
  CGFloat yTopOfAvailableRegionForPlot() const;

  // --- Marks and legend ---
  // A vertical line from the value y at the bottom up to a screen y; answers its screen x.
  CGFloat drawVerticalLineWithCoordXColorBottomCoordYLineTopY(double x, const Ref<UIColor>& color, double bottomY,
                                                              CGFloat topY);
  void drawMean();
  void drawMedian();
  void drawModes();
  void drawStandardDeviations();
  // "+2 SD", "-1 SD".
  Ref<NSAttributedString> attributedStandardDeviationTextWithNumberOfStandardDeviations(NSInteger k) const;
  Ref<NSAttributedString> attributedMeanText() const;
  Ref<NSAttributedString> attributedMedianText() const;
  Ref<NSAttributedString> attributedStandardDeviationText() const;
  Ref<NSAttributedString> attributedModeText() const;
  // The legend: a line for each mark shown, in the decoration font.
  Ref<NSAttributedString> attributedDecorationText() const;
  void drawDecorations();
  void drawTitle();
  void drawDataTitle();
  void drawNeedsDataText();

 protected:
  void setUp() override;

 private:
  Ref<UIFont> fontOfFactor(double factor) const;
  Ref<NSAttributedString> legendLine(const std::string& text, const Ref<UIColor>& color) const;

  QVGraphInfo graphInfo_;
};
