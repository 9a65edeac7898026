#pragma once
// The editable matrix of the matrix calculator: a matrix whose entries are editable token-array
// expressions, an empty entry standing for 0. The ten named matrices are of this class; the parser
// turns a matrix name into the live named matrix itself, so an edit shows in every later
// evaluation. Its value is a complex matrix read from its entries' values.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/expression/MatrixExpression.h"

class ExpressionWithTokenArray;
class QVComplexMatrix;
class Token;

class QVEWTAMatrix : public MatrixExpression {
  NS_CLASS(QVEWTAMatrix, MatrixExpression)
 public:
  // The identity pattern; the editing cell (0, 0).
  Ref<QVEWTAMatrix> initWithRowsColumns(int32_t rows, int32_t columns);
  static Ref<QVEWTAMatrix> matrixWithRowsColumns(int32_t rows, int32_t columns);
  static Ref<QVEWTAMatrix> identityMatrixWithSize(int32_t n);
  // n × 1, entry i holding one token with text i.
  static Ref<QVEWTAMatrix> columnVectorWithStringArray(const std::vector<std::string>& texts);
  // The application model's named matrix of that name; nil when none.
  static Ref<QVEWTAMatrix> matrixWithName(const std::string& name);
  // The parser's lookup of a matrix name: the named matrix itself, not a copy; nil when none.
  static Ref<QVEWTAMatrix> newExpressionWithToken(const Ref<Token>& token);
  // A matrix is never built from a token list: reports and answers nil.
  static Ref<Expression> newExpressionWithProcessedTokens(const Ref<NSArray>& tokens);

  // nil for an entry that is not an ExpressionWithTokenArray.
  Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const override;
  Ref<ExpressionWithTokenArray> expressionAtRowColumn(int32_t row, int32_t column) const;

  Ref<NSObject> createZeroEntry() const override;
  Ref<NSObject> createOneEntry() const override;
  // Each entry's value (an empty entry 0), column-major.
  std::vector<ComplexDouble> newBlasMatrix() const override;
  Ref<QVComplexMatrix> complexMatrix() const;

  // Both the complex matrix; entries are evaluated without variable values.
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;
  Ref<Expression> expressionWithMatricesEvaluated() override;
  // The product of two named matrices, without the overflow test of values.
  Ref<Expression> timesMatrix(const Ref<QVEWTAMatrix>& other) const;

  // A named matrix equals only itself.
  bool isEqualToExpression(const Expression* other) const override { return other == this; }
  bool isGraphable() const override { return false; }
  bool dependsOnExpression(const Expression*) const override { return false; }
  // The display texts of the real parts of the entry values, row after row, run together.
  std::string description() const override;

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  Ref<RowAndColumn> editingRowAndColumn() const { return editingRowAndColumn_; }
  void setEditingRowAndColumn(const Ref<RowAndColumn>& index) { editingRowAndColumn_ = index; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 protected:
  // The rows share the entries; the name and the editing cell are copied; the copy is not resizable.
  void copyFieldsInto(Expression& target) const override;

 private:
  std::string name_;
  // Set from the start, so that matrices made through the base initialiser (transposes, minors)
  // have an editing cell too.
  Ref<RowAndColumn> editingRowAndColumn_ = alloc<RowAndColumn>()->initZero();
};
