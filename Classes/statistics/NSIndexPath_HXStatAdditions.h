#pragma once
// A position in a dataset's grid: the index path's section is the column and its item the row.

#include "Platform/UIKit/NSIndexPath.h"

namespace NSIndexPath_HXStatAdditions {
inline NSInteger hxStatRow(const Ref<NSIndexPath>& path) { return path ? path->item() : 0; }
inline NSInteger hxStatColumn(const Ref<NSIndexPath>& path) { return path ? path->section() : 0; }
inline Ref<NSIndexPath> hxStatIndexPathForRowColumn(NSInteger row, NSInteger column) {
  return NSIndexPath::indexPathForRowInSection(row, column);
}
}  // namespace NSIndexPath_HXStatAdditions
