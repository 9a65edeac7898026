#pragma once
// Texts of token strings and of values: the input text of a plain token string, named constants
// with an uncertain last digit, and the output text of a double or complex double through the
// shared number formatter with the model's digit settings (read on every call).

#include <string>

#include "Classes/expression/ComplexDouble.h"
#include "Platform/Foundation/NSObject.h"

class NSAttributedString;

namespace NSString_ToDisplayString {

// A named constant whose last digit carries a one-digit uncertainty, such as "G=6.674(3)".
bool isConstantWithUncertainFinalDigit(const std::string& text);
// The text without a final parenthesised group of digits ("6.674(3)" gives "6.674").
std::string mutableStringWithUncertaintyDeleted(const std::string& text);
// The text an input line shows for a plain string.
std::string toInputDisplayString(const std::string& text);
Ref<NSAttributedString> attributedInputDisplayStringValue(const std::string& text);

std::string displayStringWithDoubleSigFigs(double x, int sigFigs);
std::string displayStringWithDouble(double x);
// One line showing both parts ("3-4i", "0.5+i", "-i"); small parts are rounded away as the model
// says; a NaN part gives "undefined".
std::string displayStringWithComplex(ComplexDouble z);

}  // namespace NSString_ToDisplayString
