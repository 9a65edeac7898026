#pragma once
// Discrete distributions of fair dice and coins, and the inverse error function.

#include <cstdint>

namespace NumericalRoutines {

// The probability that n fair k-sided dice (faces 1 to k) sum to exactly s, or to at least s.
//
// The table of outcomes has s − n + 1 cells and is rebuilt once per die; inputs for which that work
// would exceed kDiceWorkLimit cell additions give NaN rather than a wait the user cannot end.
double diceSumExactlyProbability(int32_t k, int32_t n, int32_t s);
double diceSumAtLeastProbability(int32_t k, int32_t n, int32_t s);
inline constexpr double kDiceWorkLimit = 1e7;

// erf⁻¹(x) for −1 < x < 1 (NaN outside): a rational approximation of the normal quantile, polished by
// two Newton steps on erf.
double inverseErrorFunction(double x);

}  // namespace NumericalRoutines
