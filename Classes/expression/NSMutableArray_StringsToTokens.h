#pragma once
// Old archives stored token arrays as arrays of plain strings; this turns them into tokens.

#include "Platform/Foundation/NSObject.h"

class NSMutableArray;

namespace NSMutableArray_StringsToTokens {

// Every string element becomes the token of that text (commas are not split off); other elements
// stay as they are.
void changeStringsToTokens(const Ref<NSMutableArray>& items);

}  // namespace NSMutableArray_StringsToTokens
