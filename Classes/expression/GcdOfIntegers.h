#pragma once
// The greatest common divisor of two integers, shared by the fractions of the engine and the
// graphing code. It works in 64 bits so that products of 32-bit fields can be reduced without
// overflow.

#include <cstdint>

// gcd(|a|, |b|) by Euclid's algorithm; gcd(0, 0) is 0 and gcd(a, 0) is |a|. The magnitudes are
// taken as unsigned numbers, so even INT64_MIN has its true divisor (2^63).
inline uint64_t gcdOfIntegers(int64_t a, int64_t b) {
  uint64_t x = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  uint64_t y = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  while (y != 0) {
    const uint64_t r = x % y;
    x = y;
    y = r;
  }
  return x;
}
