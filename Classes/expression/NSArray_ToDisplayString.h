#pragma once
// The input texts of a token array: the items' texts joined in order.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSArray;
class NSAttributedString;

namespace NSArray_ToDisplayString {

// The plain text; the significance marker "sig" adds nothing, so copied or described text never
// shows the word.
std::string toInputDisplayString(const Ref<NSArray>& items);
// The attributed text, attributes kept (a number's underlined significant digit).
Ref<NSAttributedString> attributedInputDisplayStringValue(const Ref<NSArray>& items);

}  // namespace NSArray_ToDisplayString
