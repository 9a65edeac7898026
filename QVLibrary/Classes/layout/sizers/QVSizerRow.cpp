/*
 * Measures the entries of a row and turns their sizes into one frame per entry, left to right. A
 * full computation drops the old frames, measures the entries and only then places them, since
 * placing needs the height of the tallest one. The frames stay in the sizer until the next clear,
 * so asking for one by index makes sense only after a computation. The size-only path shares the
 * entry lookup but leaves the stored frames alone.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerRow.h"

#include <algorithm>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"

NS_REGISTER_CLASS(QVSizerRow);

std::vector<Ref<NSObject>> QVSizerRow::arrayValueOfObject(const Ref<NSObject>& object) {
  if (const auto array = cast<NSArray>(object)) return array->objects();
  if (const auto row = cast<QVRowView>(object)) return row->rowEntryArray();
  reportErrorCondition();
  return {};
}

bool QVSizerRow::computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  // Frames are appended below, so those of an earlier computation must go first, or they would
  // keep the low indexes.
  clearCache();
  const auto entrySheet = subsheetOfSheet(sheet, "entry");
  const auto entries = arrayValueOfObject(object);
  std::vector<CGSize> sizes;
  sizes.reserve(entries.size());
  CGFloat width = 0, height = 0;
  for (const auto& entry : entries) {
    sizes.push_back(classSizeOfObjectWithStyleSheet(entry, entrySheet));
    width += sizes.back().width;
    height = std::max(height, sizes.back().height);
  }
  // The row's own sheet places every entry within the row's height.
  rowEntryFrameArray_.reserve(sizes.size());
  // Entries 10, 20 and 5 wide start at x 0, 10 and 30, and the row is 35 wide.
  CGFloat x = 0;
  for (const CGSize size : sizes) {
    rowEntryFrameArray_.push_back(frameForPieceOfSizeInSheet(sheet, size, x, height));
    x += size.width;
  }
  recordSizeObjectSheet(CGSizeMake(width, height), object, sheet);
  return true;
}

CGSize QVSizerRow::computeSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  CGFloat width = 0, height = 0;
  for (const auto& entry : arrayValueOfObject(object)) {
    const CGSize size = classSizeOfObjectWithStyleSheet(entry, sheet);
    width += size.width;
    height = std::max(height, size.height);
  }
  return CGSizeMake(width, height);
}

CGRect QVSizerRow::frameOfRowEntryAtIndex(NSInteger index) {
  // Before a computation or after a clear the list is empty, so even index 0 ends here.
  if (index < 0 || static_cast<std::size_t>(index) >= rowEntryFrameArray_.size()) {
    reportErrorCondition();
    return CGRectZero;
  }
  return rowEntryFrameArray_[static_cast<std::size_t>(index)];
}

void QVSizerRow::clearCache() {
  QVSizerCaching::clearCache();
  rowEntryFrameArray_.clear();
}
