/*
 * Gives the mixed items of a token array a common set of free functions by testing the runtime
 * type of an item. Items that implement ToDisplayString answer for themselves, while strings and
 * arrays go to their helper namespaces.
 */
#include "Classes/expression/TokenItem.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionProtocol.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace TokenItem {

bool answersInputDisplayString(const Ref<NSObject>& item) {
  // Keep these three type tests in step with the two functions below: a type accepted here but not
  // there would show an empty or nil text.
  return dynamic_cast<const ToDisplayString*>(item.get()) || cast<NSString>(item) || cast<NSArray>(item);
}

std::string toInputDisplayString(const Ref<NSObject>& item) {
  if (auto shown = dynamic_cast<const ToDisplayString*>(item.get())) return shown->toInputDisplayString();
  if (auto text = cast<NSString>(item)) return NSString_ToDisplayString::toInputDisplayString(text->string());
  if (auto array = cast<NSArray>(item)) return NSArray_ToDisplayString::toInputDisplayString(array);
  return "";
}

Ref<NSAttributedString> attributedInputDisplayStringValue(const Ref<NSObject>& item) {
  if (auto shown = dynamic_cast<const ToDisplayString*>(item.get())) {
    return shown->attributedInputDisplayStringValue();
  }
  if (auto text = cast<NSString>(item)) {
    return NSString_ToDisplayString::attributedInputDisplayStringValue(text->string());
  }
  if (auto array = cast<NSArray>(item)) return NSArray_ToDisplayString::attributedInputDisplayStringValue(array);
  return nullptr;
}

Ref<Expression> expressionOfItem(const Ref<NSObject>& item) {
  // ExpressionProtocol is a base beside NSObject, so a dynamic_cast across the bases is needed; a
  // null item yields nullptr.
  if (auto yielding = dynamic_cast<ExpressionProtocol*>(item.get())) return yielding->expression();
  return nullptr;
}

}  // namespace TokenItem
