#pragma once
// One input line of the evaluation tool: a JSON array of strings, the token texts of an entry.

#include <optional>
#include <string>
#include <vector>

namespace TokenLine {

struct Parsed {
  std::vector<std::string> texts;
  std::string error;  // empty when the line was read
};

// Reads ["2", "+", "3"]: whitespace between items, the JSON escapes (\uXXXX with surrogate pairs
// included); anything else is an error that names the column where reading stopped.
Parsed parse(const std::string& line);

}  // namespace TokenLine
