#pragma once
// The ten named matrices A, B, C, D, F, G, H, I, J, K (no E), which the user edits and uses in
// matrix expressions. Names are given by position, never archived.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class Calculation;
class QVEWTAMatrix;

class MatrixList : public NSObject {
  NS_CLASS(MatrixList, NSObject)
 public:
  // Ten 2 × 2 identities, named.
  Ref<MatrixList> init();

  static constexpr int32_t nMatrices() { return 10; }
  NSInteger count() const { return static_cast<NSInteger>(matrixArray_.size()); }
  // Character i of "ABCDFGHIJK"; "" outside 0 to 9.
  static std::string nameOfMatrixAtIndex(NSInteger index);
  // Pads the list with 2 × 2 identities up to the index (they get no name here). An index that is
  // negative or 1000 or more is a caller's error: reported, nil, and the list does not grow.
  Ref<QVEWTAMatrix> matrixAtIndex(NSInteger index);
  // The first of indexes 0 to 9 whose name equals the text exactly; nil when none.
  Ref<QVEWTAMatrix> matrixWithName(const std::string& name);
  // The position of that very object; NSNotFound when absent.
  NSInteger indexOfMatrix(const Ref<QVEWTAMatrix>& matrix) const;
  // Names indexes 0 to 9, padding a short list to ten.
  void setMatrixNames();
  void setAllResizable(bool resizable);
  // The name as input and the live matrix as output, without parent.
  Ref<Calculation> calculationWithMatrixAtIndex(NSInteger index);

  // The expression-list interface; no screen asks a matrix list for these.
  std::string fullFunctionNameWithIndex(NSInteger) const { return ""; }
  std::string functionDisplayNameWithIndex(NSInteger) const { return ""; }
  std::string descriptionWithIndex(NSInteger index);
  std::vector<std::string> variableNameArray() const { return {}; }
  // The matrix-entry keyboard asks its target for the variables of its entries: there are none.
  std::string variableNameString() const { return ""; }

  const std::vector<Ref<QVEWTAMatrix>>& matrixArray() const { return matrixArray_; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  // A value that is not a list reads as ten identities; an element that is not a named-matrix
  // object becomes a 2 × 2 identity.
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  std::vector<Ref<QVEWTAMatrix>> matrixArray_;
};
