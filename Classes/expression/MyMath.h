#pragma once
// Tolerant comparisons of doubles and complex doubles, and small numeric helpers shared by the
// engine, the graphs and the statistics screens.

#include "Classes/expression/ComplexDouble.h"

bool complexIsReal(ComplexDouble z);
// The imaginary part lies strictly between -1e-11 and 1e-11.
bool complexIsNearlyReal(ComplexDouble z);
bool complexHasNaN(ComplexDouble z);
bool complexEqualOrBothNaN(ComplexDouble a, ComplexDouble b);
bool doublesEqualOrBothNaN(double a, double b);
// Same floating-point class, and equal or within 1e-10 absolutely or relatively.
bool doublesNearlyEqual(double a, double b);
// a - |b| floor(a / |b|), in [0, |b|); NaN when b is 0.
double positiveModulo(double a, double b);
// |a| scaled into [1, 10], plus b; 1 when that exceeds 10, else the sum truncated.
int leadingDigitPlusOffset(double a, double b);

class MyMath {
 public:
  // Within 1e-10 of a 32-bit integer; doubles beyond the 32-bit range are never integers.
  static bool isInteger(double x);
  static double roundIfCloseToInteger(double x);
};
