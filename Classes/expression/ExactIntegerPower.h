#pragma once
// The correctly rounded whole powers x^n of ComplexMath::realIntegerPower, inline, for code that
// wants the power without a call (the compiled programs of graphs). Both ways of finding a
// product's exact error give the same error, so every power here is the same double either way.

#include <bit>
#include <cmath>
#include <cstdint>

#include "Classes/expression/ComplexMath.h"

namespace ExactIntegerPower {

// a split into a high half of 26 bits and the rest (Veltkamp), so that products of halves are
// exact; for |a| well below the largest double.
struct Halves {
  double high, low;
};
inline Halves halves(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double high = t - (t - a);
  return {high, a - high};
}

// The rounding error of the product p = a·b, exactly, for products that neither overflow nor come
// near the subnormal numbers: from the halves of a and b (Dekker), or fused.
struct SplitProducts {
  static double error(double a, double b, double p) {
    const Halves x = halves(a), y = halves(b);
    return ((x.high * y.high - p) + x.high * y.low + x.low * y.high) + x.low * y.low;
  }
};
// Fused: only for code that runs on processors with fused multiply-adds (see
// ComplexMath::fastestExactProducts). The instruction is written out, so that code compiled for
// every processor can take it inline where it runs on one of these; fma itself would be a call.
struct FusedProducts {
  [[gnu::always_inline]] static double error(double a, double b, double p) {
#if defined(__x86_64__)
    double e = -p;
    asm("vfmadd231sd %[b], %[a], %[e]" : [e] "+x"(e) : [a] "x"(a), [b] "x"(b));
    return e;
#else
    return std::fma(a, b, -p);
#endif
  }
};

// realIntegerPower, with the errors of its products from Products.
template <typename Products>
[[gnu::always_inline]] inline double power(double x, int32_t n) {
  // Inside these bounds no product below overflows, and no part carried loses a bit to underflow.
  constexpr double kSmallest = 0x1p-900, kLargest = 0x1p900;
  const double magnitude = std::fabs(x);
  if (n < 3 || n > ComplexMath::kLargestExactPower || !(magnitude >= 0x1p-300 && magnitude <= 0x1p300))
    return std::pow(x, n);
  if (n == 3) {
    // The most common power: x·x exactly as p + e, and (p + e)·x as q + f + e·x, rounded once.
    const double p = magnitude * magnitude, e = Products::error(magnitude, magnitude, p);
    const double q = p * magnitude, f = Products::error(p, magnitude, q);
    const double cube = q + (f + e * magnitude);
    return x < 0 ? -cube : cube;
  }
  // The power as hi + lo, |lo| within half a unit in the last place of hi, left to right through
  // the bits of n: square, and multiply by x where the bit is set.
  double hi = magnitude, lo = 0.0;
  for (int bit = 30 - std::countl_zero(static_cast<uint32_t>(n)); bit >= 0; --bit) {
    double p = hi * hi;
    double e = Products::error(hi, hi, p) + 2.0 * (hi * lo);
    hi = p + e;
    lo = e - (hi - p);
    if ((n >> bit) & 1) {
      p = hi * magnitude;
      e = Products::error(hi, magnitude, p) + lo * magnitude;
      hi = p + e;
      lo = e - (hi - p);
    }
    if (!(hi >= kSmallest && hi <= kLargest)) return std::pow(x, n);
  }
  // hi is hi + lo rounded to a double.
  return x < 0 && (n & 1) ? -hi : hi;
}

// BivarFunctionValues::wholePower, 1 ≤ n ≤ ComplexMath::kLargestExactPower, with the power inline.
template <typename Products>
[[gnu::always_inline]] inline double wholePower(double x, int32_t n) {
  if (n == 1) return x;
  if (n == 2) return x * x;
  return power<Products>(x, n);
}

}  // namespace ExactIntegerPower
