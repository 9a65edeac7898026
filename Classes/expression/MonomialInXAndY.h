#pragma once
// One term c·x^p·y^q of a polynomial in x and y, used while polynomials are added and multiplied.

#include <string>

#include "Platform/Foundation/NSObject.h"

class MonomialInXAndY : public NSObject {
  NS_CLASS(MonomialInXAndY, NSObject)
 public:
  // The zero monomial: both powers and the coefficient 0.
  Ref<MonomialInXAndY> init();
  Ref<MonomialInXAndY> initWithXPowerYPowerCoefficient(double xPower, double yPower, double coefficient);
  static Ref<MonomialInXAndY> monomial();

  double xPower() const { return xPower_; }
  double yPower() const { return yPower_; }
  double coefficient() const { return coefficient_; }
  void setXPower(double value) { xPower_ = value; }
  void setYPower(double value) { yPower_ = value; }
  void setCoefficient(double value) { coefficient_ = value; }
  bool isZero() const { return coefficient_ == 0; }

  // The product; the zero monomial when the coefficients multiply to 0.
  Ref<MonomialInXAndY> times(const Ref<MonomialInXAndY>& other) const;

  // "%g" of the coefficient, then "x" and "y" with "^n" for powers above 1.
  std::string description() const override;

 private:
  double xPower_ = 0;
  double yPower_ = 0;
  double coefficient_ = 0;
};
