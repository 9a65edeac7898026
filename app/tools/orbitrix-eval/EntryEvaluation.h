#pragma once
// The calculator's road from an entry's token texts to the text shown for its value.

#include <string>
#include <vector>

namespace EntryEvaluation {

// Parses the tokens (number runs merged), evaluates the entry as the calculator's history does,
// with the model's output form, and answers the display text of the value or its error text.
std::string displayTextOfTokenTexts(const std::vector<std::string>& texts);

}  // namespace EntryEvaluation
