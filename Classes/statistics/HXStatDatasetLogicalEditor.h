#pragma once
// The editing state of one dataset, independent of any view: which cell has the focus and where
// the cursor is in it, what a key does to the dataset, how far the grid must extend, and what kind
// of change the last key made, so that the grid can choose between redrawing one cell and
// reloading everything. Every dataset entry owns one, archived with it.

#include <memory>
#include <string>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class ExpressionWithTokenArray;
class HXStatDataset;
class HXStatDatasetLogicalEditor;
class NSIndexPath;
class QVInputProtocol;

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
  NSInteger iRow() const;

  void moveCursorToTopLeft();

  // The focus as edits use it: the position limited to the grid, the range cut to the cell's
  // cursor positions (none for a cell that does not exist).
  Ref<HXStatDatasetFocusState> actualFocusState() const;
  // The cell at the position, made with any missing columns and cells; or only the existing one.
  Ref<ExpressionWithTokenArray> datumFromDataset() const;
  Ref<ExpressionWithTokenArray> existingDatumFromDataset() const;

  // The arrow keys; each answers whether it acted (only the left arrow in column 0 does not).
  bool cursorRight();
  bool cursorLeft();
  bool cursorUp();
  bool cursorDown();
  // The cursor at the end of the actual cell.
  void moveCursorToEndOfField();
  // 2 when the positions differ, else 1 when the ranges differ, else 0.
  NSInteger differenceFromFocusState(const Ref<HXStatDatasetFocusState>& other) const;

  void copyIvarsFrom(const HXStatDatasetFocusState& other);
  // The position and range; the editor is set by whoever copies it.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  std::string description() const override;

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
  // What the grid must do after a key.
  enum ReloadType : NSInteger {
    kReloadEverything = 0,
    kFocusedCellGrew = 1,
    kFocusedCellChanged = 2,
    kReloadNothing = 4,
  };

  Ref<HXStatDatasetChangeTracker> initWithLogicalEditor(const Weak<HXStatDatasetLogicalEditor>& editor);
  // Takes a copy of the editor's focus, clears the reload flag and the change type.
  void reset();
  // Only the largest change since the last reset counts.
  void noteChangeOfActiveCellWithType(NSInteger type);

  Ref<HXStatDatasetFocusState> priorFocusState() const { return priorFocusState_; }
  bool completeReloadNeeded() const { return completeReloadNeeded_; }
  void setCompleteReloadNeeded(bool needed) { completeReloadNeeded_ = needed; }
  NSInteger changeTypeOfActiveCell() const { return changeTypeOfActiveCell_; }
  // Everything after a complete-reload request or a move to another cell; the focused cell after
  // tokens were inserted (it may need a wider column), or after tokens were removed or the cursor
  // moved in it; otherwise nothing.
  NSInteger reloadType() const;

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

  // The grid shows at least this much: a screenful.
  static NSInteger minRowsForDevice();
  static NSInteger minColumnsForDevice();
  NSInteger minRows() const { return minRowsForDevice(); }
  NSInteger minColumns() const { return minColumnsForDevice(); }
  // The grid's size: 20 rows below the longest column and an empty column at its right, two rows
  // below the focus and a column right of it, a screenful, and never less than handed out since
  // the last clearCache.
  NSInteger displayRows();
  NSInteger displayColumns();
  // An archived focus that lies far outside the grid the data make goes back to the first data
  // cell, so that a damaged archive cannot make the grid grow without bound.
  void resetFocusOutsideGrid();

  // The existing cell at the focus, or nil.
  Ref<ExpressionWithTokenArray> editingObject() const;
  // A key's text or tokens inserted at the cell's cursor (the cell made when missing).
  void keyPressedWithObject(const Ref<NSObject>& object);
  // The token left of the cursor; at the start of a cell the focus moves left instead. Answers
  // whether something was deleted.
  bool qvDeleteBackward();
  // Empties the focused cell when it exists.
  void clearEntry();
  // The focus range becomes the cell's cursor, or the cell's cursor the focus range.
  void readCursorLocation();
  void readCursorLocationFromInputProtocolObject(const std::shared_ptr<QVInputProtocol>& object);
  void writeCursorLocation();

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
  void noteChange(NSInteger type);

  Weak<HXStatDataset> dataset_;
  Ref<HXStatDatasetFocusState> focusState_;
  NSInteger cacheDisplayRows_ = 0;
  NSInteger cacheDisplayColumns_ = 0;
  Ref<HXStatDatasetChangeTracker> changeTracker_;
};
