/*
 * Builds complex matrices from nested rows of values and checks results against such rows or
 * against an error text. Both checks take any Expression, cast it to the expected class and return
 * an assertion result, so a wrong class or a null result becomes a readable failure. For matrices
 * the path runs from the cast through rowsOf to an entry by entry comparison, and text prints both
 * sides on a mismatch.
 */
#pragma once
// Complex matrices from rows of values, and comparison of matrix results within a tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/QVComplexMatrix.h"

namespace matrix_test {

using Rows = std::vector<std::vector<ComplexDouble>>;

inline Ref<QVComplexMatrix> matrix(const Rows& rows) { return QVComplexMatrix::matrixWithRows(rows); }

// The outer vector gets its size from nRows at once, so a matrix with rows but no columns still
// differs from an empty one.
inline Rows rowsOf(const QVComplexMatrix& m) {
  Rows rows(static_cast<size_t>(m.nRows()));
  for (int32_t i = 0; i < m.nRows(); ++i) {
    for (int32_t j = 0; j < m.nColumns(); ++j) rows[i].push_back(m.complexAtRowColumn(i, j));
  }
  return rows;
}

inline std::string text(const Rows& rows) {
  std::ostringstream out;
  out << "[";
  for (const auto& row : rows) {
    out << "[";
    for (const auto& z : row) out << z << " ";
    out << "]";
  }
  out << "]";
  return out.str();
}

// The result is a complex matrix equal to the rows within an absolute tolerance.
inline ::testing::AssertionResult isMatrix(const Ref<Expression>& result, const Rows& expected,
                                           double tolerance = 1e-12) {
  auto m = cast<QVComplexMatrix>(result);
  if (!m) return ::testing::AssertionFailure() << "not a matrix: " << (result ? result->description() : "nil");
  const Rows actual = rowsOf(*m);
  // Each size is compared before its entries are indexed, and the loops stop as soon as same is
  // false, so expected is not read past its end when the shapes differ.
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) {
    same = actual[i].size() == expected[i].size();
    // A NaN entry never matches, not even an expected NaN, because its distance compares false
    // with the tolerance. Equal infinities fail too, since their difference is NaN.
    for (size_t j = 0; same && j < actual[i].size(); ++j) same = std::abs(actual[i][j] - expected[i][j]) <= tolerance;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << text(actual) << ", expected " << text(expected);
}

// The error text must match exactly, and an expression of another class fails even if it describes
// itself with the same words.
inline ::testing::AssertionResult isError(const Ref<Expression>& result, const std::string& expected) {
  auto error = cast<ErrorExpression>(result);
  if (error && error->errorString() == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << (result ? result->description() : "nil")
                                       << ", expected the error \"" << expected << "\"";
}

}  // namespace matrix_test
