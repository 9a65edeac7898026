#pragma once
// The editing state of one dataset, independent of any view: which cell has the focus and where
// the cursor is in it, how far the grid has grown, and what the last key changed. Every dataset
// entry owns one, archived with it. This file holds the state, its copy and its archive; the
// key handling and the grid size are added with the grid editor.

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class HXStatDataset;
class HXStatDatasetLogicalEditor;
class NSIndexPath;

// The focused grid position (section the column, item the row) and the cursor range in its cell.
class HXStatDatasetFocusState : public NSObject {
  NS_CLASS(HXStatDatasetFocusState, NSObject)
 public:
  // Row 1 of column 0 (the first data cell), range (0, 0), no editor.
  Ref<HXStatDatasetFocusState> init();
  Ref<HXStatDatasetFocusState> initWithLogicalEditorIndexPathRange(const Weak<HXStatDatasetLogicalEditor>& editor,
                                                                   const Ref<NSIndexPath>& indexPath, NSRange range);

  Ref<NSIndexPath> indexPath() const { return indexPath_; }
  void setIndexPath(const Ref<NSIndexPath>& indexPath);
  NSRange range() const { return range_; }
  void setRange(NSRange range) { range_ = range; }
  Ref<HXStatDatasetLogicalEditor> logicalEditor() const { return logicalEditor_.lock(); }
  void setLogicalEditor(const Weak<HXStatDatasetLogicalEditor>& editor) { logicalEditor_ = editor; }
  NSInteger iColumn() const;

  void moveCursorToTopLeft();

  void copyIvarsFrom(const HXStatDatasetFocusState& other);
  // The position and range; the editor is set by whoever copies it.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSIndexPath> indexPath_;
  NSRange range_;
  Weak<HXStatDatasetLogicalEditor> logicalEditor_;
};

// What kind of change the keys made since the grid last caught up. Never archived.
class HXStatDatasetChangeTracker : public NSObject {
  NS_CLASS(HXStatDatasetChangeTracker, NSObject)
 public:
  enum ChangeType : NSInteger { kNoChange = 0, kTokensRemoved = 1, kTokensInserted = 2 };

  Ref<HXStatDatasetChangeTracker> initWithLogicalEditor(const Weak<HXStatDatasetLogicalEditor>& editor);
  // Takes a copy of the editor's focus, clears the reload flag and the change type.
  void reset();
  // Only the largest change since the last reset counts.
  void noteChangeOfActiveCellWithType(NSInteger type);

  Ref<HXStatDatasetFocusState> priorFocusState() const { return priorFocusState_; }
  bool completeReloadNeeded() const { return completeReloadNeeded_; }
  void setCompleteReloadNeeded(bool needed) { completeReloadNeeded_ = needed; }
  NSInteger changeTypeOfActiveCell() const { return changeTypeOfActiveCell_; }

 private:
  Weak<HXStatDatasetLogicalEditor> logicalEditor_;
  Ref<HXStatDatasetFocusState> priorFocusState_;
  bool completeReloadNeeded_ = false;
  NSInteger changeTypeOfActiveCell_ = kNoChange;
};

class HXStatDatasetLogicalEditor : public NSObject {
  NS_CLASS(HXStatDatasetLogicalEditor, NSObject)
 public:
  // Edits that dataset (held weakly: the entry owns it), with a default focus and a fresh tracker.
  Ref<HXStatDatasetLogicalEditor> initWithDataset(const Ref<HXStatDataset>& dataset);

  Ref<HXStatDataset> dataset() const { return dataset_.lock(); }
  void setDataset(const Ref<HXStatDataset>& dataset) { dataset_ = dataset; }
  Ref<HXStatDatasetFocusState> focusState() const { return focusState_; }
  Ref<HXStatDatasetChangeTracker> changeTracker() const { return changeTracker_; }
  NSInteger cacheDisplayRows() const { return cacheDisplayRows_; }
  NSInteger cacheDisplayColumns() const { return cacheDisplayColumns_; }
  // Lets the grid size follow the data again.
  void clearCache() { cacheDisplayRows_ = cacheDisplayColumns_ = 0; }

  // A copy of the focus tied to the new editor and a new tracker; no dataset, empty size caches.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  std::string description() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  void createFocusState();
  void createChangeTracker();

  Weak<HXStatDataset> dataset_;
  Ref<HXStatDatasetFocusState> focusState_;
  NSInteger cacheDisplayRows_ = 0;
  NSInteger cacheDisplayColumns_ = 0;
  Ref<HXStatDatasetChangeTracker> changeTracker_;
};
