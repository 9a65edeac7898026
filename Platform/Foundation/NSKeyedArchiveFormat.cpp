/*
 * Holds the rules for how keys, values, index ranges and class names are represented in a keyed
 * archive. The functions are independent of each other and keep no state between calls apart from
 * one constant table of names. packedRanges and unpackRanges are inverses and must change
 * together, or ranges already packed could no longer be read.
 */
#include "Platform/Foundation/NSKeyedArchiveFormat.h"

#include <set>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

namespace NSKeyedArchiveFormat {

// A leading "$" is doubled, so "$a" becomes "$$a" and no result begins with just one "$".
// Different keys still give different results.
std::string archiveKey(std::string_view key) {
  std::string stored;
  if (!key.empty() && key[0] == '$') stored = "$";
  stored.append(key);
  return stored;
}

// The order matters: a mutable string or data object also passes the test for its base class, so
// the mutable test comes first. Arrays, sets, dictionaries and index sets get one form whether
// mutable or not.
ValueForm valueFormOf(const NSObject& object) {
  if (dynamic_cast<const NSMutableString*>(&object)) return ValueForm::mutableString;
  if (dynamic_cast<const NSString*>(&object)) return ValueForm::string;
  if (dynamic_cast<const NSNumber*>(&object)) return ValueForm::number;
  if (dynamic_cast<const NSMutableData*>(&object)) return ValueForm::mutableData;
  if (dynamic_cast<const NSData*>(&object)) return ValueForm::data;
  if (dynamic_cast<const NSDate*>(&object)) return ValueForm::date;
  if (dynamic_cast<const NSArray*>(&object)) return ValueForm::array;
  if (dynamic_cast<const NSSet*>(&object)) return ValueForm::set;
  if (dynamic_cast<const NSDictionary*>(&object)) return ValueForm::dictionary;
  if (dynamic_cast<const NSIndexSet*>(&object)) return ValueForm::indexSet;
  if (dynamic_cast<const NSNull*>(&object)) return ValueForm::null;
  return ValueForm::custom;
}

bool isBuiltInClassName(const std::string& name) {
  static const std::set<std::string> names = {"NSString",
                                              "NSMutableString",
                                              "NSNumber",
                                              "NSArray",
                                              "NSMutableArray",
                                              "NSDictionary",
                                              "NSMutableDictionary",
                                              "NSNull",
                                              "NSData",
                                              "NSMutableData",
                                              "NSDate",
                                              "NSSet",
                                              "NSMutableSet",
                                              "NSIndexSet",
                                              "NSMutableIndexSet"};
  return names.count(name) > 0;
}

// Writes each number in groups of seven bits, lowest first, with the high bit set on every byte
// but the last. 300 becomes AC 02: the low bits 0x2C with the flag, then 2.
std::string packedRanges(const std::vector<NSRange>& ranges) {
  std::string out;
  auto put = [&out](uint64_t value) {
    // The body runs before the test so that 0 still takes one byte.
    do {
      uint8_t byte = value & 0x7F;
      value >>= 7;
      out += static_cast<char>(value ? byte | 0x80 : byte);
    } while (value);
  };
  for (const NSRange& range : ranges) {
    put(range.location);
    put(range.length);
  }
  return out;
}

// Pairs are appended to ranges without clearing it. Input that ends inside a number or between
// location and length gives false, with the earlier pairs left in place; empty input succeeds and
// adds nothing.
bool unpackRanges(std::string_view bytes, std::vector<NSRange>& ranges) {
  std::size_t at = 0;
  auto get = [&](uint64_t& value) {
    value = 0;
    // Ten groups of seven bits cover 64 bits, so a number still continuing after its tenth byte is
    // refused.
    for (int shift = 0; shift < 64; shift += 7) {
      if (at >= bytes.size()) return false;
      uint8_t byte = static_cast<uint8_t>(bytes[at++]);
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  };
  while (at < bytes.size()) {
    uint64_t location = 0, length = 0;
    if (!get(location) || !get(length)) return false;
    ranges.push_back(NSMakeRange(static_cast<NSUInteger>(location), static_cast<NSUInteger>(length)));
  }
  return true;
}

// Lists class names from the object's own class up to its root, stopping the walk at 64 names.
std::vector<std::string> classChainOf(const NSObject& object) {
  std::vector<std::string> chain;
  for (Class c = NSClassOfObject(&object); c && chain.size() < 64; c = c->superclass()) chain.push_back(c->name);
  // If the walk gave nothing, the object's own name stands in; this must come first because back()
  // needs a non-empty chain. The chain then ends in "NSObject" in every case.
  if (chain.empty()) chain.push_back(object.className());
  if (chain.back() != "NSObject") chain.push_back("NSObject");
  return chain;
}

}  // namespace NSKeyedArchiveFormat
