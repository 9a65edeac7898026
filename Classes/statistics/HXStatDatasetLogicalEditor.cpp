/*
 * Keeps the focused cell and cursor range of a dataset's grid, applies keys to that cell and tells
 * how much of the grid must be redrawn. The editor owns a focus state and a change tracker, and
 * both point back to it weakly. Typed tokens go to the cell at the focus, the cell moves its own
 * cursor, and the focus range is then read back from the cell. The tracker compares the current
 * focus with a copy taken at its last reset, so the focus must exist before the tracker is made.
 */
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"

#include <algorithm>
#include <limits>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSValue.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

namespace {
// Archive keys: data written under one text can only be found again under the same text.
const char* const kIndexPathKey = "indexPath";
const char* const kFocusRangeKey = "focusRange";
const char* const kDatasetKey = "dataset";
const char* const kFocusStateKey = "focusState";

Ref<NSIndexPath> topLeftDataCell() { return hxStatIndexPathForRowColumn(1, 0); }

// The range cut to a cell of n cursor positions. Computed so that no location or length can wrap.
NSRange rangeCutToCount(NSRange range, NSUInteger n) {
  // Cutting the location first keeps n - location from wrapping below zero. With n = 7, (5, 4)
  // becomes (5, 2) and (9, 3) becomes (7, 0).
  const NSUInteger location = std::min(range.location, n);
  return NSMakeRange(location, std::min(range.length, n - location));
}

// A missing cell or a negative count gives 0; casting a negative count to unsigned would give a
// huge one.
NSUInteger cursorCount(const Ref<ExpressionWithTokenArray>& cell) {
  return cell ? static_cast<NSUInteger>(std::max<NSInteger>(0, cell->countForCursor())) : 0;
}
}  // namespace

// --- Focus state ---

Ref<HXStatDatasetFocusState> HXStatDatasetFocusState::init() {
  return initWithLogicalEditorIndexPathRange({}, topLeftDataCell(), NSMakeRange(0, 0));
}

Ref<HXStatDatasetFocusState> HXStatDatasetFocusState::initWithLogicalEditorIndexPathRange(
    const Weak<HXStatDatasetLogicalEditor>& editor, const Ref<NSIndexPath>& indexPath, NSRange range) {
  super::init();
  logicalEditor_ = editor;
  // The setter replaces a null or negative path. The range is stored as given and is cut only in
  // actualFocusState().
  setIndexPath(indexPath);
  range_ = range;
  return self<HXStatDatasetFocusState>();
}

void HXStatDatasetFocusState::setIndexPath(const Ref<NSIndexPath>& indexPath) {
  // A position before the grid's first row or column names no cell: the focus goes to the start.
  const bool valid = indexPath && hxStatRow(indexPath) >= 0 && hxStatColumn(indexPath) >= 0;
  indexPath_ = valid ? indexPath : topLeftDataCell();
}

NSInteger HXStatDatasetFocusState::iColumn() const { return hxStatColumn(indexPath_); }
NSInteger HXStatDatasetFocusState::iRow() const { return hxStatRow(indexPath_); }

void HXStatDatasetFocusState::moveCursorToTopLeft() {
  indexPath_ = topLeftDataCell();
  range_ = NSMakeRange(0, 0);
}

// The position is limited first, because the range must be cut to the cell at the limited
// position. Without an editor the position stays as it is, no cell is found and the range becomes
// (0, 0).
Ref<HXStatDatasetFocusState> HXStatDatasetFocusState::actualFocusState() const {
  auto editor = logicalEditor();
  NSInteger row = iRow(), column = iColumn();
  if (editor) {
    // Indexes start at 0, so the last one is the size minus one. Asking for the sizes also updates
    // the editor's size caches.
    column = std::min(column, editor->displayColumns() - 1);
    row = std::min(row, editor->displayRows() - 1);
  }
  auto state = alloc<HXStatDatasetFocusState>()->initWithLogicalEditorIndexPathRange(
      logicalEditor_, hxStatIndexPathForRowColumn(row, column), range_);
  state->range_ = rangeCutToCount(range_, cursorCount(state->existingDatumFromDataset()));
  return state;
}

Ref<ExpressionWithTokenArray> HXStatDatasetFocusState::datumFromDataset() const {
  auto editor = logicalEditor();
  auto dataset = editor ? editor->dataset() : nullptr;
  return dataset ? dataset->datumAtIndexPath(indexPath_) : nullptr;
}

Ref<ExpressionWithTokenArray> HXStatDatasetFocusState::existingDatumFromDataset() const {
  auto editor = logicalEditor();
  auto dataset = editor ? editor->dataset() : nullptr;
  return dataset ? dataset->existingDatumAtIndexPath(indexPath_) : nullptr;
}

// Inside a cell both the cell's own cursor and the range move, (2, 0) becoming (3, 0). When there
// is no cell, or its cursor cannot move, the focus goes to the start of the next column in the
// same row.
bool HXStatDatasetFocusState::cursorRight() {
  auto actual = actualFocusState();
  auto cell = actual->existingDatumFromDataset();
  if (cell && cell->moveCursor(1)) {
    indexPath_ = actual->indexPath_;
    range_ = NSMakeRange(NSMaxRange(actual->range_) + 1, 0);
  } else {
    indexPath_ = hxStatIndexPathForRowColumn(actual->iRow(), actual->iColumn() + 1);
    range_ = NSMakeRange(0, 0);
  }
  return true;
}

// Inside a cell only the focus range moves; the cell's own cursor follows when
// writeCursorLocation() is called. At location 0 the focus goes to the end of the cell on the
// left, from column 3 to column 2 of the same row.
bool HXStatDatasetFocusState::cursorLeft() {
  auto actual = actualFocusState();
  if (actual->range_.location > 0) {
    indexPath_ = actual->indexPath_;
    range_ = NSMakeRange(actual->range_.location - 1, 0);
    return true;
  }
  if (actual->iColumn() <= 0) return false;
  // The new position must be set first, since moveCursorToEndOfField() works on the current one.
  indexPath_ = hxStatIndexPathForRowColumn(actual->iRow(), actual->iColumn() - 1);
  moveCursorToEndOfField();
  return true;
}

// The range is kept from the old cell and may be too long for the new one until actualFocusState()
// cuts it.
bool HXStatDatasetFocusState::cursorUp() {
  auto actual = actualFocusState();
  // Row 0 holds the column's name; there is nothing above it.
  indexPath_ = hxStatIndexPathForRowColumn(std::max<NSInteger>(0, actual->iRow() - 1), actual->iColumn());
  return true;
}

// No lower limit is needed: displayRows() counts the focus row plus 3, so moving the editor's
// focus to row 30 makes the grid at least 33 rows.
bool HXStatDatasetFocusState::cursorDown() {
  auto actual = actualFocusState();
  indexPath_ = hxStatIndexPathForRowColumn(actual->iRow() + 1, actual->iColumn());
  return true;
}

void HXStatDatasetFocusState::moveCursorToEndOfField() {
  auto actual = actualFocusState();
  auto cell = actual->existingDatumFromDataset();
  indexPath_ = actual->indexPath_;
  if (!cell) {
    range_ = NSMakeRange(0, 0);
    return;
  }
  // The largest position stands for the end; where the cell's cursor came to rest is read back
  // below.
  cell->moveCursorTo(std::numeric_limits<int32_t>::max());
  // The cursor position, not the array index, so that a cell holding a token the cursor skips
  // still gets a range every other operation reads the same way.
  range_ = NSMakeRange(static_cast<NSUInteger>(std::max<int32_t>(0, cell->cursorPosition())), 0);
}

// A null state, or a missing path on either side, counts as another position.
NSInteger HXStatDatasetFocusState::differenceFromFocusState(const Ref<HXStatDatasetFocusState>& other) const {
  if (!other) return 2;
  const bool samePath = indexPath_ && other->indexPath_ && indexPath_->isEqual(other->indexPath_.get());
  if (!samePath) return 2;
  return range_ == other->range_ ? 0 : 1;
}

std::string HXStatDatasetFocusState::description() const {
  // The object is const here, so the cast is needed to hand it on as non-const. The column is
  // printed before the row.
  auto me = std::const_pointer_cast<HXStatDatasetFocusState>(self<HXStatDatasetFocusState>());
  return QVObjectNamer::sharedNamer()->nameForObject(me) + " indexPath: " + std::to_string(iColumn()) + " " +
         std::to_string(iRow()) + " range: " + std::to_string(range_.location) + " " + std::to_string(range_.length);
}

void HXStatDatasetFocusState::copyIvarsFrom(const HXStatDatasetFocusState& other) {
  indexPath_ = other.indexPath_;
  range_ = other.range_;
}

// The copy has no editor. Until setLogicalEditor() is called it finds no cell, and its
// actualFocusState() has the range (0, 0).
Ref<NSObject> HXStatDatasetFocusState::copy() const {
  auto state = alloc<HXStatDatasetFocusState>()->init();
  state->copyIvarsFrom(*this);
  return state;
}

void HXStatDatasetFocusState::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(indexPath_, kIndexPathKey);
  coder.encodeObjectForKey(NSValue::valueWithRange(range_), kFocusRangeKey);
}

// A missing or negative path falls back to the first data cell, and a value that holds no range
// becomes (0, 0). Large rows and columns are accepted here; the editor's resetFocusOutsideGrid()
// deals with them.
Ref<NSObject> HXStatDatasetFocusState::initWithCoder(NSCoder& coder) {
  init();
  setIndexPath(coder.decodeObjectOfClassForKey<NSIndexPath>(kIndexPathKey));
  auto range = coder.decodeObjectOfClassForKey<NSValue>(kFocusRangeKey);
  range_ = range && range->holds<NSRange>() ? range->rangeValue() : NSMakeRange(0, 0);
  return self<HXStatDatasetFocusState>();
}

NS_REGISTER_CLASS(HXStatDatasetFocusState);

// --- Change tracker ---

Ref<HXStatDatasetChangeTracker> HXStatDatasetChangeTracker::initWithLogicalEditor(
    const Weak<HXStatDatasetLogicalEditor>& editor) {
  super::init();
  logicalEditor_ = editor;
  reset();
  return self<HXStatDatasetChangeTracker>();
}

void HXStatDatasetChangeTracker::reset() {
  auto editor = logicalEditor_.lock();
  auto focus = editor ? editor->focusState() : nullptr;
  // A copy is needed because the editor changes its focus object in place; compared with itself,
  // it would never show a difference.
  priorFocusState_ = focus ? cast<HXStatDatasetFocusState>(focus->copy()) : nullptr;
  completeReloadNeeded_ = false;
  changeTypeOfActiveCell_ = kNoChange;
}

// An insertion (2) followed by a removal (1) stays an insertion.
void HXStatDatasetChangeTracker::noteChangeOfActiveCellWithType(NSInteger type) {
  if (type > changeTypeOfActiveCell_) changeTypeOfActiveCell_ = type;
}

// The order of the tests is the priority. A move to another cell outranks an edit, and an
// insertion outranks the cursor move that comes with it, so typing gives kFocusedCellGrew although
// the range differs too. Nothing is cleared here; reset() starts the next round.
NSInteger HXStatDatasetChangeTracker::reloadType() const {
  if (completeReloadNeeded_) return kReloadEverything;
  auto editor = logicalEditor_.lock();
  auto focus = editor ? editor->focusState() : nullptr;
  const NSInteger difference = focus ? focus->differenceFromFocusState(priorFocusState_) : 0;
  if (difference == 2) return kReloadEverything;
  if (changeTypeOfActiveCell_ == kTokensInserted) return kFocusedCellGrew;
  if (changeTypeOfActiveCell_ == kTokensRemoved || difference == 1) return kFocusedCellChanged;
  return kReloadNothing;
}

// --- Logical editor ---

Ref<HXStatDatasetLogicalEditor> HXStatDatasetLogicalEditor::initWithDataset(const Ref<HXStatDataset>& dataset) {
  super::init();
  dataset_ = dataset;
  createFocusState();
  createChangeTracker();
  return self<HXStatDatasetLogicalEditor>();
}

// Row 0 is the header, so 31 rows leave 30 for data and 21 leave 20.
NSInteger HXStatDatasetLogicalEditor::minRowsForDevice() { return UIDevice_QVAdditions::qvIsPad() ? 31 : 21; }
NSInteger HXStatDatasetLogicalEditor::minColumnsForDevice() { return UIDevice_QVAdditions::qvIsPad() ? 10 : 3; }

// With 5 rows, the focus in row 1, an empty cache and no iPad, this is max(25, 21, 4, 0) = 25.
// Including the cache keeps the grid from shrinking when rows go away, until clearCache().
NSInteger HXStatDatasetLogicalEditor::displayRows() {
  auto data = dataset();
  const NSInteger rows = data ? static_cast<NSInteger>(data->nRows()) : 0;
  cacheDisplayRows_ = std::max({rows + 20, minRows(), focusState_->iRow() + 3, cacheDisplayRows_});
  return cacheDisplayRows_;
}

// With 3 columns, the focus in column 3, an empty cache and no iPad, this is max(4, 5, 3, 0) = 5.
NSInteger HXStatDatasetLogicalEditor::displayColumns() {
  auto data = dataset();
  const NSInteger columns = data ? static_cast<NSInteger>(data->nColumns()) : 0;
  cacheDisplayColumns_ = std::max({columns + 1, focusState_->iColumn() + 2, minColumns(), cacheDisplayColumns_});
  return cacheDisplayColumns_;
}

// The limits are worked out without displayRows() and displayColumns(), which count the focus
// itself and so would always contain it. With 5 rows and no iPad the row limit is 25: row 24
// stays, row 25 goes back to the start.
void HXStatDatasetLogicalEditor::resetFocusOutsideGrid() {
  auto data = dataset();
  const NSInteger rows = data ? static_cast<NSInteger>(data->nRows()) : 0;
  const NSInteger columns = data ? static_cast<NSInteger>(data->nColumns()) : 0;
  if (focusState_->iRow() >= std::max(rows + 20, minRows()) ||
      focusState_->iColumn() >= std::max(columns + 1, minColumns()))
    focusState_->moveCursorToTopLeft();
}

Ref<ExpressionWithTokenArray> HXStatDatasetLogicalEditor::editingObject() const {
  return focusState_->existingDatumFromDataset();
}

void HXStatDatasetLogicalEditor::noteChange(NSInteger type) {
  if (changeTracker_) changeTracker_->noteChangeOfActiveCellWithType(type);
}

// The cell is made even when the object yields no tokens. Tokens go in at the cell's own cursor,
// not at the focus range, so a range changed on its own must first be passed on with
// writeCursorLocation().
void HXStatDatasetLogicalEditor::keyPressedWithObject(const Ref<NSObject>& object) {
  auto cell = focusState_->actualFocusState()->datumFromDataset();
  if (!cell) return;
  auto tokens = Token::tokenArrayWithObject(object);
  if (tokens && tokens->count() > 0) {
    cell->insertTokenArray(tokens);
    noteChange(HXStatDatasetChangeTracker::kTokensInserted);
  }
  readCursorLocation();
}

// False can still mean that the focus moved. The cursor is read after either branch, from
// whichever cell has the focus by then.
bool HXStatDatasetLogicalEditor::qvDeleteBackward() {
  auto cell = editingObject();
  const bool deleted = cell && cell->qvDeleteBackward();
  if (deleted)
    noteChange(HXStatDatasetChangeTracker::kTokensRemoved);
  else
    focusState_->cursorLeft();
  readCursorLocation();
  return deleted;
}

// Only an existing cell is reset, but a removal is noted either way.
void HXStatDatasetLogicalEditor::clearEntry() {
  if (auto data = dataset()) data->resetExistingDatumAtIndexPath(focusState_->actualFocusState()->indexPath());
  focusState_->setRange(NSMakeRange(0, 0));
  noteChange(HXStatDatasetChangeTracker::kTokensRemoved);
}

void HXStatDatasetLogicalEditor::readCursorLocation() { readCursorLocationFromInputProtocolObject(editingObject()); }

// No object or a negative position gives 0, and the length is always 0, so a selection collapses.
void HXStatDatasetLogicalEditor::readCursorLocationFromInputProtocolObject(
    const std::shared_ptr<QVInputProtocol>& object) {
  const int32_t position = object ? object->cursorPosition() : 0;
  focusState_->setRange(NSMakeRange(static_cast<NSUInteger>(std::max<int32_t>(0, position)), 0));
}

void HXStatDatasetLogicalEditor::writeCursorLocation() {
  auto cell = editingObject();
  if (!cell) return;
  const NSUInteger location = focusState_->range().location;
  // The location is limited before the cast because NSUInteger can hold values that int32_t
  // cannot.
  cell->setCursorPosition(static_cast<int32_t>(std::min<NSUInteger>(location, std::numeric_limits<int32_t>::max())));
}

// The link back is weak because the editor owns the focus; a strong one would keep both alive
// forever.
void HXStatDatasetLogicalEditor::createFocusState() {
  focusState_ = alloc<HXStatDatasetFocusState>()->init();
  focusState_->setLogicalEditor(weakSelf<HXStatDatasetLogicalEditor>());
}

// The tracker copies the focus at once, so call this after focusState_ has been set or replaced.
void HXStatDatasetLogicalEditor::createChangeTracker() {
  changeTracker_ = alloc<HXStatDatasetChangeTracker>()->initWithLogicalEditor(weakSelf<HXStatDatasetLogicalEditor>());
}

// The tracker made by initWithDataset() remembers the default focus. If it were kept, a copied
// focus in row 5 would differ from row 1 and ask for a complete reload.
Ref<NSObject> HXStatDatasetLogicalEditor::copy() const {
  auto editor = alloc<HXStatDatasetLogicalEditor>()->initWithDataset(nullptr);
  editor->focusState_ = cast<HXStatDatasetFocusState>(focusState_->copy());
  editor->focusState_->setLogicalEditor(editor);
  editor->createChangeTracker();
  return editor;
}

std::string HXStatDatasetLogicalEditor::description() const {
  auto me = std::const_pointer_cast<HXStatDatasetLogicalEditor>(self<HXStatDatasetLogicalEditor>());
  return QVObjectNamer::sharedNamer()->nameForObject(me) + " " +
         (focusState_ ? focusState_->description() : std::string("(null)"));
}

// The tracker and the size caches are not written.
void HXStatDatasetLogicalEditor::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(dataset(), kDatasetKey);
  coder.encodeObjectForKey(focusState_, kFocusStateKey);
}

// The dataset is held weakly, so something else must own the decoded one. Without an archived
// focus the default one stays; an archived one carries no editor and must be linked here.
Ref<NSObject> HXStatDatasetLogicalEditor::initWithCoder(NSCoder& coder) {
  initWithDataset(coder.decodeObjectOfClassForKey<HXStatDataset>(kDatasetKey));
  if (auto focus = coder.decodeObjectOfClassForKey<HXStatDatasetFocusState>(kFocusStateKey)) {
    focusState_ = focus;
    focusState_->setLogicalEditor(weakSelf<HXStatDatasetLogicalEditor>());
  }
  createChangeTracker();
  return self<HXStatDatasetLogicalEditor>();
}

NS_REGISTER_CLASS(HXStatDatasetLogicalEditor);
