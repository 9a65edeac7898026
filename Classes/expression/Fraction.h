#pragma once
// An exact rational number held as a mixed number of 32-bit integers: whole + numerator /
// denominator. Any field may hold the unknown marker. The polar graph labels its radial lines with
// simplified multiples of π through it; it also offers exact arithmetic and comparison.
//
// Arithmetic is carried out in wider integers and reduced; a result with a field that does not fit
// in 32 bits, or computed from a fraction that is not completely known, is the unknown fraction
// (the marker in every field) rather than a wrapped-around number.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSObject.h"

class Fraction : public NSObject {
  NS_CLASS(Fraction, NSObject)
 public:
  // 2^31 − 2: a field that is not known.
  static constexpr int32_t kUnknown = 2147483646;

  // Numerator and denominator unknown, whole 0.
  Ref<Fraction> init();
  Ref<Fraction> initWithNumeratorDenominator(int32_t numerator, int32_t denominator);
  Ref<Fraction> initWithNumeratorDenominatorWhole(int32_t numerator, int32_t denominator, int32_t whole);
  // The marker in every field.
  static Ref<Fraction> unknownFraction();

  int32_t numerator() const { return numerator_; }
  void setNumerator(int32_t value) { numerator_ = value; }
  int32_t denominator() const { return denominator_; }
  void setDenominator(int32_t value) { denominator_ = value; }
  int32_t whole() const { return whole_; }
  void setWhole(int32_t value) { whole_ = value; }

  bool isCompletelyKnown() const;
  // numerator + whole × denominator, in 64 bits.
  int64_t improperNumerator() const;
  Ref<Fraction> improperForm() const;

  Ref<Fraction> times(const Ref<Fraction>& other) const;
  Ref<Fraction> dividedBy(const Ref<Fraction>& other) const;
  Ref<Fraction> plus(const Ref<Fraction>& other) const;
  Ref<Fraction> minus(const Ref<Fraction>& other) const;

  // Reduced, with the whole part folded in (and moved back out when the denominator is 1); 0/0
  // gives 0/1. A fraction that is not completely known is copied unchanged.
  Ref<Fraction> newSimplifiedForm() const;
  Ref<Fraction> simplifiedForm() const { return newSimplifiedForm(); }
  // Whole part and remainder, truncating toward zero (−7/4 is −1 and −3/4); nil when not completely
  // known. A zero denominator divides nothing: the value stays in the numerator.
  Ref<Fraction> newMixedForm() const;
  Ref<Fraction> mixedForm() const { return newMixedForm(); }
  // whole + numerator / denominator, truncating; the marker when not completely known or when the
  // denominator is 0.
  int32_t mixedWhole() const;

  bool equals(const Ref<Fraction>& other) const;
  bool isIdenticalTo(const Ref<Fraction>& other) const;
  bool greaterThan(const Ref<Fraction>& other) const;
  bool greaterThanOrEqualTo(const Ref<Fraction>& other) const;

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<Fraction> copyFraction() const;
  Ref<Fraction> copyWithUnknownsSetToZero() const;

  // "whole numerator/denominator".
  std::string description() const override;
  // The value as a multiple of a factor, such as "π": "2π/3", "-π", "7π/6"; "" for 0, and "" with a
  // log line for a fraction with both a whole part and a numerator.
  std::string stringValueWithNumeratorFactor(const std::string& factor) const;

 private:
  // The simplified mixed form of num / den, or the unknown fraction when a field does not fit.
  static Ref<Fraction> reducedFraction(__int128 num, __int128 den);

  int32_t numerator_ = kUnknown;
  int32_t denominator_ = kUnknown;
  int32_t whole_ = 0;
};
