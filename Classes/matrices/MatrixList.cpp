/*
 * Holds the calculator's matrices in a vector where the position decides the name. Creation and
 * decoding fill the vector and then call setMatrixNames, which fetches each slot through
 * matrixAtIndex. That method appends identity matrices up to the index asked for, so a short list
 * is completed on the way and even a lookup can lengthen it.
 */
#include "Classes/matrices/MatrixList.h"

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// The position of a letter is the index of its matrix: 0 is A, 3 is D, and 4 is F because E is
// left out. nMatrices() must not exceed these ten letters.
constexpr const char* kMatrixNames = "ABCDFGHIJK";
constexpr const char* kMatrixArrayKey = "matrixArrayKey";
// Far above any list the program makes: an index past it is a fault (the not-found index, say),
// and padding up to it would mean millions of matrices.
constexpr NSInteger kIndexBound = 1000;

Ref<QVEWTAMatrix> newIdentity() { return QVEWTAMatrix::identityMatrixWithSize(2); }
}  // namespace

Ref<MatrixList> MatrixList::init() {
  super::init();
  matrixArray_.clear();
  for (int32_t i = 0; i < nMatrices(); ++i) matrixArray_.push_back(newIdentity());
  setMatrixNames();
  return self<MatrixList>();
}

std::string MatrixList::nameOfMatrixAtIndex(NSInteger index) {
  if (index < 0 || index >= nMatrices()) return "";
  return std::string(1, kMatrixNames[index]);
}

// With 10 matrices held, index 12 appends three identities and returns the last of them.
Ref<QVEWTAMatrix> MatrixList::matrixAtIndex(NSInteger index) {
  if (index < 0 || index >= kIndexBound) {
    reportErrorCondition();
    return nullptr;
  }
  while (index >= count()) matrixArray_.push_back(newIdentity());
  return matrixArray_[static_cast<size_t>(index)];
}

Ref<QVEWTAMatrix> MatrixList::matrixWithName(const std::string& name) {
  for (NSInteger i = 0; i < nMatrices(); ++i) {
    // Matches the name that belongs to the slot, not the one the matrix carries, and upper and
    // lower case differ.
    if (name == nameOfMatrixAtIndex(i)) return matrixAtIndex(i);
  }
  return nullptr;
}

NSInteger MatrixList::indexOfMatrix(const Ref<QVEWTAMatrix>& matrix) const {
  for (size_t i = 0; i < matrixArray_.size(); ++i) {
    // Compares references, so another matrix object with equal entries is not found.
    if (matrixArray_[i] == matrix) return static_cast<NSInteger>(i);
  }
  return NSNotFound;
}

void MatrixList::setMatrixNames() {
  for (NSInteger i = 0; i < nMatrices(); ++i) {
    if (auto matrix = matrixAtIndex(i)) matrix->setName(nameOfMatrixAtIndex(i));
  }
}

void MatrixList::setAllResizable(bool resizable) {
  for (const auto& matrix : matrixArray_) matrix->setResizable(resizable);
}

Ref<Calculation> MatrixList::calculationWithMatrixAtIndex(NSInteger index) {
  // The input is a single token with the matrix's name, and the output half refers to the listed
  // matrix itself, not a copy. A refused index gives an empty token and a null output.
  auto matrix = matrixAtIndex(index);
  auto input = alloc<ExpressionWithTokenArray>()->initWithTokenArray(
      NSMutableArray::arrayWithObject(Token::tokenWithString(matrix ? matrix->name() : "")));
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, input, matrix);
}

std::string MatrixList::descriptionWithIndex(NSInteger index) {
  auto matrix = matrixAtIndex(index);
  return NSStringWithFormat("%@=%@", NSString::stringWithString(functionDisplayNameWithIndex(index)),
                            NSString::stringWithString(matrix ? matrix->description() : ""));
}

void MatrixList::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(NSMutableArray::arrayWithVector(matrixArray_), kMatrixArrayKey);
}

Ref<NSObject> MatrixList::initWithCoder(NSCoder& coder) {
  auto list = cast<NSArray>(coder.decodeObjectForKey(kMatrixArrayKey));
  // Without an array in the archive the result is a fresh list of identities.
  if (!list) return init();
  super::init();
  matrixArray_.clear();
  for (const auto& item : *list) {
    auto matrix = cast<QVEWTAMatrix>(item);
    // An item that is not a matrix is replaced, not skipped: dropping item 1 would move the matrix
    // of C into the slot named B.
    matrixArray_.push_back(matrix ? matrix : newIdentity());
  }
  // Names are set again by position, whatever names the decoded matrices carried.
  setMatrixNames();
  return self<MatrixList>();
}

NS_REGISTER_CLASS(MatrixList);
