#pragma once
// Token arrays on the general pasteboard: one item with the display text and a keyed archive of
// the array. What is pasted comes from outside (another program may have put it there), so it is
// read back only when it is a plain, small token array of the classes a token array may hold.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSArray;

namespace TokenArrayPasteboard {

inline const std::string kTokenArrayType = "com.quenlark.calculator.tokenArray";

// Bounds of a pasted array: no sensible entry comes near them.
inline constexpr size_t kMaxPastedObjects = 1000;
inline constexpr size_t kMaxPastedNesting = 16;

// Replaces the general pasteboard's items by one item with both representations.
void writeTokenArray(const std::string& text, const Ref<NSArray>& tokens);
// The pasted token array, or nil when the pasteboard holds none, or what it holds is not an array,
// holds a class a token array may not, holds more than kMaxPastedObjects objects or nests deeper
// than kMaxPastedNesting.
Ref<NSArray> readTokenArray();

}  // namespace TokenArrayPasteboard
