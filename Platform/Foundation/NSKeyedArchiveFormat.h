#pragma once
// What the keyed archiver and unarchiver agree on: how keys are stored, which objects are stored
// bare, and the class names the archive gives to the value classes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

namespace NSKeyedArchiveFormat {
// Keys of the archive's own ("$class") begin with "$"; a caller's key that does is stored with
// one more "$" in front, so that the two never meet.
std::string archiveKey(std::string_view key);
// How an object stands in $objects, which depends on its class alone: immutable strings and data,
// and numbers, as plain property-list values; the other value classes through their platform
// form; every other object through its own encodeWithCoder.
enum class ValueForm : uint8_t {
  custom,
  string,
  number,
  data,
  mutableString,
  mutableData,
  date,
  array,
  set,
  dictionary,
  indexSet,
  null,
};
ValueForm valueFormOf(const NSObject& object);
inline bool isBare(ValueForm form) {
  return form == ValueForm::string || form == ValueForm::number || form == ValueForm::data;
}
bool isBuiltInClassName(const std::string& name);
// The ranges of an index set as the platform packs them: location and length of each, in turn,
// as unsigned base-128 numbers (seven bits a byte, the high bit marking that more follow).
std::string packedRanges(const std::vector<NSRange>& ranges);
bool unpackRanges(std::string_view bytes, std::vector<NSRange>& ranges);
// The class and its superclasses, nearest first, ending with NSObject.
std::vector<std::string> classChainOf(const NSObject& object);
}  // namespace NSKeyedArchiveFormat
