#pragma once
// --define NAME=TOKENS-JSON: sets one of the user's function equations (y1 … y50) or constants
// (@k1 … @k50) before the entries are read, so that references to them can be checked from outside.

#include <string>
#include <string_view>

class Model;

namespace Definitions {

// Places the definition in the model's list, with the recursion check the calculator applies; the
// answer is empty on success, else the reason it was not placed.
std::string define(Model& model, std::string_view definition);

}  // namespace Definitions
