/*
 * Implements byte containers that copy the caller's buffer into a vector they own, so they do not
 * depend on that buffer afterwards. Reads and edits by range first pass through clamped, which
 * keeps the iterator arithmetic that follows inside the vector. The mutable class adds edits only;
 * equality, hashing and description come from the base class and work on the same bytes.
 */
#include "Platform/Foundation/NSData.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(NSData);
NS_REGISTER_CLASS(NSMutableData);

namespace {

// Null bytes give an empty vector even when the length is not zero.
std::vector<uint8_t> copyOf(const void* bytes, NSUInteger length) {
  if (!bytes || length == 0) return {};
  const auto* first = static_cast<const uint8_t*>(bytes);
  return std::vector<uint8_t>(first, first + length);
}

}  // namespace

Ref<NSData> NSData::dataWithBytesLength(const void* bytes, NSUInteger length) {
  return alloc<NSData>(copyOf(bytes, length));
}

Ref<NSData> NSData::dataWithString(const std::string& bytes) {
  return alloc<NSData>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

Ref<NSData> NSData::dataWithData(const Ref<NSData>& data) {
  return alloc<NSData>(data ? data->bytes_ : std::vector<uint8_t>{});
}

NSRange NSData::clamped(NSRange range, const char* operation) const {
  const NSUInteger n = bytes_.size();
  // Once the location is known to be at most n, the subtraction cannot wrap, whereas location +
  // length could for huge values. With 10 bytes, {8, 5} is cut to {8, 2} and {12, 1} to {10, 0}.
  if (range.location <= n && range.length <= n - range.location) return range;
  std::fprintf(stderr, "-[%s %s]: range {%lu, %lu} beyond length %lu\n", className().c_str(), operation, range.location,
               range.length, n);
  const NSUInteger location = std::min(range.location, n);
  return NSMakeRange(location, std::min(range.length, n - location));
}

Ref<NSData> NSData::subdataWithRange(NSRange range) const {
  range = clamped(range, "subdataWithRange:");
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(range.location);
  return alloc<NSData>(std::vector<uint8_t>(first, first + static_cast<std::ptrdiff_t>(range.length)));
}

std::string NSData::description() const {
  static const char digits[] = "0123456789abcdef";
  std::string text = "<";
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i && i % 4 == 0) text += ' ';
    text += digits[bytes_[i] >> 4];
    text += digits[bytes_[i] & 0xF];
  }
  return text + ">";
}

bool NSData::isEqual(const NSObject* other) const {
  // The cast accepts both classes, so mutable and immutable data with the same bytes are equal.
  const auto* data = dynamic_cast<const NSData*>(other);
  return data && data->bytes_ == bytes_;
}

std::size_t NSData::hash() const {
  // Only the first 80 bytes count, which bounds the cost. Equal data still hash alike; data that
  // differ only further on collide and are told apart by isEqual.
  return std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(bytes_.data()), std::min<std::size_t>(bytes_.size(), 80)));
}

Ref<NSObject> NSData::copy() const {
  // Immutable data can stand for its own copy. Mutable data must be duplicated into a plain
  // NSData, or later edits would show in the copy.
  if (!isKindOfClass<NSMutableData>()) return std::const_pointer_cast<NSObject>(shared_from_this());
  return alloc<NSData>(bytes_);
}

Ref<NSObject> NSData::mutableCopy() const { return alloc<NSMutableData>(bytes_); }

Ref<NSMutableData> NSMutableData::dataWithLength(NSUInteger length) {
  return alloc<NSMutableData>(std::vector<uint8_t>(length, 0));
}

Ref<NSMutableData> NSMutableData::dataWithBytesLength(const void* bytes, NSUInteger length) {
  return alloc<NSMutableData>(copyOf(bytes, length));
}

Ref<NSMutableData> NSMutableData::dataWithData(const Ref<NSData>& data) {
  return alloc<NSMutableData>(data ? data->vector() : std::vector<uint8_t>{});
}

void NSMutableData::appendBytesLength(const void* bytes, NSUInteger length) {
  const std::vector<uint8_t> added = copyOf(bytes, length);  // the bytes may be this data's own
  bytes_.insert(bytes_.end(), added.begin(), added.end());
}

void NSMutableData::appendData(const Ref<NSData>& data) {
  if (data) appendBytesLength(data->bytes(), data->length());
}

void NSMutableData::replaceBytesInRangeWithBytesLength(NSRange range, const void* bytes, NSUInteger length) {
  range = clamped(range, "replaceBytesInRange:withBytes:length:");
  // Copied before the erase, because the bytes may lie inside this data and would move.
  const std::vector<uint8_t> added = copyOf(bytes, length);
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(range.location);
  bytes_.erase(first, first + static_cast<std::ptrdiff_t>(range.length));
  // The erase invalidated first, so the position is computed again. The two lengths may differ:
  // replacing {1, 2} of 4 bytes with 3 bytes leaves 5.
  bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(range.location), added.begin(), added.end());
}

void NSMutableData::resetBytesInRange(NSRange range) {
  // Clamping means that this zeroes existing bytes and never lengthens the data.
  range = clamped(range, "resetBytesInRange:");
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(range.location), range.length, 0);
}

void NSMutableData::setData(const Ref<NSData>& data) { bytes_ = data ? data->vector() : std::vector<uint8_t>{}; }
