/*
 * Routes a function or operator code to the matching QVComplexMatrix operation, choosing by the
 * runtime types of the inputs. A one-input call needs a matrix; a two-input call tries matrix with
 * matrix, then number times matrix, then matrix with number. A combination that fits none of these
 * gives null, which leaves the answer to the calling node.
 */
#include "Classes/expression/MatrixFunctionResults.h"

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace MatrixFunctionResults {
namespace {

namespace Tables = FunctionTables;

// One-input and two-input codes are matched in separate switches, so a value has meaning only
// within its own group.
constexpr int32_t kInverse = 37, kSingularValues = 38, kDeterminant = 58, kTranspose = 59, kConjugateTranspose = 60,
                  kCofactors = 61, kEigenvalues = 62, kRightEigenvectors = 63, kLeftEigenvectors = 64;
constexpr int32_t kDot = 24, kCross = 25;

Ref<Expression> univarValue(int32_t code, QVComplexMatrix& m) {
  switch (code) {
    // Inversion shares the integer power path, with exponent -1.
    case kInverse: return m.toIntegerPower(-1);
    case kSingularValues: return m.singularValueDecomposition();
    case kDeterminant: return m.determinant();
    case kTranspose: return m.copyComplexTranspose();
    case kConjugateTranspose: return m.copyConjugateTranspose();
    case kCofactors: return m.cofactorMatrix();
    case kEigenvalues: return m.copyEigenvaluesAsColumnVector();
    case kRightEigenvectors: return m.copyRightEigenvectorsAsMatrix();
    case kLeftEigenvectors: return m.copyLeftEigenvectorsAsMatrix();
    default: return nullptr;
  }
}

}  // namespace

Ref<Expression> univarResult(int32_t code, const Ref<Expression>& input, const Ref<NSMutableDictionary>& attributes) {
  auto matrix = cast<QVComplexMatrix>(input);
  if (!matrix) return nullptr;
  auto result = univarValue(code, *matrix);
  // The result can be null, so it is tested before the attributes are set.
  if (result && code != kEigenvalues) result->setExistingAttributeDictionary(attributes);
  return result;
}

Ref<Expression> bivarResult(int32_t code, const Ref<Expression>& first, const Ref<Expression>& second) {
  auto a = cast<QVComplexMatrix>(first), b = cast<QVComplexMatrix>(second);
  // Two matrices are settled entirely here; division and power fall to the default and give null.
  if (a && b) {
    switch (code) {
      case Tables::kBivarAdd: return a->plusMatrix(b);
      case Tables::kBivarSubtract: return a->minusMatrix(b);
      case Tables::kBivarMultiply: return QVComplexMatrix::productOfMatrixAndMatrix(a, b);
      case kDot: return a->dotProductWithVector(b);
      case kCross: return a->crossProductWithVector(b);
      default: return nullptr;
    }
  }
  // With the number first only multiplication is accepted, since scaling gives the same result in
  // either order. Number minus matrix, for example, goes on to the test below and gives null.
  if (auto s = cast<Number>(first); s && b && code == Tables::kBivarMultiply) return b->timesScalar(s->number());
  auto s = cast<Number>(second);
  if (!a || !s) return nullptr;
  switch (code) {
    case Tables::kBivarMultiply: return a->timesScalar(s->number());
    case Tables::kBivarDivide:
      // Tested before the reciprocal is taken; dividing by 4 becomes scaling by 0.25.
      if (ComplexMath::isZero(s->number())) return nullptr;
      return a->timesScalar(ComplexMath::reciprocal(s->number()));
    case Tables::kBivarPower:
      if (!s->isInteger()) return nullptr;
      // The exponent is a double, so it is clamped to the int32 range, as a plain cast of a larger
      // value would be undefined.
      return a->toIntegerPower(QVIntegerConversion::saturatingInt32(s->number().real()));
    default: return nullptr;
  }
}

}  // namespace MatrixFunctionResults
