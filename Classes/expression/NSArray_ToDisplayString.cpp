/*
 * Joins the input texts of an array's items in order, as a plain string or with attributes. Both
 * functions leave the text of a single item to TokenItem, and a null array gives an empty text,
 * not null.
 */
#include "Classes/expression/NSArray_ToDisplayString.h"

#include "Classes/expression/Token.h"
#include "Classes/expression/TokenItem.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/UIKit/NSAttributedString.h"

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

Ref<NSAttributedString> attributedInputDisplayStringValue(const Ref<NSArray>& items) {
  auto joined = alloc<NSMutableAttributedString>();
  joined->initWithString("");
  if (!items) return joined;
  for (const auto& item : *items) {
    // Markers are not skipped here as they are in the plain text; an item without attributed text
    // adds nothing.
    if (auto part = TokenItem::attributedInputDisplayStringValue(item)) joined->appendAttributedString(part);
  }
  return joined;
}

}  // namespace NSArray_ToDisplayString
