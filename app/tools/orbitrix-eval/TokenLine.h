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

struct ParsedRows {
  std::vector<std::vector<std::vector<std::string>>> rows;  // rows of entries of token texts
  std::string error;                                        // empty when the text was read
};

// Reads the rows of a matrix, each entry a token array: [[["1"],["2"]],[["3"],["4"]]].
ParsedRows parseRows(const std::string& line);

}  // namespace TokenLine
