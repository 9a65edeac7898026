// The numeric searches of the expression tree: bisection for a sign change of the difference of
// two expressions, bisection for the edge of the real domain, a stepping search with a narrowing
// refinement for local extrema, and the comparison of two expressions at fixed sample points.
//
// Every bisection halves its interval, so on doubles it ends after at most about 2100 steps; they
// are written as loops so that depth costs no stack. A midpoint that is NaN (an interval running
// from −∞ to +∞) ends the search at once instead of bisecting forever.

#include <cmath>
#include <utility>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/MinMaxReturn.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/RandomDoubles.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/QVLog.h"

namespace {

// The graph asks for about 30 steps each way (its bounds are x0 ∓ 30h); a step that cannot reach
// a bound (h of the wrong sign, or bounds at infinity) would otherwise step for ever. 10000 steps
// is far past any window the graph gives.
constexpr long kMaxExtremumSteps = 10000;

Ref<Number> keptZero() {
  static const Ref<Number> zero = Number::numberZero();
  return zero;
}

}  // namespace

std::optional<double> Expression::intersectionWithExpressionXMinXMaxFixedY(const Ref<Expression>& other, double a,
                                                                           double b, double y) {
  if (!other) return std::nullopt;
  const ComplexDouble fixedY(y, 0.0);
  auto f = [&](double x) { return roundedRealValueWithVariableValues({x, 0.0}, fixedY); };
  auto g = [&](double x) { return other->roundedRealValueWithVariableValues({x, 0.0}, fixedY); };
  double fa = f(a), fb = f(b), ga = g(a), gb = g(b);
  while (true) {
    if (std::isnan(fa) || std::isnan(fb) || std::isnan(ga) || std::isnan(gb)) return std::nullopt;
    if (fa == ga) return a;
    if (fb == gb) return b;
    if (std::signbit(fa - ga) == std::signbit(fb - gb)) return std::nullopt;
    const double m = (a + b) / 2;
    if (std::isnan(m)) return std::nullopt;
    if (m == a || m == b) {
      // A sign change between adjacent doubles: a crossing when the difference there is tiny, a jump
      // (a pole) otherwise.
      const double differenceA = std::fabs(ga - fa), differenceB = std::fabs(gb - fb);
      const auto [end, difference] = differenceA < differenceB ? std::pair{a, differenceA} : std::pair{b, differenceB};
      if (difference < 1e-9) return end;
      return std::nullopt;
    }
    const double fm = f(m), gm = g(m);
    if (std::isnan(fm) || std::isnan(gm)) return std::nullopt;
    if (std::signbit(fm - gm) == std::signbit(fa - ga)) {
      a = m;
      fa = fm;
      ga = gm;
    } else {
      b = m;
      fb = fm;
      gb = gm;
    }
  }
}

std::optional<double> Expression::zeroWithFixedYXMinXMax(double y, double xMin, double xMax) {
  return intersectionWithExpressionXMinXMaxFixedY(keptZero(), xMin, xMax, y);
}

Ref<NSArray> Expression::inputsAtEndpointOfRealValuedDomainWithGoodXBadX(double good, double bad) {
  // The good positions in the order they were found; the answer lists them nearest the edge first.
  std::vector<double> goods{good};
  while (good != bad) {
    const double m = (good + bad) / 2;
    if (m == good || m == bad || std::isnan(m)) break;
    // Exactly real counts, and so does a NaN real part with a zero imaginary part.
    if (valueWithVariableValue({m, 0.0}).imag() == 0.0) {
      good = m;
      goods.push_back(m);
    } else {
      bad = m;
    }
  }
  auto result = NSMutableArray::arrayWithCapacity(goods.size());
  for (auto it = goods.rbegin(); it != goods.rend(); ++it) result->addObject(NSNumber::numberWithDouble(*it));
  return result;
}

int Expression::classifyMinMax(double y1, double y2, double y3) {
  if (y2 == y1 && y2 == y3) return 0;
  if (y1 <= y2 && y2 <= y3) return 3;
  if (y1 >= y2 && y2 >= y3) return 4;
  if (y2 < y1 && y2 < y3) return 1;
  if (y2 > y1 && y2 > y3) return 2;
  return 5;
}

Ref<MinMaxReturn> Expression::investigateReversalMin(double x1, double x2, double x3, double yMin, double yMax,
                                                     bool isMin) {
  auto y = [this](double x) { return roundedRealValueWithVariableValue({x, 0.0}); };
  auto answer = [&](double x) { return alloc<MinMaxReturn>()->initWithXIsMinExpression(x, isMin, self<Expression>()); };
  auto outside = [&](double v) { return !(v >= yMin && v <= yMax); };
  const double c = isMin ? 1.0 : -1.0;
  while (true) {
    const double p = (x1 + x2) / 2;
    if (p == x1 || p == x2) return answer(p);
    const double q = (x2 + x3) / 2;
    if (q == x2 || q == x3) return answer(q);
    const double y1 = y(x1), yp = y(p), y2 = y(x2), yq = y(q), y3 = y(x3);
    if (std::isnan(y1) || std::isnan(yp) || std::isnan(y2) || std::isnan(yq) || std::isnan(y3)) return nullptr;
    if (outside(yp)) return nullptr;
    if (c * y2 > c * yp) {
      x3 = x2;
      x2 = p;
      continue;
    }
    if (outside(yq)) return nullptr;
    if (c * y2 < c * yq) {
      x1 = p;
      x3 = q;
    } else if (c * yq < c * y3) {
      x1 = x2;
      x2 = q;
    } else {
      return nullptr;
    }
  }
}

Ref<MinMaxReturn> Expression::findMinMax(double xLow, double xHigh, double yMin, double yMax, double x0, double h) {
  auto y = [this](double x) { return roundedRealValueWithVariableValue({x, 0.0}); };
  auto inside = [&](double v) { return v >= yMin && v <= yMax; };
  const double l = y(x0 - h), y0 = y(x0), r = y(x0 + h);
  if (std::isnan(l) || std::isnan(y0) || std::isnan(r)) return nullptr;
  if (l == y0 && y0 == r) return nullptr;

  double d = 0;
  const int shape = classifyMinMax(l, y0, r);
  switch (shape) {
    case 1:
    case 2:
      // A failed refinement at x0 leaves d at 0, so each side next tries one maximum refinement.
      if (auto found = investigateReversalMin(x0 - h, x0, x0 + h, yMin, yMax, shape == 1)) return found;
      break;
    case 3: d = 1; break;
    case 4: d = -1; break;
    case 0: NSString_QVAdditions::qvPrintLine(ExpressionTexts::kFlatLog); return nullptr;
    default: NSString_QVAdditions::qvPrintLine(ExpressionTexts::kNaNLog); return nullptr;
  }

  bool leftActive = inside(l), rightActive = inside(r);
  for (long k = 0; (leftActive || rightActive) && k < kMaxExtremumSteps; ++k) {
    if (rightActive) {
      const double E = x0 + k * h, F = E + h, H = F + h;
      const double yF = y(F), yH = y(H);
      if (std::isnan(yF) || std::isnan(yH)) return nullptr;
      if (d * yH <= d * yF) {
        if (auto found = investigateReversalMin(E, F, H, yMin, yMax, d == -1)) return found;
        rightActive = false;
      }
      if (H >= xHigh) rightActive = false;
    }
    if (leftActive) {
      const double D = x0 - k * h, F = D - h, G = F - h;
      const double yG = y(G), yF = y(F);
      if (std::isnan(yG) || std::isnan(yF)) return nullptr;
      if (d * yG >= d * yF) {
        if (auto found = investigateReversalMin(D, F, G, yMin, yMax, d == 1)) return found;
        leftActive = false;
      }
      if (G <= xLow) leftActive = false;
    }
  }
  return nullptr;
}

bool Expression::valuesEqualValuesOfExpression(const Ref<Expression>& other) {
  if (!other) return false;
  for (const ComplexDouble s : RandomDoubles::samples()) {
    const ComplexDouble mine = valueWithVariableValue(s), theirs = other->valueWithVariableValue(s);
    const bool mineNaN = complexHasNaN(mine), theirsNaN = complexHasNaN(theirs);
    if (mineNaN != theirsNaN) return false;
    if (mineNaN) continue;
    const bool mineReal = complexIsNearlyReal(mine), theirsReal = complexIsNearlyReal(theirs);
    if (mineReal != theirsReal) return false;
    if (mineReal && !doublesNearlyEqual(mine.real(), theirs.real())) return false;
  }
  return true;
}

bool Expression::appearsToBeConstant() {
  const ComplexDouble atZero = valueWithVariableValue({0.0, 0.0});
  if (!std::isfinite(atZero.real())) return false;
  return valuesEqualValuesOfExpression(Number::numberWithComplex(atZero));
}
