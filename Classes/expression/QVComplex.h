#pragma once
// An object that holds one complex double: the form in which polynomial coefficients and solutions
// travel, and the home of the principal cube root.

#include <string>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/ComplexNumberWrapperProtocol.h"
#include "Platform/Foundation/NSObject.h"

class QVComplex : public NSObject, public ComplexNumberWrapperProtocol {
  NS_CLASS(QVComplex, NSObject)

 public:
  static Ref<QVComplex> newComplexWithDouble(double x);
  static Ref<QVComplex> newComplexWithComplex(ComplexDouble z);
  Ref<QVComplex> initWithComplex(ComplexDouble z);

  ComplexDouble z() const override { return z_; }
  void setZ(ComplexDouble z) { z_ = z; }
  bool isZero() const override { return ComplexMath::isZero(z_); }

  // The principal cube root ∛|z| · e^(i·arg(z)/3): a negative real number gets a complex root, a
  // non-negative real one its exact real root.
  Ref<QVComplex> cubeRoot() const;
  static ComplexDouble principalCubeRoot(ComplexDouble z);

  // The text of a + bi, each part written with "%g" and dropped when its magnitude is below the
  // tolerance: "2-3i", "2.5i", "-i", "0".
  static std::string descriptionWithPartsTolerance(double real, double imaginary, double tolerance);
  // The text with tolerance 1e-11.
  std::string description() const override;
  // The same after setting each part below 1e-11 in magnitude to 0.
  std::string roundedDescription() const override;

 private:
  ComplexDouble z_{0.0, 0.0};
};
