/*
 * Lets a coder implement just one direction: writes that a subclass does not override discard
 * their value, and reads answer as if the key were missing. The string writer is the exception,
 * since it forwards to the object writer instead of doing nothing itself.
 */
#include "Platform/Foundation/NSCoder.h"

#include "Platform/Foundation/NSString.h"

// The base coder stores nothing; the keyed archiver and unarchiver override what they support.
void NSCoder::encodeObjectForKey(const Ref<NSObject>&, std::string_view) {}
void NSCoder::encodeBoolForKey(bool, std::string_view) {}
void NSCoder::encodeIntForKey(int, std::string_view) {}
void NSCoder::encodeInt32ForKey(int32_t, std::string_view) {}
void NSCoder::encodeInt64ForKey(int64_t, std::string_view) {}
void NSCoder::encodeIntegerForKey(NSInteger, std::string_view) {}
void NSCoder::encodeDoubleForKey(double, std::string_view) {}
void NSCoder::encodeFloatForKey(float, std::string_view) {}
void NSCoder::encodeConditionalObjectForKey(const Ref<NSObject>&, std::string_view) {}

bool NSCoder::containsValueForKey(std::string_view) const { return false; }
Ref<NSObject> NSCoder::decodeObjectForKey(std::string_view) { return nullptr; }
bool NSCoder::decodeBoolForKey(std::string_view) { return false; }
int NSCoder::decodeIntForKey(std::string_view) { return 0; }
int32_t NSCoder::decodeInt32ForKey(std::string_view) { return 0; }
int64_t NSCoder::decodeInt64ForKey(std::string_view) { return 0; }
NSInteger NSCoder::decodeIntegerForKey(std::string_view) { return 0; }
double NSCoder::decodeDoubleForKey(std::string_view) { return 0.0; }
float NSCoder::decodeFloatForKey(std::string_view) { return 0.0f; }

// The inner call is virtual, so a subclass that overrides only encodeObjectForKey still receives
// its strings, each wrapped in a new NSString. Overriding this method as well saves that object.
void NSCoder::encodeStringForKey(std::string_view text, std::string_view key) {
  encodeObjectForKey(NSString::stringWithString(std::string(text)), key);
}
