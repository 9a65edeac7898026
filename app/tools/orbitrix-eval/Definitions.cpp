/*
 * Turns one NAME=TOKENS-JSON argument into an entry of the model's equations or constants. The
 * name is checked first and picks both the list and the place in it; then TokenLine reads the
 * tokens, which are wrapped as an expression and offered to the list. The list can still turn the
 * entry down, and every refusal comes back as a text for the caller to print.
 */
#include "Definitions.h"

#include <charconv>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "TokenLine.h"

namespace Definitions {
namespace {

// The entry number of "y7" or "@k7" within 1 … max, else 0.
int entryNumber(std::string_view name, std::string_view prefix, int max) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return 0;
  int number = 0;
  const char* begin = name.data() + prefix.size();
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(begin, end, number);
  // The digits must reach the end of the name: y7a stops early and is refused, y0 falls below the
  // range, and y07 reads as 7.
  if (error != std::errc() || stop != end || number < 1 || number > max) return 0;
  return number;
}

}  // namespace

std::string define(Model& model, std::string_view definition) {
  const size_t equals = definition.find('=');
  if (equals == std::string_view::npos) return "expected NAME=TOKENS-JSON";
  const std::string_view name = definition.substr(0, equals);
  Ref<ExpressionList> list;
  int number = entryNumber(name, "y", Model::maxEquations());
  if (number) {
    list = model.equations();
  } else if ((number = entryNumber(name, "@k", Model::maxConstants()))) {
    list = model.constants();
  } else {
    return "the name must be y1 to y50 or @k1 to @k50";
  }
  const auto parsed = TokenLine::parse(std::string(definition.substr(equals + 1)));
  if (!parsed.error.empty()) return parsed.error;
  auto tokens = NSMutableArray::array();
  for (const auto& text : parsed.texts) tokens->addObject(Token::tokenWithString(text));
  auto entry = alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
  // Names count from 1 and the list from 0, so y1 goes to index 0.
  if (!list || !list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(number - 1, entry, true)) {
    return "refused: the definition refers to itself";
  }
  return "";
}

}  // namespace Definitions
