#pragma once
// One request of the size tool, a JSON object, answered by one line of numbers: what the sizers,
// the line breaker, the fitting label and the container factory make of it. The requests and
// their answers are listed in main.cpp.

#include <string>

namespace SizeRequests {

// The answer line (without its newline); "error: ..." for a line that is not a known request.
std::string answer(const std::string& line);

}  // namespace SizeRequests
