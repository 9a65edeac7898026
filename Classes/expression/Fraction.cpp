/*
 * Does exact arithmetic on mixed numbers by folding the whole part into the numerator,
 * cross-multiplying in 128 bits and bringing the result back to 32-bit fields. The four operators
 * share one path: improperNumerator supplies the operands, and reducedFraction cancels, fixes the
 * sign and splits off the whole part. The ordering tests build on minus, while equality
 * cross-multiplies directly. Unknown operands and oversized results end as the unknown marker, so
 * a caller must ask isCompletelyKnown before using the fields.
 */
#include "Classes/expression/Fraction.h"

#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/GcdOfIntegers.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"
#include "QVLibrary/Classes/foundation/QVLog.h"

namespace {

constexpr __int128 kInt64Max = INT64_MAX;
constexpr __int128 kInt64Min = INT64_MIN;

bool fitsInt32(__int128 value) { return value >= INT32_MIN && value <= INT32_MAX; }
bool fitsInt64(__int128 value) { return value >= kInt64Min && value <= kInt64Max; }
int32_t unknownAsZero(int32_t value) { return value == Fraction::kUnknown ? 0 : value; }

}  // namespace

Ref<Fraction> Fraction::init() {
  super::init();
  numerator_ = kUnknown;
  denominator_ = kUnknown;
  whole_ = 0;
  return self<Fraction>();
}

Ref<Fraction> Fraction::initWithNumeratorDenominator(int32_t numerator, int32_t denominator) {
  return initWithNumeratorDenominatorWhole(numerator, denominator, 0);
}

// The fields are stored as given: nothing is reduced, signs stay where they are and a zero
// denominator is accepted, so the methods that divide check for it themselves.
Ref<Fraction> Fraction::initWithNumeratorDenominatorWhole(int32_t numerator, int32_t denominator, int32_t whole) {
  super::init();
  numerator_ = numerator;
  denominator_ = denominator;
  whole_ = whole;
  return self<Fraction>();
}

Ref<Fraction> Fraction::unknownFraction() {
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(kUnknown, kUnknown, kUnknown);
}

bool Fraction::isCompletelyKnown() const {
  return numerator_ != kUnknown && denominator_ != kUnknown && whole_ != kUnknown;
}

int64_t Fraction::improperNumerator() const {
  // Widening comes before the multiplication; the magnitude stays near 2^62 at most, which 64 bits
  // hold. For 1 and 3/4 the result is 3 + 1 × 4 = 7.
  return static_cast<int64_t>(numerator_) + static_cast<int64_t>(whole_) * denominator_;
}

// Keeps the denominator and does not reduce: 1 and 2/4 becomes 6/4.
Ref<Fraction> Fraction::improperForm() const {
  if (!isCompletelyKnown()) return copyFraction();
  const int64_t improper = improperNumerator();
  if (!fitsInt32(improper)) return unknownFraction();
  return alloc<Fraction>()->initWithNumeratorDenominator(static_cast<int32_t>(improper), denominator_);
}

// For 3/4 times 2/1 the arguments are 6 and 4: the gcd 2 leaves 3/2, which splits into whole 1 and
// 1/2.
Ref<Fraction> Fraction::reducedFraction(__int128 num, __int128 den) {
  // The gcd is taken on 64-bit values, so a wider product is given up here even if cancelling
  // would have made it fit.
  if (!fitsInt64(num) || !fitsInt64(den)) return unknownFraction();
  int64_t n = static_cast<int64_t>(num), d = static_cast<int64_t>(den);
  const uint64_t g = gcdOfIntegers(n, d);
  if (g == 0) return alloc<Fraction>()->initWithNumeratorDenominatorWhole(0, 1, 0);
  // g divides both exactly; it exceeds INT64_MAX only for n = d = INT64_MIN, which cannot arise from
  // products of 32-bit fields.
  __int128 rn = static_cast<__int128>(n) / static_cast<__int128>(g);
  __int128 rd = static_cast<__int128>(d) / static_cast<__int128>(g);
  // The minus sign moves to the numerator; greaterThan reads the sign of the value there and in
  // the whole part.
  if (rd < 0) {
    rn = -rn;
    rd = -rd;
  }
  __int128 whole = 0;
  // Truncation gives quotient and remainder matching signs: −3/2 becomes −1 and −1/2. A zero
  // denominator skips the split and stays in the result.
  if (rd != 0) {
    whole = rn / rd;
    rn = rn % rd;
  }
  if (!fitsInt32(rn) || !fitsInt32(rd) || !fitsInt32(whole)) return unknownFraction();
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(static_cast<int32_t>(rn), static_cast<int32_t>(rd),
                                                              static_cast<int32_t>(whole));
}

Ref<Fraction> Fraction::newSimplifiedForm() const {
  if (!isCompletelyKnown()) return copyFraction();
  // A divisor of numerator and denominator also divides numerator + whole × denominator, so the
  // divisions below are exact. For 1 and 2/4, g is 2 and 6/4 becomes 3/2.
  const uint64_t g = gcdOfIntegers(numerator_, denominator_);
  if (g == 0) return alloc<Fraction>()->initWithNumeratorDenominatorWhole(0, 1, 0);
  // The cast keeps the division signed; an unsigned g would turn a negative numerator into a huge
  // positive one.
  __int128 n = improperNumerator() / static_cast<int64_t>(g);
  __int128 d = static_cast<int64_t>(denominator_) / static_cast<int64_t>(g);
  if (d < 0) {
    n = -n;
    d = -d;
  }
  __int128 whole = 0;
  if (d == 1) {
    whole = n;
    n = 0;
  }
  // Flipping the sign of INT32_MIN gives 2^31, one past the largest field value, so 1/INT32_MIN
  // ends as the unknown fraction.
  if (!fitsInt32(n) || !fitsInt32(d) || !fitsInt32(whole)) return unknownFraction();
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(static_cast<int32_t>(n), static_cast<int32_t>(d),
                                                              static_cast<int32_t>(whole));
}

Ref<Fraction> Fraction::newMixedForm() const {
  if (!isCompletelyKnown()) return nullptr;
  const int64_t improper = improperNumerator();
  // Dividing by a zero denominator is undefined; with it the whole part adds nothing, so the value
  // stays the numerator over 0.
  if (denominator_ == 0) return alloc<Fraction>()->initWithNumeratorDenominatorWhole(numerator_, 0, 0);
  const int64_t whole = improper / denominator_;
  // The remainder is smaller in magnitude than the denominator, so only the whole part needs a
  // range check. Nothing is reduced: 10/4 gives 2 and 2/4.
  const int64_t remainder = improper % denominator_;
  if (!fitsInt32(whole)) return unknownFraction();
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(static_cast<int32_t>(remainder), denominator_,
                                                              static_cast<int32_t>(whole));
}

int32_t Fraction::mixedWhole() const {
  if (!isCompletelyKnown() || denominator_ == 0) return kUnknown;
  const int64_t result = static_cast<int64_t>(whole_) + static_cast<int64_t>(numerator_) / denominator_;
  return fitsInt32(result) ? static_cast<int32_t>(result) : kUnknown;
}

Ref<Fraction> Fraction::times(const Ref<Fraction>& other) const {
  if (!other || !isCompletelyKnown() || !other->isCompletelyKnown()) return unknownFraction();
  // Each improper numerator is at most about 2^62 in magnitude, so even p * r stays near 2^124 and
  // cannot overflow.
  const __int128 p = improperNumerator(), q = denominator_, r = other->improperNumerator(), s = other->denominator_;
  return reducedFraction(p * r, q * s);
}

Ref<Fraction> Fraction::dividedBy(const Ref<Fraction>& other) const {
  if (!other || !isCompletelyKnown() || !other->isCompletelyKnown()) return unknownFraction();
  const __int128 p = improperNumerator(), q = denominator_, r = other->improperNumerator(), s = other->denominator_;
  // A zero divisor puts 0 in the denominator: 3/4 divided by 0/1 comes back as 1/0, which still
  // counts as completely known.
  return reducedFraction(p * s, q * r);
}

Ref<Fraction> Fraction::plus(const Ref<Fraction>& other) const {
  if (!other || !isCompletelyKnown() || !other->isCompletelyKnown()) return unknownFraction();
  const __int128 p = improperNumerator(), q = denominator_, r = other->improperNumerator(), s = other->denominator_;
  return reducedFraction(p * s + q * r, q * s);
}

Ref<Fraction> Fraction::minus(const Ref<Fraction>& other) const {
  if (!other || !isCompletelyKnown() || !other->isCompletelyKnown()) return unknownFraction();
  const __int128 p = improperNumerator(), q = denominator_, r = other->improperNumerator(), s = other->denominator_;
  return reducedFraction(p * s - q * r, q * s);
}

bool Fraction::equals(const Ref<Fraction>& other) const {
  if (!other) return false;
  // A fraction with an unknown or zero denominator equals nothing, not even itself; isIdenticalTo
  // compares the raw fields instead. An unknown whole part or numerator counts as 0 here.
  if (denominator_ == kUnknown || other->denominator_ == kUnknown) return false;
  if (denominator_ == 0 || other->denominator_ == 0) return false;
  const __int128 mine = static_cast<__int128>(unknownAsZero(whole_)) * denominator_ + unknownAsZero(numerator_);
  const __int128 theirs =
      static_cast<__int128>(unknownAsZero(other->whole_)) * other->denominator_ + unknownAsZero(other->numerator_);
  // Cross-multiplying avoids reducing either side: 1/2 and 2/4 compare 1 × 4 with 2 × 2.
  return mine * other->denominator_ == theirs * denominator_;
}

bool Fraction::isIdenticalTo(const Ref<Fraction>& other) const {
  return other && numerator_ == other->numerator_ && denominator_ == other->denominator_ && whole_ == other->whole_;
}

// A difference that could not be formed (an unknown operand, or a field past 32 bits) orders
// nothing: both comparisons answer NO rather than reading the marker as a large whole part.
bool Fraction::greaterThan(const Ref<Fraction>& other) const {
  // A nil operand gives the unknown fraction, not nil, so the result can be used without a null
  // check.
  auto difference = minus(other);
  if (!difference->isCompletelyKnown()) return false;
  // The difference arrives split, such as 2 and 1/2; simplifying folds it to 5/2 with whole 0, or
  // to a bare whole number, so one field carries the sign.
  difference = difference->newSimplifiedForm();
  return difference->whole_ > 0 || (difference->whole_ == 0 && difference->numerator_ > 0);
}

bool Fraction::greaterThanOrEqualTo(const Ref<Fraction>& other) const {
  auto difference = minus(other);
  if (!difference->isCompletelyKnown()) return false;
  difference = difference->newMixedForm();
  // Equal operands leave 0/1 and pass. A difference of −1/2 has whole 0, so the numerator must be
  // tested to reject it.
  return difference->whole_ > 0 || (difference->whole_ == 0 && difference->numerator_ >= 0);
}

Ref<NSObject> Fraction::copy() const { return copyFraction(); }

Ref<Fraction> Fraction::copyFraction() const {
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(numerator_, denominator_, whole_);
}

Ref<Fraction> Fraction::copyWithUnknownsSetToZero() const {
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(unknownAsZero(numerator_), unknownAsZero(denominator_),
                                                              unknownAsZero(whole_));
}

std::string Fraction::description() const {
  return std::to_string(whole_) + " " + std::to_string(numerator_) + "/" + std::to_string(denominator_);
}

// Expects the form newSimplifiedForm gives. Results of the arithmetic methods are split into whole
// and remainder, so 1 and 2/3 must first be simplified to 5/3 to get a text.
std::string Fraction::stringValueWithNumeratorFactor(const std::string& factor) const {
  using NSString_QVAdditions::monomialStringWithIntegerSuffix;
  if (numerator_ == 0) return monomialStringWithIntegerSuffix(whole_, factor);
  std::string result;
  if (whole_ == 0) result = monomialStringWithIntegerSuffix(numerator_, factor) + "/" + std::to_string(denominator_);
  if (result.empty()) NSString_QVAdditions::qvPrintLine(ExpressionTexts::kFractionEmptyStringLog);
  return result;
}

NS_REGISTER_CLASS(Fraction);
