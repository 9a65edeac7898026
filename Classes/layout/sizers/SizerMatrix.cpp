/*
 * Sizes a matrix from its entries: the widest entry sets each column, the tallest each row, and
 * margins and brace widths are added around them. The computation fills the two arrays and records
 * the size with its object and sheet. The frame and region methods read those results later, so a
 * computation has to come first. An entry's origin is found by summing the columns and rows before
 * it.
 */
#include "Classes/layout/sizers/SizerMatrix.h"

#include <algorithm>
#include <cmath>

#include "Classes/expression/EngineSizers.h"
#include "Classes/expression/MatrixExpression.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(SizerMatrix);

namespace {
// The engine's matrices are measured with this.
[[maybe_unused]] const bool installed =
    EngineSizers::installMatrixSizer([] { return Ref<QVSizer>(alloc<SizerMatrix>()->init()); });

// What to measure: the object itself when it is laid out as a matrix, else the matrix it holds
// (kept alive in `held` while it is measured).
const QVSizableAsMatrixProtocol* shapeOfObject(const Ref<NSObject>& object, Ref<MatrixExpression>& held) {
  if (const auto* shape = dynamic_cast<const QVSizableAsMatrixProtocol*>(object.get())) return shape;
  if (auto* container = dynamic_cast<MatrixContainerProtocol*>(object.get())) held = container->matrix();
  // Null when the object is neither a matrix nor a holder of one, or when the holder is empty;
  // callers have to test for it.
  return held.get();
}

// Adds the values before `end`, leaving out values[end]: for widths 20, 30, 15, an `end` of 2
// gives 50, the offset of the third column, and 3 gives the full 65. `end` must not exceed the
// vector's size.
float sumBefore(const std::vector<float>& values, std::size_t end) {
  float sum = 0;
  for (std::size_t i = 0; i < end; ++i) sum += values[i];
  return sum;
}
}  // namespace

CGFloat SizerMatrix::leftBraceWidthOfSheet(const Ref<QVStyleSheet>& sheet) {
  const auto calculatorSheet = cast<CalculatorStyleSheet>(sheet);
  return calculatorSheet ? calculatorSheet->leftBraceWidth() : 0;
}

CGFloat SizerMatrix::rightBraceWidthOfSheet(const Ref<QVStyleSheet>& sheet) {
  const auto calculatorSheet = cast<CalculatorStyleSheet>(sheet);
  return calculatorSheet ? calculatorSheet->rightBraceWidth() : 0;
}

bool SizerMatrix::computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  clearCache();
  checkCondition(dynamic_cast<MatrixContainerProtocol*>(object.get()) != nullptr);
  Ref<MatrixExpression> held;
  const auto* shape = shapeOfObject(object, held);
  // A negative count is taken as 0, since the cast to size_t would turn -1 into a huge length.
  // Without a shape both counts are 0, and the size comes down to margins and braces.
  const int32_t rows = shape ? std::max(0, shape->nRows()) : 0;
  const int32_t columns = shape ? std::max(0, shape->nColumns()) : 0;
  rowHeights_.assign(static_cast<std::size_t>(rows), 0);
  columnWidths_.assign(static_cast<std::size_t>(columns), 0);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      const CGSize entry = classSizeOfObjectWithStyleSheet(shape->entryAtRowColumn(r, c), sheet);
      float& width = columnWidths_[static_cast<std::size_t>(c)];
      float& height = rowHeights_[static_cast<std::size_t>(r)];
      // One entry can raise both maxima: entries of 12 x 10 and 20 x 8 in the same row give column
      // widths 12 and 20 and a row height of 10.
      width = std::max(width, static_cast<float>(entry.width));
      height = std::max(height, static_cast<float>(entry.height));
    }
  }
  const float width = sumBefore(columnWidths_, columnWidths_.size());
  const float height = sumBefore(rowHeights_, rowHeights_.size());
  const UIEdgeInsets m = marginsOfSheet(sheet);
  // Rounded up once, after the sum: columns of 50.5 in all, margins of 4 and braces of 6 on each
  // side make 70.5, recorded as 71.
  recordSizeObjectSheet(
      CGSizeMake(std::ceil(width + m.left + m.right + leftBraceWidthOfSheet(sheet) + rightBraceWidthOfSheet(sheet)),
                 std::ceil(height + m.top + m.bottom)),
      object, sheet);
  return true;
}

CGRect SizerMatrix::frameOfEntryAtRowColumn(int32_t row, int32_t column) {
  // The arrays set the limits, so before a computation or after clearCache every index is outside
  // and the record is not touched.
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rowHeights_.size() ||
      static_cast<std::size_t>(column) >= columnWidths_.size()) {
    reportErrorCondition();
    return CGRectZero;
  }
  const auto record = cache();
  const auto sheet = record->stylesheet();
  const UIEdgeInsets m = marginsOfSheet(sheet);
  Ref<MatrixExpression> held;
  const auto object = record->sizedObject();
  const auto* shape = shapeOfObject(object, held);
  // Measured again because the arrays keep only the maxima of columns and rows, not the size of a
  // single entry.
  const CGSize size = shape ? classSizeOfObjectWithStyleSheet(shape->entryAtRowColumn(row, column), sheet) : CGSizeZero;
  return CGRectMake(m.left + leftBraceWidthOfSheet(sheet) + sumBefore(columnWidths_, static_cast<std::size_t>(column)),
                    m.top + sumBefore(rowHeights_, static_cast<std::size_t>(row)), size.width, size.height);
}

CGRect SizerMatrix::centralRegion() {
  const auto record = cache();
  const auto sheet = record->stylesheet();
  const UIEdgeInsets m = marginsOfSheet(sheet);
  const CGFloat left = m.left + leftBraceWidthOfSheet(sheet);
  const CGSize size = record->size();
  // The rounding of the recorded size ends up in this region: a width of 71 less 10 on each side
  // leaves 51, though the columns add up to 50.5.
  return CGRectMake(left, m.top, size.width - (left + m.right + rightBraceWidthOfSheet(sheet)),
                    size.height - (m.top + m.bottom));
}

Ref<NSObject> SizerMatrix::matrixContainer() {
  const auto object = cache()->sizedObject();
  if (!checkCondition(dynamic_cast<MatrixContainerProtocol*>(object.get()) != nullptr)) return nullptr;
  return object;
}

Ref<MatrixExpression> SizerMatrix::matrix() {
  const auto container = matrixContainer();
  auto* holder = dynamic_cast<MatrixContainerProtocol*>(container.get());
  return holder ? holder->matrix() : nullptr;
}

void SizerMatrix::clearCache() {
  rowHeights_.clear();
  columnWidths_.clear();
  QVSizerCaching::clearCache();
}
