/*
 * Groups one dataset with the editor and plot companions that work on it, and keeps them all
 * pointing at the same dataset object. A fresh entry, a decoded one and a copied one differ only
 * in where the parts come from: setupWithCoderDataset supplies the companions for the first two,
 * while a copy duplicates those of its source. Decoding, copying and replacing the dataset end in
 * bindCompanionsToDataset, because a companion may arrive holding a different dataset. The dataset
 * must therefore exist before the companions are made or bound.
 */
#include "Classes/statistics/HXStatDatasetAndFriends.h"

#include <cctype>

#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNotificationCenter.h"

namespace {
const char* const kDatasetKey = "dataset";
const char* const kLogicalEditorKey = "logicalEditor";
const char* const kUnivarSettingsKey = "UnivarPlotSettings";
const char* const kBivarStateKey = "bivarPlotState";
const char* const kPlotTypeKey = "plotType";

std::string lowercase(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

std::string HXStatPlotTypeName(NSInteger type) {
  switch (type) {
    case HXStatPlotTypeHistogram: return "Histogram";
    case HXStatPlotTypeBoxAndWhisker: return "Box & Whisker Plot";
    case HXStatPlotTypeScatter: return "Scatter Plot";
    // An unknown type gives an empty name rather than failing, so a caller that builds a sentence
    // from it gets a gap.
    default: return "";
  }
}

bool HXStatPlotTypeIsBivariate(NSInteger type) { return type == HXStatPlotTypeScatter; }

Ref<HXStatDatasetAndFriends> HXStatDatasetAndFriends::init() {
  super::init();
  dataset_ = alloc<HXStatDataset>()->init();
  // The null coder makes setup skip decoding, so each companion is built new for the dataset made
  // just above.
  setupWithCoderDataset(nullptr, dataset_);
  return self<HXStatDatasetAndFriends>();
}

void HXStatDatasetAndFriends::setupWithCoderDataset(NSCoder* coder, const Ref<HXStatDataset>& dataset) {
  // The null test comes first, so the lambda may be called without a coder. A key that is present
  // but decodes to null still ends in a new companion, through the check after each decode.
  auto decoded = [&](const char* key) { return coder && coder->containsValueForKey(key); };
  logicalEditor_ = decoded(kLogicalEditorKey)
                       ? coder->decodeObjectOfClassForKey<HXStatDatasetLogicalEditor>(kLogicalEditorKey)
                       : nullptr;
  if (!logicalEditor_) logicalEditor_ = alloc<HXStatDatasetLogicalEditor>()->initWithDataset(dataset);
  univarPlotSettings_ = decoded(kUnivarSettingsKey)
                            ? coder->decodeObjectOfClassForKey<HXStatDatasetUnivarPlotSettings>(kUnivarSettingsKey)
                            : nullptr;
  if (!univarPlotSettings_) univarPlotSettings_ = alloc<HXStatDatasetUnivarPlotSettings>()->initWithDataset(dataset);
  bivarPlotState_ =
      decoded(kBivarStateKey) ? coder->decodeObjectOfClassForKey<HXStatDatasetBivarPlotState>(kBivarStateKey) : nullptr;
  if (!bivarPlotState_) bivarPlotState_ = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(dataset);
  plotType_ = coder ? coder->decodeIntegerForKey(kPlotTypeKey) : 0;
  // A type the plots do not know would leave the plot tab with nothing to show.
  if (!HXStatPlotTypeIsKnown(plotType_)) plotType_ = HXStatPlotTypeHistogram;
}

// The old dataset is only released here, not cleared. The companions keep their own settings, such
// as the chosen columns, and apply them to the new data.
void HXStatDatasetAndFriends::setDataset(const Ref<HXStatDataset>& dataset) {
  dataset_ = dataset;
  bindCompanionsToDataset();
}

void HXStatDatasetAndFriends::bindCompanionsToDataset() {
  if (logicalEditor_) logicalEditor_->setDataset(dataset_);
  if (univarPlotSettings_) univarPlotSettings_->setDataset(dataset_);
  if (bivarPlotState_) bivarPlotState_->setDataset(dataset_);
}

Ref<HXStatDatasetChangeTracker> HXStatDatasetAndFriends::changeTracker() const {
  return logicalEditor_ ? logicalEditor_->changeTracker() : nullptr;
}

void HXStatDatasetAndFriends::setPlotType(NSInteger type) {
  // Returning early keeps observers from redrawing for an unchanged type. The new value is stored
  // before posting, so an observer that reads plotType sees it.
  if (type == plotType_) return;
  plotType_ = type;
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXStatPlotTypeDidChangeNotification,
                                                                    self<NSObject>());
}

void HXStatDatasetAndFriends::clearCache() {
  // The purge can shorten columns and drop empty ones at the end, but columns that hold data keep
  // their indexes, so the plot settings stay valid.
  if (dataset_) dataset_->clearCache();
  if (logicalEditor_) logicalEditor_->clearCache();
  if (bivarPlotState_) bivarPlotState_->clearCache();
}

void HXStatDatasetAndFriends::clearAllData() {
  if (dataset_) dataset_->clearAllData();
  // The focus may stand on a cell that has just been removed, so it goes back to the start along
  // with the data.
  if (logicalEditor_ && logicalEditor_->focusState()) logicalEditor_->focusState()->moveCursorToTopLeft();
  if (univarPlotSettings_) univarPlotSettings_->reset();
  if (bivarPlotState_) bivarPlotState_->reset();
}

std::string HXStatDatasetAndFriends::unableToPlotExplanationWithDatasetIndex(NSInteger index) const {
  const std::string datasetName = dataset_->navigationBarTitleWithInitialCapIndex(false, index);
  const std::string plotName = lowercase(HXStatPlotTypeName(plotType_));
  // This case comes first because the later messages name columns, and here there are none to
  // name.
  if (dataset_->nColumns() == 0) {
    return "To draw a " + plotName +
           ", you need data!\r\rTo enter data, go to the data tab, choose a dataset, enter some data, then press save.";
  }
  if (HXStatPlotTypeIsBivariate(plotType_)) {
    // With the default columns 0 and 1 and no headers this reads "No valid (x, y) pairs in columns
    // A and B."
    return "No valid (x, y) pairs in columns " + bivarPlotState_->xVariableNameIncludingWordColumnIfPlaceholder(false) +
           " and " + bivarPlotState_->yVariableNameIncludingWordColumnIfPlaceholder(false) + ".";
  }
  // The static helper is used because the chosen column may not exist; it then falls back to the
  // letters of the index. For column 0 without a header, in an untitled first dataset with the
  // histogram type, the message starts "Not enough data in column A of dataset A to draw a
  // histogram."
  const std::string column = HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(
      univarPlotSettings_->dataColumn(), univarPlotSettings_->iDataColumnForUnivarPlots(), false);
  return "Not enough data in column " + column + " of " + datasetName + " to draw a " + plotName +
         ".  To enter data, go to the data tab, enter some data, then press save.";
}

void HXStatDatasetAndFriends::copyIvarsFromHXStatDatasetAndFriends(const HXStatDatasetAndFriends& other) {
  dataset_ = cast<HXStatDataset>(other.dataset_->copy());
  logicalEditor_ = cast<HXStatDatasetLogicalEditor>(other.logicalEditor_->copy());
  univarPlotSettings_ = cast<HXStatDatasetUnivarPlotSettings>(other.univarPlotSettings_->copy());
  bivarPlotState_ = cast<HXStatDatasetBivarPlotState>(other.bivarPlotState_->copy());
  // A copied companion can still refer to the source's dataset, as the bivariate state does, so
  // without this step edits to the copy would show up against the original's data.
  bindCompanionsToDataset();
  // Assigned directly rather than through setPlotType, so copying posts no notification.
  plotType_ = other.plotType_;
}

Ref<NSObject> HXStatDatasetAndFriends::copy() const {
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  entry->copyIvarsFromHXStatDatasetAndFriends(*this);
  return entry;
}

void HXStatDatasetAndFriends::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(dataset_, kDatasetKey);
  coder.encodeObjectForKey(logicalEditor_, kLogicalEditorKey);
  coder.encodeObjectForKey(univarPlotSettings_, kUnivarSettingsKey);
  coder.encodeObjectForKey(bivarPlotState_, kBivarStateKey);
  coder.encodeIntegerForKey(plotType_, kPlotTypeKey);
}

Ref<NSObject> HXStatDatasetAndFriends::initWithCoder(NSCoder& coder) {
  super::init();
  // Decoded before the companions, since setup needs a dataset for each one the archive does not
  // supply. An empty dataset stands in when there is none.
  dataset_ = coder.decodeObjectOfClassForKey<HXStatDataset>(kDatasetKey);
  if (!dataset_) dataset_ = alloc<HXStatDataset>()->init();
  setupWithCoderDataset(&coder, dataset_);
  // The companions of a sound archive already share the entry's dataset; a damaged one might hand
  // them another, or none, and then edits and plots would not meet.
  bindCompanionsToDataset();
  // The archived focus is outside input: one far beyond the data would make the grid create
  // that many rows or columns.
  if (logicalEditor_) logicalEditor_->resetFocusOutsideGrid();
  return self<HXStatDatasetAndFriends>();
}

NS_REGISTER_CLASS(HXStatDatasetAndFriends);
// Writes through the registered property go to setPlotType, so they notify observers just as
// direct calls do.
NS_REGISTER_PROPERTY_ACCESSORS(HXStatDatasetAndFriends, plotType, &HXStatDatasetAndFriends::plotType,
                               &HXStatDatasetAndFriends::setPlotType);
