#pragma once
// A simple fraction for a double, found by its continued fraction, and the fraction and
// mixed-number texts. A fraction is a dictionary with boxed integers under "numerator" (which
// carries the sign) and "denominator" (positive); an empty dictionary means none was found.

#include <optional>
#include <string>

#include "Classes/expression/ComplexDouble.h"
#include "Platform/Foundation/NSObject.h"

class NSDictionary;
class NSMutableDictionary;

Ref<NSMutableDictionary> fractionFromDouble(double x);
bool hasFraction(const Ref<NSDictionary>& fraction);
// "n" when the denominator is 1, else "n/d"; "invalid fraction" when a key is missing.
std::string fractionString(const Ref<NSDictionary>& fraction);
// "w+r/d" (or "-w-r/d"); a proper fraction as fractionString.
std::string mixedNumberString(const Ref<NSDictionary>& fraction);
// The fraction text of a nearly real value whose real part has a fraction; nothing otherwise.
std::optional<std::string> fractionDisplayString(ComplexDouble z, bool mixed);
// The double snapped to its fraction, when it has one.
double fractionValue(double x);
