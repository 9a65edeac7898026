#pragma once
// Discrete distributions of fair dice and coins, and the inverse error function.

#include <cstdint>

namespace NumericalRoutines {

// The probability that n fair k-sided dice (faces 1 to k) sum to exactly s, or to at least s.
//
// The table of outcomes has s − n + 1 cells and is rebuilt once per die; a table of more than
// kTableCellLimit cells, or work beyond kDiceWorkLimit cell additions (dice × cells × the cells one
// die spreads over), gives NaN rather than memory or a wait the user cannot spare. No sensible
// question comes near either bound.
double diceSumExactlyProbability(int32_t k, int32_t n, int32_t s);
double diceSumAtLeastProbability(int32_t k, int32_t n, int32_t s);
inline constexpr double kDiceWorkLimit = 1e8;
inline constexpr int64_t kTableCellLimit = 1000000;

// The probability of exactly k heads, or of at least k heads, in n tosses of a coin that shows
// heads with probability p (NaN for p outside [0, 1]). The table is bounded as the dice tables
// are, a coin counting as a two-faced die.
double binomialExactlyProbability(double p, int32_t n, int32_t k);
double binomialAtLeastProbability(double p, int32_t n, int32_t k);

// erf⁻¹(x) for −1 < x < 1 (NaN outside): a rational approximation of the normal quantile, polished by
// two Newton steps on erf.
double inverseErrorFunction(double x);

}  // namespace NumericalRoutines
