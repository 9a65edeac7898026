#pragma once
// One of the ten dataset entries: a dataset and its companions (the grid's logical editor, the
// one-variable plot settings, the scatter plot's state), each of which refers to this entry's
// own dataset object, and the chosen plot type.

#include <string>

#include "Platform/Foundation/NSObject.h"

class HXStatDataset;
class HXStatDatasetBivarPlotState;
class HXStatDatasetChangeTracker;
class HXStatDatasetLogicalEditor;
class HXStatDatasetUnivarPlotSettings;

// Posted with the entry as object when its plot type changes.
inline constexpr const char* HXStatPlotTypeDidChangeNotification = "HXStatPlotTypeDidChangeNotification";

class HXStatDatasetAndFriends : public NSObject {
  NS_CLASS(HXStatDatasetAndFriends, NSObject)
 public:
  // An empty dataset with new companions and the histogram plot type.
  Ref<HXStatDatasetAndFriends> init();
  // Each companion decoded from the coder when it holds it, else made for the dataset; then the
  // plot type. With no coder every companion is new.
  void setupWithCoderDataset(NSCoder* coder, const Ref<HXStatDataset>& dataset);

  Ref<HXStatDataset> dataset() const { return dataset_; }
  // Also binds the companions to the new dataset.
  void setDataset(const Ref<HXStatDataset>& dataset);
  Ref<HXStatDatasetLogicalEditor> logicalEditor() const { return logicalEditor_; }
  void setLogicalEditor(const Ref<HXStatDatasetLogicalEditor>& editor) { logicalEditor_ = editor; }
  Ref<HXStatDatasetUnivarPlotSettings> univarPlotSettings() const { return univarPlotSettings_; }
  void setUnivarPlotSettings(const Ref<HXStatDatasetUnivarPlotSettings>& settings) { univarPlotSettings_ = settings; }
  Ref<HXStatDatasetBivarPlotState> bivarPlotState() const { return bivarPlotState_; }
  void setBivarPlotState(const Ref<HXStatDatasetBivarPlotState>& state) { bivarPlotState_ = state; }
  Ref<HXStatDatasetChangeTracker> changeTracker() const;

  NSInteger plotType() const { return plotType_; }
  // Posts HXStatPlotTypeDidChangeNotification when the value changes; an equal value does nothing.
  void setPlotType(NSInteger type);

  // Purges the dataset's empty cells and columns and drops the companions' caches.
  void clearCache();
  // Removes every column, puts the focus on the first data cell and resets both plot settings.
  void clearAllData();
  // The message the plots show when they have nothing to draw; the index is the entry's among the ten.
  std::string unableToPlotExplanationWithDatasetIndex(NSInteger index) const;

  // A copy of the dataset and of each companion, all bound to the copied dataset.
  void copyIvarsFromHXStatDatasetAndFriends(const HXStatDatasetAndFriends& other);
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  void bindCompanionsToDataset();

  Ref<HXStatDataset> dataset_;
  Ref<HXStatDatasetLogicalEditor> logicalEditor_;
  Ref<HXStatDatasetUnivarPlotSettings> univarPlotSettings_;
  Ref<HXStatDatasetBivarPlotState> bivarPlotState_;
  NSInteger plotType_ = 0;
};
