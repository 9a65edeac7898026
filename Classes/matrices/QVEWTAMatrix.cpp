/*
 * Turns a grid of editable token entries into numbers. newBlasMatrix evaluates the entries into
 * one column-major buffer, and complexMatrix, both evaluation overrides, timesMatrix and
 * description start from it, so each call works on the entries as they are at that moment. Lookups
 * by name go through the engine context and hand back the live matrix. The archive holds the rows
 * and the editing cell but not the name, which has to be set again after decoding.
 */
#include "Classes/matrices/QVEWTAMatrix.h"

#include "Classes/expression/ComplexLinearAlgebra.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/MatrixTexts.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/MatrixList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr const char* kEditingRowAndColumnKey = "editingRowAndColumnKey";

// An entry is read through its scalar value: a matrix named inside an entry has none (NaN), so a
// matrix that names itself cannot recurse. The entry is parsed afresh rather than through its
// cached parse, which would hold the named matrix and, inside that matrix, never be released.
ComplexDouble valueOfEntry(const Ref<ExpressionWithTokenArray>& entry) {
  // A null entry gives NaN, whereas an entry without tokens, or one whose parse is empty, counts
  // as 0.
  if (!entry) return complexNaN();
  auto tokens = entry->tokenArray();
  if (!tokens || tokens->count() == 0) return {0.0, 0.0};
  auto parsed = Expression::newExpressionWithProcessedTokens(tokens);
  if (!parsed || parsed->isEmpty()) return {0.0, 0.0};
  return parsed->value();
}
}  // namespace

Ref<QVEWTAMatrix> QVEWTAMatrix::initWithRowsColumns(int32_t rows, int32_t columns) {
  super::initWithRowsColumns(rows, columns);
  editingRowAndColumn_ = alloc<RowAndColumn>()->initZero();
  return self<QVEWTAMatrix>();
}

Ref<QVEWTAMatrix> QVEWTAMatrix::matrixWithRowsColumns(int32_t rows, int32_t columns) {
  return alloc<QVEWTAMatrix>()->initWithRowsColumns(rows, columns);
}

Ref<QVEWTAMatrix> QVEWTAMatrix::identityMatrixWithSize(int32_t n) {
  auto matrix = matrixWithRowsColumns(n, n);
  // Each diagonal cell gets an expression object of its own, so editing one cell leaves the others
  // alone.
  for (int32_t i = 0; i < n; ++i) matrix->setEntryAtRowColumn(matrix->createOneEntry(), i, i);
  return matrix;
}

Ref<QVEWTAMatrix> QVEWTAMatrix::columnVectorWithStringArray(const std::vector<std::string>& texts) {
  const auto n = static_cast<int32_t>(texts.size());
  auto matrix = matrixWithRowsColumns(n, 1);
  for (int32_t i = 0; i < n; ++i) {
    // The whole text becomes a single token; it is not split into characters here.
    auto tokens = NSMutableArray::arrayWithObject(Token::tokenWithString(texts[i]));
    matrix->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens), i, 0);
  }
  return matrix;
}

Ref<QVEWTAMatrix> QVEWTAMatrix::matrixWithName(const std::string& name) {
  // The cast gives null for an object of another class, so callers need only one null test.
  return cast<QVEWTAMatrix>(EngineContext::current().namedMatrixWithName(name));
}

Ref<QVEWTAMatrix> QVEWTAMatrix::newExpressionWithToken(const Ref<Token>& token) {
  if (!token) return nullptr;
  return matrixWithName(token->internalRepresentation());
}

Ref<Expression> QVEWTAMatrix::newExpressionWithProcessedTokens(const Ref<NSArray>&) {
  reportErrorCondition();
  return nullptr;
}

Ref<NSObject> QVEWTAMatrix::entryAtRowColumn(int32_t row, int32_t column) const {
  return expressionAtRowColumn(row, column);
}

Ref<ExpressionWithTokenArray> QVEWTAMatrix::expressionAtRowColumn(int32_t row, int32_t column) const {
  // The base version is named explicitly because this class's entryAtRowColumn calls back into
  // this method; an unqualified call would recurse without end.
  return cast<ExpressionWithTokenArray>(MatrixExpression::entryAtRowColumn(row, column));
}

// The new expression has no tokens, which valueOfEntry reads as 0.
Ref<NSObject> QVEWTAMatrix::createZeroEntry() const { return alloc<ExpressionWithTokenArray>()->init(); }

Ref<NSObject> QVEWTAMatrix::createOneEntry() const { return alloc<ExpressionWithTokenArray>()->initOne(); }

std::vector<ComplexDouble> QVEWTAMatrix::newBlasMatrix() const {
  const int32_t m = nRows(), n = nColumns();
  std::vector<ComplexDouble> blas(static_cast<size_t>(m) * static_cast<size_t>(n), ComplexDouble{0.0, 0.0});
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      // Entry (i, j) lands at i + j·m. In a 2 × 3 matrix, entry (1, 2) goes to 1 + 2·2 = 5, the
      // last of the six places. Readers of the buffer must use the same formula with the row count
      // as the stride.
      blas[i + static_cast<size_t>(j) * m] = valueOfEntry(cast<ExpressionWithTokenArray>(rowArray()[i][j]));
    }
  }
  return blas;
}

Ref<QVComplexMatrix> QVEWTAMatrix::complexMatrix() const {
  return alloc<QVComplexMatrix>()->initWithRowsColumnsBlasMatrix(nRows(), nColumns(), newBlasMatrix());
}

Ref<Expression> QVEWTAMatrix::expressionValueWithInfoDictionary(const Ref<NSDictionary>&) { return complexMatrix(); }

Ref<Expression> QVEWTAMatrix::expressionWithMatricesEvaluated() { return complexMatrix(); }

Ref<Expression> QVEWTAMatrix::timesMatrix(const Ref<QVEWTAMatrix>& other) const {
  // A null operand and mismatched inner sizes give the same error expression, so the product below
  // can rely on k being both this matrix's columns and the other's rows. A 2 × 3 times a 3 × 4
  // passes with m = 2, k = 3, n = 4 and fills 8 entries.
  if (!other || nColumns() != other->nRows()) {
    return ErrorExpression::newErrorExpressionWithString(MatrixTexts::kNamedProductSizes);
  }
  const int32_t m = nRows(), k = nColumns(), n = other->nColumns();
  std::vector<ComplexDouble> product(static_cast<size_t>(m) * static_cast<size_t>(n));
  ComplexLinearAlgebra::complexMatrixProduct(newBlasMatrix(), other->newBlasMatrix(), product, m, k, n);
  return alloc<QVComplexMatrix>()->initWithRowsColumnsBlasMatrix(m, n, product);
}

std::string QVEWTAMatrix::description() const {
  std::string text;
  // Taken once before the loops, because each call of newBlasMatrix parses every entry again.
  const auto values = newBlasMatrix();
  const int32_t m = nRows();
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      text += NSString_ToDisplayString::displayStringWithDouble(values[i + static_cast<size_t>(j) * m].real());
    }
  }
  return text;
}

void QVEWTAMatrix::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(rowArrayAsArrays(), MatrixTexts::kRowArrayKey);
  coder.encodeObjectForKey(editingRowAndColumn_, kEditingRowAndColumnKey);
}

Ref<NSObject> QVEWTAMatrix::initWithCoder(NSCoder& coder) {
  auto rows = cast<NSArray>(coder.decodeObjectForKey(MatrixTexts::kRowArrayKey));
  // Without a row array there is nothing to restore, so the ordinary initialiser supplies both the
  // 2 × 2 entries and the editing cell (0, 0).
  if (!rows) return initWithRowsColumns(2, 2);
  super::init();
  // The rows must be in place before the loop, whose bounds come from them.
  setRowArrayFromArrays(rows);
  // A cell that is not an editable expression reads as an empty entry.
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      // Left as it was, such a cell would evaluate to NaN, because newBlasMatrix casts it to null
      // and valueOfEntry gives NaN for null.
      if (!expressionAtRowColumn(i, j)) setEntryAtRowColumn(createZeroEntry(), i, j);
    }
  }
  editingRowAndColumn_ = coder.decodeObjectOfClassForKey<RowAndColumn>(kEditingRowAndColumnKey);
  // The decode above overwrites the member's initial value, so the (0, 0) default has to be put
  // back when the archive holds no usable cell.
  if (!editingRowAndColumn_) editingRowAndColumn_ = alloc<RowAndColumn>()->initZero();
  return self<QVEWTAMatrix>();
}

void QVEWTAMatrix::copyFieldsInto(Expression& target) const {
  MatrixExpression::copyFieldsInto(target);
  // The static cast is unchecked: the target must already be a QVEWTAMatrix.
  auto& copy = static_cast<QVEWTAMatrix&>(target);
  copy.name_ = name_;
  // The copy gets its own RowAndColumn, so changing that object in one matrix does not move the
  // other's editing cell.
  copy.editingRowAndColumn_ = editingRowAndColumn_ ? cast<RowAndColumn>(editingRowAndColumn_->copy()) : nullptr;
}

NS_REGISTER_CLASS(QVEWTAMatrix);
