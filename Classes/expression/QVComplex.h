#pragma once
// An object that holds one complex double: the form in which polynomial coefficients and solutions
// travel, and the home of the principal cube root.

#include "Classes/expression/ComplexMath.h"
#include "Platform/Foundation/NSObject.h"

class QVComplex : public NSObject {
  NS_CLASS(QVComplex, NSObject)

 public:
  static Ref<QVComplex> newComplexWithDouble(double x);
  static Ref<QVComplex> newComplexWithComplex(ComplexDouble z);
  Ref<QVComplex> initWithComplex(ComplexDouble z);

  ComplexDouble z() const { return z_; }
  void setZ(ComplexDouble z) { z_ = z; }
  bool isZero() const { return ComplexMath::isZero(z_); }

  // The principal cube root ∛|z| · e^(i·arg(z)/3): a negative real number gets a complex root, a
  // non-negative real one its exact real root.
  Ref<QVComplex> cubeRoot() const;
  static ComplexDouble principalCubeRoot(ComplexDouble z);

 private:
  ComplexDouble z_{0.0, 0.0};
};
