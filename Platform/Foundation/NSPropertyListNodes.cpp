/*
 * Converts single property-list values between objects and the two forms a list can be read from:
 * libplist nodes and values of a binary list reader. Both reading functions choose by the stored
 * kind, fetch the raw value and wrap it in the matching object. Containers are left to the caller,
 * who recurses and comes here for the leaves. A null result means the value has no scalar
 * counterpart, and callers that build whole lists treat it as failure.
 */
#include "Platform/Foundation/NSPropertyListNodes.h"

#include <cmath>
#include <limits>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

namespace NSPropertyListNodes {

plist_t scalarNode(const NSObject& object) {
  if (auto text = dynamic_cast<const NSString*>(&object)) return plist_new_string(text->UTF8String());
  if (auto number = dynamic_cast<const NSNumber*>(&object)) {
    switch (number->kind()) {
      case NSNumber::Kind::Bool: return plist_new_bool(number->boolValue());
      // The cast keeps the bit pattern, so -1 is stored as 18446744073709551615, and the opposite
      // cast in scalarObject turns it back into -1.
      case NSNumber::Kind::Signed: return plist_new_uint(static_cast<uint64_t>(number->longLongValue()));
      case NSNumber::Kind::Unsigned: return plist_new_uint(number->unsignedLongLongValue());
      case NSNumber::Kind::Float:
      case NSNumber::Kind::Double: return plist_new_real(number->doubleValue());
    }
  }
  if (auto data = dynamic_cast<const NSData*>(&object)) {
    return plist_new_data(reinterpret_cast<const char*>(data->bytes()), data->length());
  }
  if (auto date = dynamic_cast<const NSDate*>(&object)) {
    // libplist keeps dates as whole seconds and microseconds in 32 bits each; a date beyond that
    // range (about 1933 to 2069) is refused rather than written wrong.
    double seconds = std::floor(date->timeIntervalSinceReferenceDate());
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(seconds >= std::numeric_limits<int32_t>::min() && seconds <= std::numeric_limits<int32_t>::max())) {
      return nullptr;
    }
    // Because seconds was rounded down, the fraction is never negative: -1.25 gives seconds -2 and
    // micro 750000, which read back as -2 + 0.75.
    double micro = std::round((date->timeIntervalSinceReferenceDate() - seconds) * 1e6);
    // A fraction such as 0.9999997 rounds to a full 1000000 microseconds; it is held at 999999 so
    // that the field stays below one second.
    if (micro >= 1e6) micro = 999999;
    return plist_new_date(static_cast<int32_t>(seconds), static_cast<int32_t>(micro));
  }
  return nullptr;
}

bool stringOf(plist_t node, std::string& text) {
  // On a mismatch text keeps whatever it held before, so callers must test the result.
  if (!node || plist_get_node_type(node) != PLIST_STRING) return false;
  uint64_t length = 0;
  const char* value = plist_get_string_ptr(node, &length);
  // The length comes from libplist rather than from a terminator, and a null pointer gives an
  // empty string.
  text.assign(value ? value : "", value ? static_cast<std::size_t>(length) : 0);
  return true;
}

Ref<NSObject> scalarObject(plist_t node) {
  if (!node) return nullptr;
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      std::string text;
      stringOf(node, text);
      return NSString::stringWithString(text);
    }
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return NSNumber::numberWithBool(value != 0);
    }
    case PLIST_UINT: {
      // libplist keeps every integer in 64 bits; negative ones come back as their two's complement.
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return NSNumber::numberWithLongLong(static_cast<long long>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return NSNumber::numberWithDouble(value);
    }
    case PLIST_DATA: {
      uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      // A null pointer is paired with length 0, whatever length was reported.
      return NSData::dataWithBytesLength(bytes, bytes ? static_cast<NSUInteger>(length) : 0);
    }
    case PLIST_DATE: {
      int32_t seconds = 0, micro = 0;
      plist_get_date_val(node, &seconds, &micro);
      return NSDate::dateWithTimeIntervalSinceReferenceDate(seconds + micro / 1e6);
    }
    default: return nullptr;
  }
}

Ref<NSObject> scalarObject(const NSBinaryPropertyListReader& reader, NSBinaryPropertyListReader::Object value) {
  using Kind = NSBinaryPropertyListReader::Kind;
  // The kind is settled first, so each accessor below is called only on a value of its own kind.
  switch (reader.kindOf(value)) {
    case Kind::string: {
      std::string text;
      reader.stringValue(value, text);
      return NSString::stringWithString(text);
    }
    case Kind::boolean: {
      bool flag = false;
      reader.booleanValue(value, flag);
      return NSNumber::numberWithBool(flag);
    }
    case Kind::integer: {
      int64_t integer = 0;
      reader.integerValue(value, integer);
      return NSNumber::numberWithLongLong(integer);
    }
    case Kind::real: {
      double real = 0;
      reader.realValue(value, real);
      return NSNumber::numberWithDouble(real);
    }
    case Kind::data: {
      std::string_view bytes;
      reader.dataValue(value, bytes);
      return NSData::dataWithBytesLength(bytes.data(), static_cast<NSUInteger>(bytes.size()));
    }
    case Kind::date: {
      double seconds = 0;
      reader.dateValue(value, seconds);
      return NSDate::dateWithTimeIntervalSinceReferenceDate(seconds);
    }
    default: return nullptr;
  }
}

}  // namespace NSPropertyListNodes
