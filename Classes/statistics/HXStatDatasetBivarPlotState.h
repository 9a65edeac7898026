#pragma once
// The scatter plot's state for one dataset: the x and y columns, the dot radius, the regression
// choice and the graph window last shown (kept across a restart, so a pan or zoom survives).

#include <string>

#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class HXDoublePointArray;
class HXRegressionSettingsModel;
class HXStatDataset;
class HXStatDatasetDataColumn;

class HXStatDatasetBivarPlotState : public NSObject {
  NS_CLASS(HXStatDatasetBivarPlotState, NSObject)
 public:
  static constexpr double kMinDotRadius = 0.5;
  static constexpr double kMaxDotRadius = 10;

  // That dataset (or none), then reset; no window computed yet.
  Ref<HXStatDatasetBivarPlotState> initWithDataset(const Ref<HXStatDataset>& dataset);
  // Columns 0 and 1, the device's dot radius, no regression; the dataset and the window stay.
  void reset();

  Ref<HXStatDataset> dataset() const { return dataset_; }
  void setDataset(const Ref<HXStatDataset>& dataset) { dataset_ = dataset; }
  NSInteger iDataColumnX() const { return iDataColumnX_; }
  void setIDataColumnX(NSInteger index) { iDataColumnX_ = index; }
  NSInteger iDataColumnY() const { return iDataColumnY_; }
  void setIDataColumnY(NSInteger index) { iDataColumnY_ = index; }
  Ref<HXStatDatasetDataColumn> dataColumnX() const;
  Ref<HXStatDatasetDataColumn> dataColumnY() const;
  double dotRadius() const { return dotRadius_; }
  // Kept between 0.5 and 10 points.
  void setDotRadius(double radius);
  Ref<HXRegressionSettingsModel> regressionModel() const { return regressionModel_; }
  void setRegressionModel(const Ref<HXRegressionSettingsModel>& model) { regressionModel_ = model; }
  // The regression type read from the older archive key; the plots use the regression model.
  NSInteger regressionMode() const { return regressionMode_; }
  void setRegressionMode(NSInteger mode) { regressionMode_ = mode; }
  const QVGraphInfo& cacheGraphInfo() const { return cacheGraphInfo_; }
  void setCacheGraphInfo(const QVGraphInfo& info) { cacheGraphInfo_ = info; }
  // Forgets the window, which is computed again on the next drawing.
  void clearCache() { cacheGraphInfo_ = QVGraphInfo{}; }

  // The scatter plot's window for a view of that size: the cached one while it was made for this
  // size and is usable, else one framing the points' finite coordinates with a margin of a twelfth
  // on each side (equal in scale when the application model asks), which becomes the cache.
  QVGraphInfo graphInfoWithPointArraySize(const Ref<HXDoublePointArray>& points, CGSize size);
  // Finite bounds with xMin < xMax and yMin < yMax: a window every mapping can divide by. Archived
  // windows, and zooms towards infinity, may be none.
  static bool graphInfoIsUsable(const QVGraphInfo& info);

  // The x or y column's header or letters (a column that does not exist is named by its letters).
  std::string xVariableNameIncludingWordColumnIfPlaceholder(bool includeWordColumn) const;
  std::string yVariableNameIncludingWordColumnIfPlaceholder(bool includeWordColumn) const;

  // Copies the dataset, the columns and the regression choice; the dot radius and the window
  // start afresh.
  void copyIvarsFrom(const HXStatDatasetBivarPlotState& other);
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<HXStatDataset> dataset_;
  NSInteger iDataColumnX_ = 0;
  NSInteger iDataColumnY_ = 1;
  double dotRadius_ = 3;
  Ref<HXRegressionSettingsModel> regressionModel_;
  NSInteger regressionMode_ = 0;
  QVGraphInfo cacheGraphInfo_;
};
