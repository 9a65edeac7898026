#pragma once
// Property lists in XML and binary form, through libplist, to and from the value objects:
// dictionaries and arrays are read as NSMutableDictionary and NSMutableArray in document order,
// integers as integer NSNumbers, reals as doubles, booleans as boolean NSNumbers, strings as
// NSString, data as NSData and dates as NSDate. A malformed, truncated or oversized list reads as
// nil.

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/NSObject.h"

class NSData;

enum NSPropertyListFormat {
  NSPropertyListOpenStepFormat = 1,
  NSPropertyListXMLFormat_v1_0 = 100,
  NSPropertyListBinaryFormat_v1_0 = 200,
};

class NSPropertyListSerialization : public NSObject {
  NS_CLASS(NSPropertyListSerialization, NSObject)
 public:
  // Whether the object is a property list: strings, numbers, data, dates, arrays and
  // dictionaries with string keys, nested within bounds.
  static bool propertyListIsValidForFormat(const Ref<NSObject>& plist, NSPropertyListFormat format);
  // The bytes of the list in XML or binary form; nothing when it is no property list.
  static std::optional<std::string> bytesWithPropertyListFormat(const Ref<NSObject>& plist,
                                                                NSPropertyListFormat format);
  // The list in the bytes (either form, told apart by their start), and which form it was.
  static Ref<NSObject> propertyListWithBytes(std::string_view bytes, NSPropertyListFormat* format = nullptr);
  static Ref<NSObject> propertyListWithContentsOfFile(const std::string& path);

  static Ref<NSData> dataWithPropertyListFormat(const Ref<NSObject>& plist, NSPropertyListFormat format);
  static Ref<NSObject> propertyListWithData(const Ref<NSData>& data, NSPropertyListFormat* format = nullptr);
};
