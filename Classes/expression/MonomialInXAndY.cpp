/*
 * Implements one term, a coefficient times powers of x and y, with multiplication and a text form.
 * Products are new objects, so the factors stay unchanged.
 */
#include "Classes/expression/MonomialInXAndY.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

Ref<MonomialInXAndY> MonomialInXAndY::init() { return initWithXPowerYPowerCoefficient(0, 0, 0); }

Ref<MonomialInXAndY> MonomialInXAndY::initWithXPowerYPowerCoefficient(double xPower, double yPower,
                                                                      double coefficient) {
  super::init();
  xPower_ = xPower;
  yPower_ = yPower;
  coefficient_ = coefficient;
  return self<MonomialInXAndY>();
}

Ref<MonomialInXAndY> MonomialInXAndY::monomial() { return alloc<MonomialInXAndY>()->init(); }

Ref<MonomialInXAndY> MonomialInXAndY::times(const Ref<MonomialInXAndY>& other) const {
  // A missing factor counts as zero.
  if (!other) return monomial();
  const double product = coefficient_ * other->coefficient_;
  // A zero product drops its powers, so 0 times 3x^2 is the plain zero term with both powers 0.
  if (product == 0) return monomial();
  return alloc<MonomialInXAndY>()->initWithXPowerYPowerCoefficient(xPower_ + other->xPower_, yPower_ + other->yPower_,
                                                                   product);
}

// Coefficient 3 with powers 2 and 1 gives "3x^2y": a power of 0 leaves the variable out, and a
// power of 1 shows no exponent.
std::string MonomialInXAndY::description() const {
  std::string text = NSStringWithFormat("%g", coefficient_);
  auto variable = [&text](const char* name, double power) {
    const int32_t n = QVIntegerConversion::saturatingInt32(power);
    if (n == 0) return;
    text += name;
    if (n > 1) text += NSStringWithFormat("^%d", n);
  };
  variable("x", xPower_);
  variable("y", yPower_);
  return text;
}

NS_REGISTER_CLASS(MonomialInXAndY);
