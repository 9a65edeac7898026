#include "Platform/Foundation/NSCoder.h"

// The base coder stores nothing; the keyed archiver and unarchiver override what they support.
void NSCoder::encodeObjectForKey(const Ref<NSObject>&, const std::string&) {}
void NSCoder::encodeBoolForKey(bool, const std::string&) {}
void NSCoder::encodeIntForKey(int, const std::string&) {}
void NSCoder::encodeInt32ForKey(int32_t, const std::string&) {}
void NSCoder::encodeInt64ForKey(int64_t, const std::string&) {}
void NSCoder::encodeIntegerForKey(NSInteger, const std::string&) {}
void NSCoder::encodeDoubleForKey(double, const std::string&) {}
void NSCoder::encodeFloatForKey(float, const std::string&) {}
void NSCoder::encodeConditionalObjectForKey(const Ref<NSObject>&, const std::string&) {}

bool NSCoder::containsValueForKey(const std::string&) const { return false; }
Ref<NSObject> NSCoder::decodeObjectForKey(const std::string&) { return nullptr; }
bool NSCoder::decodeBoolForKey(const std::string&) { return false; }
int NSCoder::decodeIntForKey(const std::string&) { return 0; }
int32_t NSCoder::decodeInt32ForKey(const std::string&) { return 0; }
int64_t NSCoder::decodeInt64ForKey(const std::string&) { return 0; }
NSInteger NSCoder::decodeIntegerForKey(const std::string&) { return 0; }
double NSCoder::decodeDoubleForKey(const std::string&) { return 0.0; }
float NSCoder::decodeFloatForKey(const std::string&) { return 0.0f; }
