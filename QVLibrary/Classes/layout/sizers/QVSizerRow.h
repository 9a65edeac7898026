#pragma once
// The sizer of a row: sizable entries laid out left to right, each measured once per computation
// under the sheet's "entry" sub-sheet, and placed within the row's height by the row's own sheet.

#include <vector>

#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class QVSizerRow : public QVSizerCaching {
  NS_CLASS(QVSizerRow, QVSizerCaching)
 public:
  // The entries of an array, or of a row view; otherwise the soft-assertion line and none.
  std::vector<Ref<NSObject>> arrayValueOfObject(const Ref<NSObject>& object);
  // Sizes and places the entries; the row's size is the sum of their widths by the largest height,
  // with no margins of its own. Answers YES.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The same size, with each entry measured under the sheet itself; nothing is stored.
  CGSize computeSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet);
  // The entry's rectangle from the last computation; outside them, the soft-assertion line and the
  // zero rectangle.
  CGRect frameOfRowEntryAtIndex(NSInteger index);
  const std::vector<CGRect>& rowEntryFrameArray() const { return rowEntryFrameArray_; }
  void clearCache() override;

 private:
  std::vector<CGRect> rowEntryFrameArray_;
};
