#pragma once
// Comparison of complex values for tests: each part equal or both NaN, within a relative tolerance,
// and, when asked, zeros of the same sign (the side of a branch cut is carried by the sign of zero).

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Classes/expression/ComplexMath.h"

namespace complex_expect {

// The two undefined values the function tables tell apart: NaN in both parts, and NaN + 0i.
inline const ComplexDouble undefinedBoth{ComplexMath::kNaN, ComplexMath::kNaN};
inline const ComplexDouble realNaN{ComplexMath::kNaN, 0.0};

inline bool samePart(double actual, double expected, double tolerance, bool signOfZero) {
  if (std::isnan(expected)) return std::isnan(actual);
  if (std::isinf(expected)) return actual == expected;
  if (expected == 0.0) {
    if (signOfZero) return actual == 0.0 && std::signbit(actual) == std::signbit(expected);
    return std::fabs(actual) <= tolerance;
  }
  return std::fabs(actual - expected) <= tolerance * std::fabs(expected);
}

inline std::string text(ComplexDouble z) {
  std::ostringstream out;
  out.precision(17);
  out << z.real() << (std::signbit(z.imag()) ? " - " : " + ") << std::fabs(z.imag()) << "i";
  return out.str();
}

// Each part equal (or both NaN) within a relative tolerance; tiny absolute slack for zeros.
inline ::testing::AssertionResult sameComplex(ComplexDouble actual, ComplexDouble expected, double tolerance = 1e-15,
                                              bool signOfZero = false) {
  if (samePart(actual.real(), expected.real(), tolerance, signOfZero) &&
      samePart(actual.imag(), expected.imag(), tolerance, signOfZero)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << text(actual) << ", expected " << text(expected);
}

}  // namespace complex_expect
