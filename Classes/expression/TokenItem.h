#pragma once
// The one interface over the items of a token array: Tokens, NamedExpressions, Expressions, nested
// arrays, and the plain strings of old archives. It answers the display texts of an item and
// the expression an item yields.

#include <string>

#include "Platform/Foundation/NSObject.h"

class Expression;
class NSAttributedString;

namespace TokenItem {

// Whether the item shows a text in an input line (tokens, strings, numbers, named values, arrays).
bool answersInputDisplayString(const Ref<NSObject>& item);
// Its input text; the empty text for an item that shows none.
std::string toInputDisplayString(const Ref<NSObject>& item);
// Its attributed input text; nil for an item that shows none.
Ref<NSAttributedString> attributedInputDisplayStringValue(const Ref<NSObject>& item);
// The expression a NamedExpression, a TokenList or an Expression yields; nil for other items.
Ref<Expression> expressionOfItem(const Ref<NSObject>& item);

}  // namespace TokenItem
