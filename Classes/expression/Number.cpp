/*
 * Wraps one complex double as an expression that can be read from token text, compared, printed,
 * scaled and archived. The initialisers end in initWithComplex or return null.
 * newNumberWithTokenText stands in front of the text reader and chooses an ApproximateNumber when
 * the text holds a significance marker. Display texts pass through valueText, where a form
 * attribute may replace the decimal text.
 */
#include "Classes/expression/Number.h"

#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FractionText.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/NSString_HXNumberAdditions.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;
// Seconds that would print as "60" with two digits.
constexpr double kSecondsThatCarry = 59.995;
// Below this the degrees, after any carry, still fit the 32-bit integer of the text.
constexpr double kLargestDMSDegrees = 2147483647.0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the markers out so that they do not cut the reading of the number short: "12sig3" becomes
// "123".
std::string removingSig(const std::string& text) {
  std::string result;
  const std::string sig = ExpressionTexts::kSigToken;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, sig.size(), sig) == 0) {
      i += sig.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

// Works on the magnitude and puts the sign in front at the end. For 1.5125 the degrees are 1, the
// remainder gives 30.75 minutes, and its fraction gives 45 seconds.
std::string degreesMinutesSeconds(double value) {
  if (value == 0) return "0";
  const double d = std::fabs(value);
  // Held in 64 bits so that the carry below cannot overflow; the value is clamped to 32 bits when
  // printed.
  int64_t degrees = QVIntegerConversion::saturatingInt32(d);
  const double m = (d - static_cast<double>(degrees)) * 60;
  int64_t minutes = QVIntegerConversion::saturatingInt32(m);
  double s = (m - static_cast<double>(minutes)) * 60;
  // Less than half a hundredth would round to zero at two digits anyway; this also clears residue
  // left by the subtractions.
  if (s < 0.005) s = 0;
  // Two-digit seconds never read 60: carry into the minutes, and 60 minutes into the degrees.
  if (s >= kSecondsThatCarry) {
    s = 0;
    ++minutes;
  }
  // For 1.99999999 the minutes are 59 and the seconds about 59.99996, so both carries run and the
  // result is 2 degrees, 0 minutes and 0 seconds.
  if (minutes >= 60) {
    minutes -= 60;
    ++degrees;
  }
  const std::string seconds =
      NSString_QVAdditions::displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(
          s, 2, false, 2147483647, false);
  return NSStringWithFormat(ExpressionTexts::kDMSFormat, value < 0 ? "-" : "",
                            static_cast<int>(QVIntegerConversion::clampToInt32(degrees)), static_cast<int>(minutes),
                            seconds);
}

}  // namespace

// --- Creation ---

Ref<Number> Number::initWithComplex(ComplexDouble value) {
  super::init();
  number_ = value;
  return self<Number>();
}

Ref<Number> Number::initZero() { return initWithComplex({0, 0}); }

Ref<Number> Number::initOne() { return initWithComplex({1, 0}); }

Ref<Number> Number::initWithNSNumber(const Ref<NSNumber>& number) {
  // A null number counts as 0, whereas a null token below gives a null result.
  return initWithComplex({number ? number->doubleValue() : 0.0, 0});
}

Ref<Number> Number::initWithToken(const Ref<Token>& token) {
  if (!token) return nullptr;
  return initWithTokenText(token->internalRepresentation());
}

Ref<Number> Number::initWithTokenText(const std::string& text) {
  // Each step that reads again does so on a shorter text, so this ends.
  if (text.empty()) return nullptr;
  if (text == "i") return initWithComplex({0, 1});
  if (NSString_ToDisplayString::isConstantWithUncertainFinalDigit(text)) {
    const std::string shorter = NSString_ToDisplayString::mutableStringWithUncertaintyDeleted(text);
    // The comparison stops endless recursion: "G=x(y)" passes the test above, but its group holds
    // no digits, so nothing is removed. "G=6.674(3)" becomes "G=6.674" and is read again, this
    // time from after the "=".
    if (shorter != text) return initWithTokenText(shorter);
  }
  const char first = text[0];
  // The longest leading decimal number, read in the C locale; a text with no leading number
  // (".", "E5") reads as 0.
  if (isDigit(first) || first == '.' || first == 'E') return initWithComplex({NSNumberText::readDouble(text), 0});
  if (text == "e") return initWithComplex({kE, 0});
  if (text == "π") return initWithComplex({kPi, 0});
  // The search starts at the second-last character, so a final "=" is not matched and the text
  // after the match is not empty. For a one-character text the subtraction wraps round to a huge
  // position, and the size test on the next line rejects that case.
  const auto equals = text.rfind('=', text.size() - 2);
  if (text.size() >= 2 && equals != std::string::npos) return initWithTokenText(text.substr(equals + 1));
  return nullptr;
}

Ref<Number> Number::numberWithComplex(ComplexDouble value) { return alloc<Number>()->initWithComplex(value); }

Ref<Number> Number::numberZero() { return numberWithComplex({0, 0}); }

Ref<Number> Number::numberOne() { return numberWithComplex({1, 0}); }

Ref<Number> Number::newNumberWithToken(const Ref<Token>& token) {
  return token ? newNumberWithTokenText(token->internalRepresentation()) : nullptr;
}

Ref<Number> Number::newNumberWithTokenText(const std::string& text) {
  // The digits before the last marker give the number of significant figures, leading zeros not
  // counted. "12.3sig4" becomes 12.34 with 3 significant figures.
  const NSInteger count = NSString_HXNumberAdditions::hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes(
      text, ExpressionTexts::kSigToken, true);
  if (count == NSNotFound) return alloc<Number>()->initWithTokenText(text);
  auto exact = alloc<Number>()->initWithTokenText(removingSig(text));
  // Text that is no number stays null here too, and must be caught before exact is dereferenced.
  if (!exact) return nullptr;
  return alloc<ApproximateNumber>()->initWithComplexSigFigs(exact->number(), QVIntegerConversion::clampToInt32(count));
}

// --- Questions ---

bool Number::isNumberZero() const { return number_.real() == 0 && number_.imag() == 0; }

bool Number::isNumberOne() const { return number_.real() == 1 && number_.imag() == 0; }

// The tolerance covers the imaginary part alone. The real part must be whole exactly, so 3 +
// 1e-12i is an integer and 3.00000000001 is not, unlike in MyMath::isInteger.
bool Number::isInteger() const {
  if (!complexIsNearlyReal(number_)) return false;
  const double re = number_.real();
  if (!QVIntegerConversion::fitsInInt32(re)) return false;
  return re == static_cast<double>(QVIntegerConversion::saturatingInt32(re));
}

bool Number::isEqualToExpression(const Expression* other) const {
  // The exact types must match, so a Number differs from an ApproximateNumber of the same value.
  // The match also makes the static_cast below valid.
  if (!other || typeid(*other) != typeid(*this)) return false;
  return complexEqualOrBothNaN(number_, static_cast<const Number*>(other)->number_);
}

void Number::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  // The cast is unchecked: the target must already be a Number or a subclass of it.
  static_cast<Number&>(target).number_ = number_;
}

// --- Texts ---

std::string Number::description() const {
  // These two tests look at the real part; a NaN imaginary part is left to
  // displayStringWithComplex. Infinities of both signs give the same text.
  if (std::isnan(number_.real())) return ExpressionTexts::kUndefined;
  if (std::isinf(number_.real())) return ExpressionTexts::kLowerCaseOverflow;
  if (number_.imag() == 0) return NSStringWithFormat("%g", number_.real());
  return NSString_ToDisplayString::displayStringWithComplex(number_);
}

std::string Number::genericDescription() const { return ExpressionTexts::kScalarGenericDescription; }

std::string Number::valueText(bool forInput) const {
  const auto form = attributeStringForKey(ExpressionTexts::kExpressionFormAttribute);
  // The forms describe a real number, so a value with a noticeable imaginary part keeps its
  // complex text.
  if (form && complexIsNearlyReal(number_)) {
    const double re = number_.real();
    // Undefined, infinite and astronomically large values have no whole number of degrees: they keep
    // their ordinary text instead of a made-up angle.
    if (*form == ExpressionTexts::kFormDegreesToDMS && !forInput && std::fabs(re) < kLargestDMSDegrees) {
      return degreesMinutesSeconds(re);
    }
    if (*form == ExpressionTexts::kFormToFraction || *form == ExpressionTexts::kFormToMixedNumber) {
      auto fraction = fractionFromDouble(re);
      // When no fraction is found for the value, control falls through to the decimal text.
      if (hasFraction(fraction)) {
        return *form == ExpressionTexts::kFormToFraction ? fractionString(fraction) : mixedNumberString(fraction);
      }
    }
  }
  std::string text = NSString_ToDisplayString::displayStringWithComplex(number_);
  // The digit test protects words such as "undefined", whose letters must not be changed; in a
  // number the "e" marks the exponent.
  if (text.find_first_of("0123456789") != std::string::npos) {
    for (char& c : text) {
      if (c == 'e') c = 'E';
    }
  }
  return text;
}

std::string Number::displayStringValue() const { return valueText(false); }

std::string Number::toInputDisplayString() const {
  // Passing true suppresses degrees, minutes and seconds, but fraction forms still apply.
  return NSStringWithFormat(ExpressionTexts::kInputWrapFormat, valueText(true));
}

Ref<NSAttributedString> Number::attributedInputDisplayStringValue() const {
  return TokenAttributedText::plain(toInputDisplayString());
}

// --- Significant figures ---

Ref<ApproximateNumber> Number::approximateNumberWithSigFigs(int sigFigs) const {
  return alloc<ApproximateNumber>()->initWithComplexSigFigs(number_, sigFigs);
}

int Number::exponentWithBaseReturningMantissa(int base, ComplexDouble* mantissa) const {
  if (number_.real() == 0 && number_.imag() == 0) {
    if (mantissa) *mantissa = {0, 0};
    // Zero could be multiplied forever without reaching 1, so it leaves here with a special value
    // that callers must test for.
    return kExactExponent;
  }
  // An infinite or undefined value has no finite mantissa; scaling it would never end.
  if (!std::isfinite(number_.real()) || !std::isfinite(number_.imag())) {
    if (mantissa) *mantissa = number_;
    return 0;
  }
  ComplexDouble m = number_;
  // The magnitude is scaled alongside m, which avoids computing the absolute value again on each
  // round.
  double r = std::abs(m);
  const double b = base;
  int exponent = 0;
  while (r >= b) {
    m /= b;
    r /= b;
    ++exponent;
  }
  while (r < 1) {
    m *= b;
    r *= b;
    --exponent;
  }
  if (mantissa) *mantissa = m;
  return exponent;
}

int Number::exponentOfLastSignificantDigit() const {
  const int sig = sigFigs();
  if (sig == kNoSigFigLimit) return kExactExponent;
  const int exponent = exponentWithBaseReturningMantissa(10, nullptr);
  // An exact zero has no last digit: the result is exact too.
  if (exponent == kExactExponent) return kExactExponent;
  // With 3 significant figures, 1234 has the exponent 3 and gives 3 - 3 + 1 = 1, the tens place.
  // The sum is done in 64 bits so that extreme values are clamped and do not overflow.
  return QVIntegerConversion::clampToInt32(static_cast<int64_t>(exponent) - sig + 1);
}

// --- Archive ---

void Number::encodeWithCoder(NSCoder& coder) const {
  coder.encodeDoubleForKey(number_.real(), ExpressionTexts::kNumberRealKey);
  // A zero imaginary part is left out of the archive; decoding relies on NSCoder returning 0 for
  // an absent double.
  if (number_.imag() != 0) coder.encodeDoubleForKey(number_.imag(), ExpressionTexts::kNumberImaginaryKey);
}

Ref<NSObject> Number::initWithCoder(NSCoder& coder) {
  return initWithComplex({coder.decodeDoubleForKey(ExpressionTexts::kNumberRealKey),
                          coder.decodeDoubleForKey(ExpressionTexts::kNumberImaginaryKey)});
}

NS_REGISTER_CLASS(Number);
