/*
 * Turns the text of a reference token into a user list and a zero-based index. The three token
 * methods differ only in prefix and list: each takes its list from the current EngineContext at
 * the time of the call and hands over to the string method. That one checks neither that the list
 * exists nor that the index lies within it, so callers have to. As the list is held weakly,
 * target() can also become null later.
 */
#include "Classes/expression/TargetAndIndex.h"

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the leading digits, saturating at the 32-bit limit as the platform's reader does.
int64_t leadingInteger(const std::string& text, size_t from) {
  int64_t value = 0;
  for (size_t i = from; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so value stays below about 2.2e10 and the 64-bit product cannot
    // overflow.
    if (value > 2147483647) return 2147483647;
  }
  return value;
}

}  // namespace

Ref<TargetAndIndex> TargetAndIndex::newTargetAndIndexWithStringPrefixTarget(const std::string& text,
                                                                            const std::optional<std::string>& prefix,
                                                                            const Ref<ExpressionList>& target) {
  size_t from = 0;
  if (prefix) {
    // A bare "y" gives null, but what follows the prefix need not be a digit.
    if (!text.starts_with(*prefix) || text.size() <= prefix->size()) return nullptr;
    from = prefix->size();
  } else {
    while (from < text.size() && !isDigit(text[from])) ++from;
  }
  auto resolved = alloc<TargetAndIndex>();
  resolved->init();
  resolved->target_ = target;
  // "y2(" gives 2 − 1 = 1, while "y(" has no digits and gives 0 − 1 = −1.
  resolved->intIndex_ = QVIntegerConversion::clampToInt32(leadingInteger(text, from) - 1);
  return resolved;
}

Ref<TargetAndIndex> TargetAndIndex::newTargetAndIndexWithToken(const Ref<Token>& token) {
  if (!token) return nullptr;
  return newTargetAndIndexWithStringPrefixTarget(token->internalRepresentation(), "y",
                                                 EngineContext::current().equations());
}

Ref<TargetAndIndex> TargetAndIndex::newTargetAndIndexWithBivarToken(const Ref<Token>& token) {
  if (!token) return nullptr;
  return newTargetAndIndexWithStringPrefixTarget(token->internalRepresentation(), "sumY",
                                                 EngineContext::current().equations());
}

Ref<TargetAndIndex> TargetAndIndex::newTargetAndIndexWithUserdefinedConstantToken(const Ref<Token>& token) {
  if (!token) return nullptr;
  return newTargetAndIndexWithStringPrefixTarget(token->internalRepresentation(), "@k",
                                                 EngineContext::current().constants());
}

NS_REGISTER_CLASS(TargetAndIndex);
