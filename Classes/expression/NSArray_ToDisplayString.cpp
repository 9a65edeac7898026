#include "Classes/expression/NSArray_ToDisplayString.h"

#include "Classes/expression/Token.h"
#include "Classes/expression/TokenItem.h"
#include "Platform/Foundation/NSArray.h"

namespace NSArray_ToDisplayString {

std::string toInputDisplayString(const Ref<NSArray>& items) {
  std::string text;
  if (!items) return text;
  for (const auto& item : *items) {
    auto token = cast<Token>(item);
    if (token && token->cursorShouldIgnore()) continue;
    text += TokenItem::toInputDisplayString(item);
  }
  return text;
}

Ref<NSAttributedString> attributedInputDisplayStringValue(const Ref<NSArray>&) {
  // Joined once the attributed-string class is available (see TokenAttributedText).
  return nullptr;
}

}  // namespace NSArray_ToDisplayString
