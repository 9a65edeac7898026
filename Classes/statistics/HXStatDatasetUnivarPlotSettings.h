#pragma once
// How the one-variable plots of a dataset look: the plotted column, and which of the mean, the
// median, the modes and the standard deviations they mark.

#include "Platform/Foundation/NSObject.h"

class HXStatDataset;
class HXStatDatasetDataColumn;

class HXStatDatasetUnivarPlotSettings : public NSObject {
  NS_CLASS(HXStatDatasetUnivarPlotSettings, NSObject)
 public:
  // Nothing marked, column 0, that dataset.
  Ref<HXStatDatasetUnivarPlotSettings> initWithDataset(const Ref<HXStatDataset>& dataset);
  // Nothing marked, column 0; the dataset stays.
  void reset();

  bool showMean() const { return showMean_; }
  void setShowMean(bool value) { showMean_ = value; }
  bool showMedian() const { return showMedian_; }
  void setShowMedian(bool value) { showMedian_ = value; }
  bool showMode() const { return showMode_; }
  void setShowMode(bool value) { showMode_ = value; }
  NSInteger showNumberOfStandardDeviations() const { return showNumberOfStandardDeviations_; }
  void setShowNumberOfStandardDeviations(NSInteger count) { showNumberOfStandardDeviations_ = count; }
  Ref<HXStatDataset> dataset() const { return dataset_; }
  void setDataset(const Ref<HXStatDataset>& dataset) { dataset_ = dataset; }
  NSInteger iDataColumnForUnivarPlots() const { return iDataColumnForUnivarPlots_; }
  void setIDataColumnForUnivarPlots(NSInteger index) { iDataColumnForUnivarPlots_ = index; }
  // The existing column at the chosen index, nil when the dataset has fewer columns.
  Ref<HXStatDatasetDataColumn> dataColumn() const;

  void copyIvarsFromUnivarStatPlotSettings(const HXStatDatasetUnivarPlotSettings& other);
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  bool showMean_ = false;
  bool showMedian_ = false;
  bool showMode_ = false;
  NSInteger showNumberOfStandardDeviations_ = 0;
  Ref<HXStatDataset> dataset_;
  NSInteger iDataColumnForUnivarPlots_ = 0;
};
