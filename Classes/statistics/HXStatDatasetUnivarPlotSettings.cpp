/*
 * Stores what to show for one data column: flags for mean, median and mode, a number of standard
 * deviations, and the column's index. The dataset is held by a shared reference, and the column is
 * looked up in it on request. Copies share the dataset, while archiving writes it together with
 * the settings. The registrations at the end tie five property names to their getters and setters.
 */
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"

#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"

namespace {
const char* const kShowMeanKey = "showMean";
const char* const kShowMedianKey = "showMedian";
const char* const kShowModeKey = "showMode";
const char* const kDeviationsKey = "showNumberOfStandardDeviations";
const char* const kDatasetKey = "dataset";
// This key is shorter than the property name registered below, iDataColumnForUnivarPlots. The two
// are independent, but changing the key would leave the index in existing archives unread.
const char* const kColumnKey = "iDataColumn";
}  // namespace

Ref<HXStatDatasetUnivarPlotSettings> HXStatDatasetUnivarPlotSettings::initWithDataset(
    const Ref<HXStatDataset>& dataset) {
  super::init();
  reset();
  dataset_ = dataset;
  return self<HXStatDatasetUnivarPlotSettings>();
}

// The dataset is kept; only the choices return to their defaults, with column 0, the first,
// selected.
void HXStatDatasetUnivarPlotSettings::reset() {
  showMean_ = showMedian_ = showMode_ = false;
  showNumberOfStandardDeviations_ = 0;
  iDataColumnForUnivarPlots_ = 0;
}

// Looked up at each call instead of being stored, so the answer follows a change of index or
// dataset. Null without a dataset.
Ref<HXStatDatasetDataColumn> HXStatDatasetUnivarPlotSettings::dataColumn() const {
  return dataset_ ? dataset_->existingColumnAtIndex(iDataColumnForUnivarPlots_) : nullptr;
}

void HXStatDatasetUnivarPlotSettings::copyIvarsFromUnivarStatPlotSettings(
    const HXStatDatasetUnivarPlotSettings& other) {
  showMean_ = other.showMean_;
  showMedian_ = other.showMedian_;
  showMode_ = other.showMode_;
  showNumberOfStandardDeviations_ = other.showNumberOfStandardDeviations_;
  // Only the reference is copied, so both settings then refer to the same dataset object.
  dataset_ = other.dataset_;
  iDataColumnForUnivarPlots_ = other.iDataColumnForUnivarPlots_;
}

Ref<NSObject> HXStatDatasetUnivarPlotSettings::copy() const {
  auto settings = alloc<HXStatDatasetUnivarPlotSettings>()->initWithDataset(dataset_);
  // Replaces the defaults that initWithDataset() has just set; without it the copy would have
  // every flag off and column 0.
  settings->copyIvarsFromUnivarStatPlotSettings(*this);
  return settings;
}

void HXStatDatasetUnivarPlotSettings::encodeWithCoder(NSCoder& coder) const {
  coder.encodeBoolForKey(showMean_, kShowMeanKey);
  coder.encodeBoolForKey(showMedian_, kShowMedianKey);
  coder.encodeBoolForKey(showMode_, kShowModeKey);
  coder.encodeIntegerForKey(showNumberOfStandardDeviations_, kDeviationsKey);
  coder.encodeObjectForKey(dataset_, kDatasetKey);
  coder.encodeIntegerForKey(iDataColumnForUnivarPlots_, kColumnKey);
}

// Neither reset() nor initWithDataset() runs here, so each field is assigned from the archive. A
// new setting needs a line here as well as in encodeWithCoder(), reset() and
// copyIvarsFromUnivarStatPlotSettings().
Ref<NSObject> HXStatDatasetUnivarPlotSettings::initWithCoder(NSCoder& coder) {
  super::init();
  showMean_ = coder.decodeBoolForKey(kShowMeanKey);
  showMedian_ = coder.decodeBoolForKey(kShowMedianKey);
  showMode_ = coder.decodeBoolForKey(kShowModeKey);
  showNumberOfStandardDeviations_ = coder.decodeIntegerForKey(kDeviationsKey);
  dataset_ = coder.decodeObjectOfClassForKey<HXStatDataset>(kDatasetKey);
  iDataColumnForUnivarPlots_ = coder.decodeIntegerForKey(kColumnKey);
  return self<HXStatDatasetUnivarPlotSettings>();
}

NS_REGISTER_CLASS(HXStatDatasetUnivarPlotSettings);
// The dataset is not among the registered properties.
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetUnivarPlotSettings, showMean, &HXStatDatasetUnivarPlotSettings::showMean,
                               &HXStatDatasetUnivarPlotSettings::setShowMean);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetUnivarPlotSettings, showMedian,
                               &HXStatDatasetUnivarPlotSettings::showMedian,
                               &HXStatDatasetUnivarPlotSettings::setShowMedian);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetUnivarPlotSettings, showMode, &HXStatDatasetUnivarPlotSettings::showMode,
                               &HXStatDatasetUnivarPlotSettings::setShowMode);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetUnivarPlotSettings, showNumberOfStandardDeviations,
                               &HXStatDatasetUnivarPlotSettings::showNumberOfStandardDeviations,
                               &HXStatDatasetUnivarPlotSettings::setShowNumberOfStandardDeviations);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetUnivarPlotSettings, iDataColumnForUnivarPlots,
                               &HXStatDatasetUnivarPlotSettings::iDataColumnForUnivarPlots,
                               &HXStatDatasetUnivarPlotSettings::setIDataColumnForUnivarPlots);
