#pragma once
// The scalar value of the engine: a complex double (real, imaginary). Undefined is NaN in both parts.

#include <complex>
#include <limits>

using ComplexDouble = std::complex<double>;

inline ComplexDouble complexNaN() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan};
}

// Significant figures of a value that has no limit (an exact number); also the platform's
// not-found index.
inline constexpr int kNoSigFigLimit = 2147483647;
// The exponent of the last significant digit of an exact number.
inline constexpr int kExactExponent = -2147483647;
