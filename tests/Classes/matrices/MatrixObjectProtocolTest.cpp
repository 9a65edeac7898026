// The matrix calculator's archived classes keep the object protocol over a few samples each.
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "tests/support/ObjectProtocol.h"

using object_protocol::Equality;

namespace {
// A matrix that differs from a new one in several ways: it isn't square, it has a typed decimal, a
// name, and its editing cell is the last one, (1, 2) counted from zero.
Ref<QVEWTAMatrix> edited() {
  auto m = QVEWTAMatrix::matrixWithRowsColumns(2, 3);
  m->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("2 . 5"), 0, 2);
  m->setEditingRowAndColumn(alloc<RowAndColumn>()->initWithRowColumn(1, 2));
  m->setName("B");
  return m;
}

// Builds a calculation without a parent from a typed input and any output object.
Ref<Calculation> calculation(const std::string& input, const Ref<NSObject>& output) {
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString(input), output);
}
}  // namespace

// These samples don't run on the matrix test fixture, so each block installs a fresh model itself
// before it builds anything. Identity is the declared equality: a matrix isn't equal to another
// with the same entries.
OBJECT_PROTOCOL_SAMPLES(QVEWTAMatrix, Equality::identity) {
  Model::installFreshModelForTesting();
  return {QVEWTAMatrix::matrixWithRowsColumns(1, 1), QVEWTAMatrix::identityMatrixWithSize(3), edited()};
}

OBJECT_PROTOCOL_SAMPLES(MatrixList, Equality::identity) {
  Model::installFreshModelForTesting();
  auto changed = alloc<MatrixList>()->init();
  // Changes one entry of the second matrix, B, so the two lists differ in content and not only as
  // objects.
  changed->matrixAtIndex(1)->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("7"), 0, 0);
  return {alloc<MatrixList>()->init(), changed};
}

OBJECT_PROTOCOL_SAMPLES(MatrixModel, Equality::identity) {
  Model::installFreshModelForTesting();
  auto changed = alloc<MatrixModel>()->init();
  // Both settings move away from their defaults, which are rounding on and the identity
  // transformation; a field lost on the way would otherwise go unnoticed.
  changed->setRoundToIntegers(false);
  changed->setExplorerLinearTransformation(QVComplexMatrix::matrixWithRows({{2, 1}, {0, 1}}));
  return {alloc<MatrixModel>()->init(), changed};
}

OBJECT_PROTOCOL_SAMPLES(CalculationHalf, Equality::identity) {
  Model::installFreshModelForTesting();
  // The three halves hold nothing, an editable entry and a computed matrix.
  return {alloc<CalculationHalf>()->initWithParentMathObject(nullptr, nullptr),
          alloc<CalculationHalf>()->initWithParentMathObject(nullptr,
                                                             alloc<ExpressionWithTokenArray>()->initWithString("A")),
          alloc<CalculationHalf>()->initWithParentMathObject(nullptr, QVComplexMatrix::matrixWithRows({{1, 2}}))};
}

OBJECT_PROTOCOL_SAMPLES(Calculation, Equality::identity) {
  Model::installFreshModelForTesting();
  // The last two outputs differ in class: a plain complex matrix and a named matrix with editable
  // entries.
  return {alloc<Calculation>()->initWithParentCalculation(nullptr),
          calculation("A * 2", QVComplexMatrix::matrixWithRows({{2, 0}, {0, 2}})), calculation("A", edited())};
}

OBJECT_PROTOCOL_SAMPLES(CalculationList, Equality::identity) {
  Model::installFreshModelForTesting();
  // Lists of length zero, one and two are returned; the longer one starts with the calculation
  // that holds an editable matrix.
  auto one = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  one->addCalculation(calculation("A * 2", QVComplexMatrix::matrixWithRows({{2, 0}, {0, 2}})));
  auto two = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  two->addCalculation(calculation("A", edited()));
  two->addCalculation(calculation("A * 2", QVComplexMatrix::matrixWithRows({{2, 0}, {0, 2}})));
  return {alloc<CalculationList>()->initWithParentCalculationList(nullptr), one, two};
}
