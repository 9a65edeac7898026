#pragma once
// All statistics data: the ten dataset entries, the copy of one entry that the data-entry screen
// edits, which entry is plotted, and the one-variable plots' caches. The application model owns
// one and archives it whole.

#include <set>
#include <string>

#include "Platform/Foundation/NSObject.h"

class HXStatDataset;
class HXStatDatasetAndFriends;
class HXStatDatasetDataColumn;
class HXHistogramBinSettings;
class HXPlotMetadata;
class HXSortedNumberList;
class NSArray;
class NSKeyedUnarchiver;
class NSMutableArray;

class HXStatModel : public NSObject {
  NS_CLASS(HXStatModel, NSObject)
 public:
  // The screens show entries 0 to 9, so a model always has at least this many.
  static constexpr NSUInteger kDatasetCount = 10;

  // A fresh model: its ten entries are made on first use.
  Ref<HXStatModel> init();
  // A model with one entry per dataset (anything else in the list gives an empty dataset), filled
  // up to ten with fresh entries; both indexes become the index, or 0 when it names no entry.
  Ref<HXStatModel> initWithDatasetArrayIDataset(const Ref<NSArray>& datasets, NSInteger iDataset);

  // --- Old archives ---
  // Archives written before version 5.81 name the old one-column dataset "HXStatDataset"; this
  // makes the unarchiver read them as HXUnivarStatDataset. Answers whether the mapping was set.
  static bool mapOldClassNamesForArchiveVersion(NSKeyedUnarchiver& unarchiver, double archiveVersion);
  // The model of an old archive's dataset list ("datasetArray") and index ("iDataset"): every old
  // one-column dataset is converted in place first.
  static Ref<HXStatModel> modelWithOldDatasetArrayIDataset(const Ref<NSArray>& datasets, NSInteger iDataset);
  // The statistics classes of an archive and the platform boxes they write (index paths, ranges),
  // for an unarchiver's allow-list; the cells' own classes are the expression engine's.
  static std::set<std::string> archivedClassNames();

  // --- Entries ---
  Ref<NSMutableArray> friendsArray();
  static Ref<NSMutableArray> newDatasetsArray();
  Ref<HXStatDatasetAndFriends> datasetAndFriendsAtIndex(NSInteger index);

  NSInteger iDatasetForEditing() const { return iDatasetForEditing_; }
  void setIDatasetForEditing(NSInteger index) { iDatasetForEditing_ = index; }
  NSInteger iDatasetForPlot() const { return iDatasetForPlot_; }
  void setIDatasetForPlot(NSInteger index) { iDatasetForPlot_ = index; }
  Ref<HXStatDatasetAndFriends> editingDatasetAndFriends() const { return editingDatasetAndFriends_; }
  void setEditingDatasetAndFriends(const Ref<HXStatDatasetAndFriends>& entry) { editingDatasetAndFriends_ = entry; }

  // --- Editing ---
  // Makes a copy of entry i the editing copy; entry i also becomes the plotted one.
  void editDatasetAtIndex(NSInteger index);
  // Purges the editing copy and puts that very object in the list at the editing index.
  void saveDatasetEdit();
  // Leaves the editing copy uncommitted.
  void cancelDatasetEdit() {}

  // --- Plotting ---
  Ref<HXStatDatasetAndFriends> datasetAndFriendsForCurrentPlot();
  Ref<HXStatDataset> datasetForCurrentPlot();
  Ref<HXStatDatasetDataColumn> dataColumnForUnivarPlot();
  Ref<HXHistogramBinSettings> binSettingsForHistogram();
  // The plotted column's sorted numbers, made and cached on first use; nil (nothing cached) while
  // the plotted column does not exist.
  Ref<HXSortedNumberList> numberListForUnivarPlot();
  // The plotted dataset's title and the column's name ("Column B" for an unnamed one), cached.
  Ref<HXPlotMetadata> plotMetadataForUnivarPlot();
  Ref<HXSortedNumberList> cacheSortedNumberListForUnivarPlot() const { return cacheSortedNumberList_; }
  void setCacheSortedNumberListForUnivarPlot(const Ref<HXSortedNumberList>& list) { cacheSortedNumberList_ = list; }
  Ref<HXPlotMetadata> cachePlotMetadataForUnivarPlot() const { return cachePlotMetadata_; }
  void setCachePlotMetadataForUnivarPlot(const Ref<HXPlotMetadata>& metadata) { cachePlotMetadata_ = metadata; }
  // Drops both caches; the one-variable plots do so before every drawing.
  void clearCache();

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  // At least ten entries, and indexes that name one of them.
  void makeUsable();

  Ref<NSMutableArray> friendsArray_;
  NSInteger iDatasetForEditing_ = 0;
  NSInteger iDatasetForPlot_ = 0;
  Ref<HXStatDatasetAndFriends> editingDatasetAndFriends_;
  Ref<HXSortedNumberList> cacheSortedNumberList_;
  Ref<HXPlotMetadata> cachePlotMetadata_;
};
