// The conversion of function nodes into polynomials in x and y: sums, differences, products and
// whole powers of polynomials, negations, and the four inequalities.

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/PolynomialInXAndY.h"
#include "Classes/expression/UnivarFunction.h"

namespace {
// The four codes must stay consecutive: polynomialWithBivarFunction recognises an inequality by
// the range from kGreaterOrEqual to kLess.
constexpr int32_t kGreaterOrEqual = 18, kGreater = 19, kLessOrEqual = 20, kLess = 21;
}  // namespace

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithFunction(const Ref<Expression>& expression) {
  if (auto bivar = cast<BivarFunction>(expression)) return polynomialWithBivarFunction(bivar);
  if (auto univar = cast<UnivarFunction>(expression)) return polynomialWithUnivarFunction(univar);
  return nullptr;
}

Ref<PolynomialInXAndY> PolynomialInXAndY::initWithUnivarFunction(const Ref<UnivarFunction>& node) {
  if (!node || node->function() != FunctionTables::kUnivarNegation) return nullptr;
  auto input = polynomialWithExpression(node->input());
  if (!input) return nullptr;
  // Runs only after the input has converted; copyFieldsInto then overwrites the empty state with
  // the input's terms and its trueIfZero_, and the loop flips the signs in place.
  init();
  input->copyFieldsInto(*this);
  for (int32_t i = 0; i < nTerms_; ++i) coefficients_[i] = -coefficients_[i];
  return self<PolynomialInXAndY>();
}

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithUnivarFunction(const Ref<UnivarFunction>& node) {
  return alloc<PolynomialInXAndY>()->initWithUnivarFunction(node);
}

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithBivarFunction(const Ref<BivarFunction>& node) {
  if (!node) return nullptr;
  const int32_t code = node->function();
  // Taken before the inputs are converted, because polynomialWithInequality converts them itself.
  if (code >= kGreaterOrEqual && code <= kLess) return polynomialWithInequality(node);
  auto first = polynomialWithExpression(node->input1());
  auto second = polynomialWithExpression(node->input2());
  if (!first || !second) return nullptr;
  switch (code) {
    case FunctionTables::kBivarAdd: return first->plus(second);
    case FunctionTables::kBivarSubtract: return first->minus(second);
    case FunctionTables::kBivarMultiply: return first->times(second);
    case FunctionTables::kBivarPower: {
      const double n = second->naturalNumber();
      if (n < 0 || n > kMaxPower) return nullptr;
      // An exponent of 0 gives the constant 1 whatever the base, even a base without terms, which
      // matches std::pow(0, 0) in the evaluation.
      if (n == 0) return polynomial()->appendMonomial(0, 0, 1);
      auto result = first;
      // Starts from the first power, so n = 3 multiplies twice. The loop ends as soon as a product
      // has too many terms: (x + y)^9 just fits with 10, (x + y)^10 needs 11 and gives null.
      for (int k = 1; k < static_cast<int>(n) && result; ++k) result = result->times(first);
      return result;
    }
    default: return nullptr;
  }
}

// Brings everything to one side, so that each inequality becomes a test of P > 0 or P >= 0.
Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithInequality(const Ref<BivarFunction>& node) {
  if (!node) return nullptr;
  auto first = polynomialWithExpression(node->input1());
  auto second = polynomialWithExpression(node->input2());
  if (!first || !second) return nullptr;
  auto difference = first->minus(second);
  if (!difference) return nullptr;
  switch (node->function()) {
    case kGreaterOrEqual: difference->setTrueIfZero(true); return difference;
    case kGreater: difference->setTrueIfZero(false); return difference;
    case kLessOrEqual:
      // Less-than forms are turned round by negating the difference: x <= 3 gives x − 3, then −x +
      // 3, which is >= 0 for the same x. The flag is set afterwards, since timesMinusOne carries
      // over the old one.
      difference = difference->timesMinusOne();
      difference->setTrueIfZero(true);
      return difference;
    case kLess:
      difference = difference->timesMinusOne();
      difference->setTrueIfZero(false);
      return difference;
    default: return nullptr;
  }
}
