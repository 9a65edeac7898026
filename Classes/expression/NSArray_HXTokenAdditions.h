#pragma once
// Token arrays: the merge of typed number runs into number tokens, and the array index of a
// cursor position.

#include "Platform/Foundation/NSObject.h"

class NSArray;
class NSMutableArray;

namespace NSArray_HXTokenAdditions {

// A mutable copy in which every run of number keypresses is one token; lone "sig" markers go,
// and so does a "sig" in an exponent.
Ref<NSMutableArray> copyTokenArrayWithNumbersCombined(const Ref<NSArray>& items);
// The array index of the item at a cursor position (the cursor does not count "sig" tokens);
// the count for the position just past the last item. A larger position is reported through the
// soft assertion and also gives the count.
NSInteger hxTokenArrayIndexWithCursorPosition(const Ref<NSArray>& items, NSInteger position);

}  // namespace NSArray_HXTokenAdditions
