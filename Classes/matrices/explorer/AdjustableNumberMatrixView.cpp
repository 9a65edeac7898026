/*
 * Builds one entry view for a given row and column, taking its style from the sheet's "entry"
 * sub-sheet and its number from the matrix.
 */
#include "Classes/matrices/explorer/AdjustableNumberMatrixView.h"

#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/matrices/explorer/AdjustableNumberMatrixEntryView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(AdjustableNumberMatrixView);

Ref<UIView> AdjustableNumberMatrixView::newViewForRowColumn(int32_t row, int32_t column) {
  const auto matrix = complexMatrix();
  // Without a sheet or a matrix the entry view is still made, with null passed in its place.
  const auto sheet = stylesheet();
  return alloc<AdjustableNumberMatrixEntryView>()->initWithParentStylesheetNumber(
      self<UIView>(), sheet ? sheet->subsheetWithKey("entry") : nullptr,
      matrix ? matrix->numberAtRowColumn(row, column) : nullptr);
}
