/*
 * Derives input texts from token strings and output texts from numbers. Doubles go through one
 * formatter call that takes its settings from EngineContext::current(), and the complex form is
 * assembled from the double texts of its parts.
 */
#include "Classes/expression/NSString_ToDisplayString.h"

#include <cmath>

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

namespace NSString_ToDisplayString {
namespace {
// How many times larger the other part must be before a small part may be dropped.
constexpr double kPartRatio = 1e11;
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool isConstantWithUncertainFinalDigit(const std::string& text) {
  // The last three characters are ASCII when the test can hold, so bytes serve for them.
  if (NSStringUTF16::length(text) < 4 || text.size() < 4) return false;
  const size_t n = text.size();
  // Exactly one character stands between the parentheses; it is not tested for being a digit here.
  if (text[n - 1] != ')' || text[n - 3] != '(') return false;
  return text.substr(0, n - 3).find('=') != std::string::npos;
}

std::string mutableStringWithUncertaintyDeleted(const std::string& text) {
  if (NSStringUTF16::length(text) <= 4 || text.back() != ')') return text;
  size_t i = text.size() - 1;
  // Walks back from the final ")" over digits to the "(". Any other character ends the walk, so
  // "sin(x)" comes back unchanged.
  while (i > 0) {
    --i;
    if (text[i] == '(') return text.substr(0, i);
    if (!isDigit(text[i])) break;
  }
  return text;
}

std::string toInputDisplayString(const std::string& text) {
  if (NSStringUTF16::length(text) < 2) return text;
  // The "@" itself is kept: "a@b" shows as "@b".
  if (NSStringUTF16::unitAt(text, 1) == u'@') return NSStringUTF16::substringFromIndex(text, 1);
  const auto equals = text.find('=');
  // The value of a named constant is hidden: "G=6.674(3)" shows as "G".
  if (equals != std::string::npos) return text.substr(0, equals);
  return text;
}

std::string displayStringWithDoubleSigFigs(double x, int sigFigs) {
  const auto& settings = EngineContext::current();
  return NSString_QVAdditions::displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
      x, settings.displayDigits(), sigFigs, settings.trailingZeroes(), settings.maxDigitsForDecimalNotation(),
      settings.commasInNumbers());
}

std::string displayStringWithDouble(double x) { return displayStringWithDoubleSigFigs(x, kNoSigFigLimit); }

std::string displayStringWithComplex(ComplexDouble z) {
  // A part is dropped when it is below this threshold and the other part is more than 1e11 times
  // larger. If 1e-13 is below t, then 1 + 1e-13i has the ratio 1e13 and loses its imaginary part,
  // while 1e-13 + 1e-13i has the ratio 1 and keeps both.
  const double t = EngineContext::current().complexRoundingThreshold();
  double re = z.real();
  double im = z.imag();
  // Both tests look at the parts as given, before either is rounded away.
  const bool imaginaryCountsAsZero = im != 0 && std::fabs(im) < t && std::fabs(re) / std::fabs(im) > kPartRatio;
  const bool realCountsAsZero = re != 0 && std::fabs(re) < t && std::fabs(im) / std::fabs(re) > kPartRatio;
  if (imaginaryCountsAsZero) im = 0;
  if (realCountsAsZero) re = 0;

  if (im == 0) return displayStringWithDouble(re);
  if (std::isnan(re) || std::isnan(im)) return ExpressionTexts::kUndefined;

  std::string text = re == 0 ? "" : displayStringWithDouble(re);
  // The sign is written here and the magnitude formatted below, so a minus does not appear twice.
  // A "+" is needed just after a real part: 2i gives "2i", and 3 + 2i gives "3+2i".
  if (im < 0 || !text.empty()) text += im < 0 ? "-" : "+";
  if (std::fabs(im) != 1) text += displayStringWithDouble(std::fabs(im));
  return text + "i";
}

}  // namespace NSString_ToDisplayString

#include "Classes/expression/TokenAttributedText.h"

Ref<NSAttributedString> NSString_ToDisplayString::attributedInputDisplayStringValue(const std::string& text) {
  return TokenAttributedText::plain(toInputDisplayString(text));
}
