// The inequality as an expression: the comparison node of the two sides, replaced by its
// polynomial in x and y when both sides are polynomials.

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/PolynomialInXAndY.h"

Ref<Expression> InequalityTokens::expression() {
  if (inequality_) return inequality_;
  hasBeenCheckedForPolynomial_ = false;
  auto left = leftSide_->expression();
  auto right = rightSide_->expression();
  if (!left || !right || left->isEmpty() || right->isEmpty()) return nullptr;
  inequality_ = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(
      bivarFunctionTypeWithInequalityType(inequalityType_), left, right);
  if (!inequality_) return nullptr;
  if (auto polynomial = PolynomialInXAndY::polynomialWithExpression(inequality_)) inequality_ = polynomial;
  hasBeenCheckedForPolynomial_ = true;
  return inequality_;
}
