/*
 * Keeps the dataset entries in one list with two indexes into it, one for editing and one for
 * plotting, and derives from them what the one-variable plots draw. Building from a dataset list
 * and decoding both finish in makeUsable, which repairs the list and the indexes. An edit works on
 * a copy taken by editDatasetAtIndex, and the list sees it only after saveDatasetEdit. The plot
 * getters go from the plot index to the entry, then to its plot settings, then to the column.
 * Saving or changing an index leaves the two plot caches alone, so clearCache has to run before
 * the next plot reads them.
 */
#include "Classes/statistics/HXStatModel.h"

#include "Classes/statistics/HXPlotMetadata.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"

namespace {
const char* const kFriendsKey = "friendsArray";
const char* const kEditingIndexKey = "iDatasetForEditing";
const char* const kPlotIndexKey = "iDatasetForPlot";
const char* const kEditingCopyKey = "editingDataset";

// The first archive version whose statistics are held by the model rather than by a list of
// one-column datasets.
constexpr double kFirstVersionWithStatModel = 5.81;

Ref<HXStatDatasetAndFriends> newEntry() { return alloc<HXStatDatasetAndFriends>()->init(); }
}  // namespace

Ref<HXStatModel> HXStatModel::init() {
  super::init();
  return self<HXStatModel>();
}

Ref<HXStatModel> HXStatModel::initWithDatasetArrayIDataset(const Ref<NSArray>& datasets, NSInteger iDataset) {
  init();
  friendsArray_ = NSMutableArray::array();
  if (datasets) {
    for (const auto& item : *datasets) {
      auto dataset = cast<HXStatDataset>(item);
      // An item of another kind still takes a slot, so the datasets after it keep their positions
      // and iDataset still names the same one.
      if (!dataset) dataset = alloc<HXStatDataset>()->init();
      auto entry = newEntry();
      entry->setDataset(dataset);
      entry->setupWithCoderDataset(nullptr, dataset);
      friendsArray_->addObject(entry);
    }
  }
  // The index is stored unchecked and judged by makeUsable after the list is filled up. With 3
  // datasets, index 7 stays and names a fresh entry, while index 11 becomes 0; with 12 datasets,
  // 11 stays.
  iDatasetForEditing_ = iDatasetForPlot_ = iDataset;
  makeUsable();
  return self<HXStatModel>();
}

bool HXStatModel::mapOldClassNamesForArchiveVersion(NSKeyedUnarchiver& unarchiver, double archiveVersion) {
  // Version 5.81 itself is not mapped, but 5.8 is. The negated comparison also sends a NaN version
  // down the unmapped path, which a plain >= test would not.
  if (!(archiveVersion < kFirstVersionWithStatModel)) return false;
  // Has to be set before the datasets are decoded, since the unarchiver picks the class while it
  // reads each object.
  unarchiver.setClassForClassName(HXUnivarStatDataset::staticClassName(), HXStatDataset::staticClassName());
  return true;
}

Ref<HXStatModel> HXStatModel::modelWithOldDatasetArrayIDataset(const Ref<NSArray>& datasets, NSInteger iDataset) {
  // The converted list is a new array, so the caller's array is left as it was. Items that are not
  // old datasets pass through unchanged, and initWithDatasetArrayIDataset decides what becomes of
  // them.
  auto converted = NSMutableArray::array();
  if (datasets) {
    for (const auto& item : *datasets) {
      if (auto old = cast<HXUnivarStatDataset>(item)) {
        converted->addObject(alloc<HXStatDataset>()->initWithUnivarStatDataset(old));
      } else {
        converted->addObject(item);
      }
    }
  }
  return alloc<HXStatModel>()->initWithDatasetArrayIDataset(converted, iDataset);
}

std::set<std::string> HXStatModel::archivedClassNames() {
  // HXUnivarStatDataset is listed because the class mapping for old archives makes their datasets
  // decode as that class.
  return {"HXStatModel",
          "HXStatDatasetAndFriends",
          "HXStatDataset",
          "HXStatDatasetDataColumn",
          "HXStatDatasetLogicalEditor",
          "HXStatDatasetFocusState",
          "HXStatDatasetUnivarPlotSettings",
          "HXStatDatasetBivarPlotState",
          "HXRegressionSettingsModel",
          "HXHistogramBinSettings",
          "HXUnivarStatDataset",
          "NSIndexPath",
          "NSValue"};
}

Ref<NSMutableArray> HXStatModel::friendsArray() {
  // Callers receive the model's own array, so whatever they change in it changes the model.
  if (!friendsArray_) friendsArray_ = newDatasetsArray();
  return friendsArray_;
}

Ref<NSMutableArray> HXStatModel::newDatasetsArray() {
  auto entries = NSMutableArray::arrayWithCapacity(kDatasetCount);
  for (NSUInteger i = 0; i < kDatasetCount; ++i) entries->addObject(newEntry());
  return entries;
}

Ref<HXStatDatasetAndFriends> HXStatModel::datasetAndFriendsAtIndex(NSInteger index) {
  auto entries = friendsArray();
  if (index < 0 || static_cast<NSUInteger>(index) >= entries->count()) return nullptr;
  // This is the list's own entry, not a copy; edits that may be cancelled belong on the copy made
  // by editDatasetAtIndex.
  return entries->objectAtIndex<HXStatDatasetAndFriends>(static_cast<NSUInteger>(index));
}

void HXStatModel::makeUsable() {
  auto entries = friendsArray();
  for (NSUInteger i = 0; i < entries->count(); ++i) {
    // The entry is replaced in its slot rather than removed, so the others keep the index by which
    // they are known.
    if (!entries->objectAtIndex<HXStatDatasetAndFriends>(i)) entries->replaceObjectAtIndexWithObject(i, newEntry());
  }
  while (entries->count() < kDatasetCount) entries->addObject(newEntry());
  // Counted after the fill, so the indexes are checked against the final length. Lists longer than
  // ten are kept whole.
  const auto count = static_cast<NSInteger>(entries->count());
  if (iDatasetForEditing_ < 0 || iDatasetForEditing_ >= count) iDatasetForEditing_ = 0;
  if (iDatasetForPlot_ < 0 || iDatasetForPlot_ >= count) iDatasetForPlot_ = 0;
}

void HXStatModel::editDatasetAtIndex(NSInteger index) {
  iDatasetForEditing_ = iDatasetForPlot_ = index;
  auto entry = datasetAndFriendsAtIndex(index);
  // An index that names no entry leaves no editing copy, and saveDatasetEdit then does nothing.
  editingDatasetAndFriends_ = entry ? cast<HXStatDatasetAndFriends>(entry->copy()) : nullptr;
}

void HXStatModel::saveDatasetEdit() {
  // The copy goes wherever the editing index points now, so changing that index between edit and
  // save changes which entry is replaced.
  if (!editingDatasetAndFriends_ || !datasetAndFriendsAtIndex(iDatasetForEditing_)) return;
  editingDatasetAndFriends_->clearCache();
  // From here the list and the editing copy are one object, until editDatasetAtIndex takes a new
  // copy.
  friendsArray()->replaceObjectAtIndexWithObject(static_cast<NSUInteger>(iDatasetForEditing_),
                                                 editingDatasetAndFriends_);
}

Ref<HXStatDatasetAndFriends> HXStatModel::datasetAndFriendsForCurrentPlot() {
  return datasetAndFriendsAtIndex(iDatasetForPlot_);
}

Ref<HXStatDataset> HXStatModel::datasetForCurrentPlot() {
  auto entry = datasetAndFriendsForCurrentPlot();
  return entry ? entry->dataset() : nullptr;
}

Ref<HXStatDatasetDataColumn> HXStatModel::dataColumnForUnivarPlot() {
  auto entry = datasetAndFriendsForCurrentPlot();
  return entry && entry->univarPlotSettings() ? entry->univarPlotSettings()->dataColumn() : nullptr;
}

Ref<HXHistogramBinSettings> HXStatModel::binSettingsForHistogram() {
  auto column = dataColumnForUnivarPlot();
  return column ? column->histogramBinSettings() : nullptr;
}

Ref<HXSortedNumberList> HXStatModel::numberListForUnivarPlot() {
  if (cacheSortedNumberList_) return cacheSortedNumberList_;
  auto column = dataColumnForUnivarPlot();
  if (!column) return nullptr;
  // Only a real list is cached; while the column is missing, each call looks for it again.
  cacheSortedNumberList_ = alloc<HXSortedNumberList>()->initWithDataColumn(column);
  return cacheSortedNumberList_;
}

Ref<HXPlotMetadata> HXStatModel::plotMetadataForUnivarPlot() {
  if (cachePlotMetadata_) return cachePlotMetadata_;
  // Cached before it is filled, even if no dataset or column is found. Labels that could not be
  // set then stay unset until clearCache.
  cachePlotMetadata_ = alloc<HXPlotMetadata>();
  if (auto dataset = datasetForCurrentPlot()) cachePlotMetadata_->setPlotTitle(dataset->title());
  if (auto column = dataColumnForUnivarPlot()) {
    // The chain needs no null checks: a column was found, so the entry and its settings exist.
    const NSInteger index = datasetAndFriendsForCurrentPlot()->univarPlotSettings()->iDataColumnForUnivarPlots();
    cachePlotMetadata_->setXAxisLabel(
        column->columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(index, true));
  }
  return cachePlotMetadata_;
}

void HXStatModel::clearCache() {
  cacheSortedNumberList_ = nullptr;
  cachePlotMetadata_ = nullptr;
}

void HXStatModel::encodeWithCoder(NSCoder& coder) const {
  // A model whose list was never used writes a null list here; decoding then leaves the list unset
  // and makeUsable builds ten fresh entries. The plot caches are not archived.
  coder.encodeObjectForKey(friendsArray_, kFriendsKey);
  coder.encodeIntegerForKey(iDatasetForEditing_, kEditingIndexKey);
  coder.encodeIntegerForKey(iDatasetForPlot_, kPlotIndexKey);
  if (editingDatasetAndFriends_) coder.encodeObjectForKey(editingDatasetAndFriends_, kEditingCopyKey);
}

Ref<NSObject> HXStatModel::initWithCoder(NSCoder& coder) {
  init();
  if (auto entries = coder.decodeObjectOfClassForKey<NSArray>(kFriendsKey)) {
    // Copied into a mutable array because entries are later replaced and added in place.
    friendsArray_ = NSMutableArray::arrayWithArray(entries);
  }
  iDatasetForEditing_ = coder.decodeIntegerForKey(kEditingIndexKey);
  iDatasetForPlot_ = coder.decodeIntegerForKey(kPlotIndexKey);
  editingDatasetAndFriends_ = coder.decodeObjectOfClassForKey<HXStatDatasetAndFriends>(kEditingCopyKey);
  makeUsable();
  return self<HXStatModel>();
}

NS_REGISTER_CLASS(HXStatModel);
NS_REGISTER_PROPERTY_ACCESSORS(HXStatModel, iDatasetForPlot, &HXStatModel::iDatasetForPlot,
                               &HXStatModel::setIDatasetForPlot);
