#pragma once
// JSON text read into the platform's value objects: objects become dictionaries (keys in their
// order), arrays arrays, strings strings, numbers and booleans numbers, null the null object.

#include <string>
#include <string_view>

#include "Platform/Foundation/NSObject.h"

class NSJSONSerialization {
 public:
  // How deep objects and arrays may nest: deeper text is refused, so hostile input stays bounded.
  static constexpr int maximumDepth = 256;

  // The value of the whole text (white space around it allowed), or nil with the reason and the
  // column where reading stopped in `error` when one is given.
  static Ref<NSObject> JSONObjectWithString(std::string_view text, std::string* error = nullptr);
};
