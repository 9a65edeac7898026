#pragma once
// Decimal numbers read one after another from a text, as the platform's scanner reads them: white
// space skipped before each, then a sign, digits, a fraction and an exponent. Reading stops at the
// first thing that is not a number.

#include <cstddef>
#include <string>
#include <vector>

namespace QVScannedNumbers {

// At most `most` numbers from the start of the text, in order.
std::vector<float> scanFloats(const std::string& text, std::size_t most);

}  // namespace QVScannedNumbers
