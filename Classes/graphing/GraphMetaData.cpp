/*
 * Searches the drawn expressions in order for a flagged node, passing over nil entries and
 * stopping at the first hit.
 */
#include "Classes/graphing/GraphMetaData.h"

#include "Classes/expression/Expression.h"

Ref<Expression> GraphMetaData::expressionSatisfyingFlag(const std::string& flag) const {
  for (const auto& expression : expressionArray_) {
    if (!expression) continue;
    if (auto node = expression->descendantSatisfyingFlag(flag)) return node;
  }
  return nullptr;
}
