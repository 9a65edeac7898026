#include "Classes/expression/NumericalRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NumericalRoutines {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whether rebuilding a table of `cells` cells for each of n dice, each cell summing up to k old
// cells, stays within the work limit.
bool diceWorkIsBounded(int64_t k, int64_t n, int64_t cells) {
  if (cells > kTableCellLimit) return false;
  const double window = static_cast<double>(std::min<int64_t>(k, cells));
  return static_cast<double>(n) * static_cast<double>(cells) * window <= kDiceWorkLimit;
}

// One die: cell j of the new table is the mean of old cells j − k + 1 … j (the die adds 0 to k − 1
// to the offset above the minimum sum).
double windowMean(const std::vector<double>& old, int64_t j, int64_t k) {
  double sum = 0.0;
  for (int64_t i = std::max<int64_t>(0, j - k + 1); i <= j; ++i) sum += old[static_cast<size_t>(i)];
  return sum / static_cast<double>(k);
}

// The table of offsets above the minimum sum n, one die at a time; with `collectTail` the last cell
// gathers every outcome at or above it.
double diceTable(int64_t k, int64_t n, int64_t d, bool collectTail) {
  if (!diceWorkIsBounded(k, n, d + 1)) return kNaN;
  std::vector<double> table(static_cast<size_t>(d + 1), 0.0), next(static_cast<size_t>(d + 1), 0.0);
  table[0] = 1.0;
  for (int64_t die = 0; die < n; ++die) {
    std::fill(next.begin(), next.end(), 0.0);
    for (int64_t j = 0; j < d; ++j) next[static_cast<size_t>(j)] = windowMean(table, j, k);
    if (collectTail) {
      // From offset d − k + b exactly b faces reach the tail; the tail itself keeps all k faces.
      double tail = 0.0;
      for (int64_t b = std::max<int64_t>(1, k - d); b <= k; ++b) {
        tail += static_cast<double>(b) * table[static_cast<size_t>(d - k + b)];
      }
      next[static_cast<size_t>(d)] = tail / static_cast<double>(k);
    } else {
      next[static_cast<size_t>(d)] = windowMean(table, d, k);
    }
    table.swap(next);
  }
  return table[static_cast<size_t>(d)];
}

// The coin table: cell j holds the probability of j heads so far, updated once per toss from the
// top down.
std::vector<double> binomialTable(double p, int64_t n, int64_t cells) {
  std::vector<double> table(static_cast<size_t>(cells), 0.0);
  table[0] = 1.0;
  for (int64_t toss = 0; toss < n; ++toss) {
    for (int64_t j = cells - 1; j >= 0; --j) {
      const double below = j > 0 ? table[static_cast<size_t>(j - 1)] : 0.0;
      table[static_cast<size_t>(j)] = below * p + table[static_cast<size_t>(j)] * (1.0 - p);
    }
  }
  return table;
}

}  // namespace

double binomialExactlyProbability(double p, int32_t n32, int32_t k32) {
  const int64_t n = n32, k = k32;
  if (p < 0.0 || p > 1.0) return kNaN;
  if (k > n || k < 0 || n < 0) return 0.0;
  if (!diceWorkIsBounded(2, n, k + 1)) return kNaN;
  return binomialTable(p, n, k + 1)[static_cast<size_t>(k)];
}

double binomialAtLeastProbability(double p, int32_t n32, int32_t k32) {
  const int64_t n = n32, k = k32;
  if (p < 0.0 || p > 1.0) return kNaN;
  if (k > n) return 0.0;
  if (k < 0) return 1.0;
  if (n < 0) return 0.0;
  if (!diceWorkIsBounded(2, n, n + 1)) return kNaN;
  const auto table = binomialTable(p, n, n + 1);
  double sum = 0.0;
  for (int64_t j = k; j <= n; ++j) sum += table[static_cast<size_t>(j)];
  checkCondition(sum > 0.0 && sum <= 1.0);
  return sum;
}

double diceSumExactlyProbability(int32_t k32, int32_t n32, int32_t s32) {
  const int64_t k = k32, n = n32, s = s32;
  if (k * n < s || k < 1 || n < 0 || s < n) return 0.0;
  return diceTable(k, n, s - n, false);
}

double diceSumAtLeastProbability(int32_t k32, int32_t n32, int32_t s32) {
  const int64_t k = k32, n = n32, s = s32;
  if (n < 0) return 0.0;
  if (s < n) return 1.0;
  // This also answers every k < 1 with a die thrown, so the table never divides by such a k.
  if ((k - 1) * n < s - n) return 0.0;
  return diceTable(k, n, s - n, true);
}

double inverseErrorFunction(double x) {
  if (!(x > -1.0 && x < 1.0)) return kNaN;
  // The normal quantile of p = (x + 1) / 2 by a rational approximation in three regions.
  static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                             1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                             6.680131188771972e+01, -1.328068155288572e+01};
  static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                             -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                             3.754408661907416e+00};
  const double pLow = 0.02425, pHigh = 1.0 - pLow;
  const double p = x / 2.0 + 0.5;
  auto tail = [&](double q) {
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
  };
  double quantile;
  if (p < pLow) {
    quantile = tail(std::sqrt(-2.0 * std::log(p)));
  } else if (p > pHigh) {
    quantile = -tail(std::sqrt(-2.0 * std::log(1.0 - p)));
  } else {
    const double q = p - 0.5;
    const double r = q * q;
    quantile = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
               (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
  }
  double y = quantile * 0.7071067811865476;  // 1/√2: from the normal quantile to erf⁻¹
  for (int step = 0; step < 2; ++step) {
    y -= (std::erf(y) - x) / (1.1283791670955126 * std::exp(-y * y));  // 2/√π · e^(−y²) is erf′(y)
  }
  return y;
}

}  // namespace NumericalRoutines
