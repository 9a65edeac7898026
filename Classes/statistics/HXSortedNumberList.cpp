/*
 * Answers one-variable statistics by position in an ascending vector, which is filled once by one
 * of three initialisers. Nothing here sorts or checks the order, so minimum, maximum, median,
 * quartiles and modes are only right if the values arrive sorted. Results are computed anew on
 * each call; standardDeviation() builds on variance(), which builds on mean() and sum().
 */
#include "Classes/statistics/HXSortedNumberList.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {
constexpr double kUndefined = -std::numeric_limits<double>::infinity();

double midpoint(double a, double b) { return (a + b) * 0.5; }
}  // namespace

Ref<HXSortedNumberList> HXSortedNumberList::initWithDataColumn(const Ref<HXStatDatasetDataColumn>& column) {
  super::init();
  // Row 0 is the header: a column with count 5 is read from row 1 for 4 rows.
  if (column && column->count() > 0) values_ = column->sortedDoubleValuesWithRange(NSMakeRange(1, column->count() - 1));
  return self<HXSortedNumberList>();
}

Ref<HXSortedNumberList> HXSortedNumberList::initWithSortedData(const Ref<NSArray>& numbers) {
  super::init();
  if (numbers) {
    values_.reserve(numbers->count());
    for (const auto& item : *numbers) {
      auto number = cast<NSNumber>(item);
      // An item that is not a number becomes NaN instead of being dropped, so the count still
      // matches the array.
      values_.push_back(number ? number->doubleValue() : std::numeric_limits<double>::quiet_NaN());
    }
  }
  return self<HXSortedNumberList>();
}

Ref<HXSortedNumberList> HXSortedNumberList::initWithSortedValues(std::vector<double> values) {
  super::init();
  values_ = std::move(values);
  return self<HXSortedNumberList>();
}

double HXSortedNumberList::minimum() const { return values_.empty() ? kUndefined : values_.front(); }

// Where NaN is sorted last, a single one makes this NaN while minimum() can still be a number.
double HXSortedNumberList::maximum() const { return values_.empty() ? kUndefined : values_.back(); }

double HXSortedNumberList::median() const {
  const size_t n = values_.size();
  if (n == 0) return kUndefined;
  // Five values give index 2; four give the midpoint of indexes 1 and 2.
  if (n % 2 == 1) return values_[n / 2];
  return midpoint(values_[n / 2 - 1], values_[n / 2]);
}

std::vector<double> HXSortedNumberList::modeArray() const {
  std::vector<double> modes;
  size_t longest = 0;
  size_t run = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    // Equality is exact, so each NaN is a run of its own.
    run = (i > 0 && values_[i] == values_[i - 1]) ? run + 1 : 1;
    // For 1, 1, 2, 2, 3 the second 1 raises the longest run to 2 and restarts the list with 1; the
    // second 2 ties and is appended, giving 1 and 2.
    if (run == longest) {
      modes.push_back(values_[i]);
    } else if (run > longest) {
      modes.assign(1, values_[i]);
      longest = run;
    }
  }
  return modes;
}

double HXSortedNumberList::sum() const {
  double total = 0;
  for (double value : values_) total += value;
  return total;
}

double HXSortedNumberList::mean() const {
  return values_.empty() ? kUndefined : sum() / static_cast<double>(values_.size());
}

double HXSortedNumberList::variance() const {
  // A single value would make the divisor n - 1 zero.
  if (values_.size() < 2) return kUndefined;
  const double m = mean();
  double squares = 0;
  for (double value : values_) squares += (value - m) * (value - m);
  return squares / static_cast<double>(values_.size() - 1);
}

double HXSortedNumberList::standardDeviation() const {
  const double v = variance();
  // The square root of minus infinity would be NaN, so the mark is passed on as it is.
  return v == kUndefined ? kUndefined : std::sqrt(v);
}

// With q = n div 4 and r = n mod 4, the halves' medians fall on these indexes. Below two values
// there are no halves.
double HXSortedNumberList::lowerQuartile() const {
  const size_t n = values_.size();
  if (n < 2) return kUndefined;
  const size_t q = n / 4;
  // q is at least 1 here, since counts 2 and 3 leave remainders 2 and 3, so q - 1 cannot wrap.
  // Five values give the midpoint of indexes 0 and 1; seven give index 1.
  if (n % 4 < 2) return midpoint(values_[q - 1], values_[q]);
  return values_[q];
}

double HXSortedNumberList::upperQuartile() const {
  const size_t n = values_.size();
  if (n < 2) return kUndefined;
  const size_t q = n / 4;
  // Five values give the midpoint of indexes 3 and 4, six give index 4 and seven give index 5.
  switch (n % 4) {
    case 0: return midpoint(values_[3 * q - 1], values_[3 * q]);
    case 1: return midpoint(values_[3 * q], values_[3 * q + 1]);
    case 2: return values_[3 * q + 1];
    default: return values_[3 * q + 2];
  }
}

bool HXSortedNumberList::allDataAreIntegers() const {
  for (double value : values_) {
    // 2.5 and 3e9 have no equal 32-bit integer and end the loop; NaN does too, as it equals
    // nothing.
    if (static_cast<double>(QVIntegerConversion::saturatingInt32(value)) != value) return false;
  }
  return true;
}

NS_REGISTER_CLASS(HXSortedNumberList);
