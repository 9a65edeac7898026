#include "Classes/statistics/HXStatDatasetLogicalEditor.h"

#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSValue.h"

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

namespace {
const char* const kIndexPathKey = "indexPath";
const char* const kFocusRangeKey = "focusRange";
const char* const kDatasetKey = "dataset";
const char* const kFocusStateKey = "focusState";

Ref<NSIndexPath> topLeftDataCell() { return hxStatIndexPathForRowColumn(1, 0); }
}  // namespace

// --- Focus state ---

Ref<HXStatDatasetFocusState> HXStatDatasetFocusState::init() {
  return initWithLogicalEditorIndexPathRange({}, topLeftDataCell(), NSMakeRange(0, 0));
}

Ref<HXStatDatasetFocusState> HXStatDatasetFocusState::initWithLogicalEditorIndexPathRange(
    const Weak<HXStatDatasetLogicalEditor>& editor, const Ref<NSIndexPath>& indexPath, NSRange range) {
  super::init();
  logicalEditor_ = editor;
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

void HXStatDatasetFocusState::moveCursorToTopLeft() {
  indexPath_ = topLeftDataCell();
  range_ = NSMakeRange(0, 0);
}

void HXStatDatasetFocusState::copyIvarsFrom(const HXStatDatasetFocusState& other) {
  indexPath_ = other.indexPath_;
  range_ = other.range_;
}

Ref<NSObject> HXStatDatasetFocusState::copy() const {
  auto state = alloc<HXStatDatasetFocusState>()->init();
  state->copyIvarsFrom(*this);
  return state;
}

void HXStatDatasetFocusState::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(indexPath_, kIndexPathKey);
  coder.encodeObjectForKey(NSValue::valueWithRange(range_), kFocusRangeKey);
}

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
  priorFocusState_ = focus ? cast<HXStatDatasetFocusState>(focus->copy()) : nullptr;
  completeReloadNeeded_ = false;
  changeTypeOfActiveCell_ = kNoChange;
}

void HXStatDatasetChangeTracker::noteChangeOfActiveCellWithType(NSInteger type) {
  if (type > changeTypeOfActiveCell_) changeTypeOfActiveCell_ = type;
}

// --- Logical editor ---

Ref<HXStatDatasetLogicalEditor> HXStatDatasetLogicalEditor::initWithDataset(const Ref<HXStatDataset>& dataset) {
  super::init();
  dataset_ = dataset;
  createFocusState();
  createChangeTracker();
  return self<HXStatDatasetLogicalEditor>();
}

void HXStatDatasetLogicalEditor::createFocusState() {
  focusState_ = alloc<HXStatDatasetFocusState>()->init();
  focusState_->setLogicalEditor(weakSelf<HXStatDatasetLogicalEditor>());
}

void HXStatDatasetLogicalEditor::createChangeTracker() {
  changeTracker_ = alloc<HXStatDatasetChangeTracker>()->initWithLogicalEditor(weakSelf<HXStatDatasetLogicalEditor>());
}

Ref<NSObject> HXStatDatasetLogicalEditor::copy() const {
  auto editor = alloc<HXStatDatasetLogicalEditor>()->initWithDataset(nullptr);
  editor->focusState_ = cast<HXStatDatasetFocusState>(focusState_->copy());
  editor->focusState_->setLogicalEditor(editor);
  editor->createChangeTracker();
  return editor;
}

std::string HXStatDatasetLogicalEditor::description() const {
  return NSObject::description() + " " + (focusState_ ? focusState_->description() : std::string("(null)"));
}

void HXStatDatasetLogicalEditor::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(dataset(), kDatasetKey);
  coder.encodeObjectForKey(focusState_, kFocusStateKey);
}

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
