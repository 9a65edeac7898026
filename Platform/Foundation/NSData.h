#pragma once
// Bytes in an object. NSData cannot change; NSMutableData can. A range outside the bytes is reported
// to standard error and clamped, never undefined.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class NSData : public NSObject {
  NS_CLASS(NSData, NSObject)
 public:
  NSData() = default;
  explicit NSData(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  static Ref<NSData> data() { return alloc<NSData>(); }
  static Ref<NSData> dataWithBytesLength(const void* bytes, NSUInteger length);
  static Ref<NSData> dataWithVector(std::vector<uint8_t> bytes) { return alloc<NSData>(std::move(bytes)); }
  static Ref<NSData> dataWithString(const std::string& bytes);
  static Ref<NSData> dataWithData(const Ref<NSData>& data);
  // The whole contents of a regular file; nil when it cannot be read (defined with the files).
  static Ref<NSData> dataWithContentsOfFile(const std::string& path);

  NSUInteger length() const { return bytes_.size(); }
  const uint8_t* bytes() const { return bytes_.data(); }
  const std::vector<uint8_t>& vector() const { return bytes_; }
  // The bytes as a std::string (for text and for libraries that take char buffers).
  std::string string() const { return std::string(bytes_.begin(), bytes_.end()); }
  Ref<NSData> subdataWithRange(NSRange range) const;
  bool isEqualToData(const Ref<NSData>& other) const { return other && other->bytes_ == bytes_; }
  // Writes the bytes to a file, always atomically; NO when they could not be written.
  bool writeToFileAtomically(const std::string& path, bool atomically) const;

  // "<48656c6c 6f>": hexadecimal in groups of four bytes.
  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  NSRange clamped(NSRange range, const char* operation) const;
  std::vector<uint8_t> bytes_;
};

class NSMutableData : public NSData {
  NS_CLASS(NSMutableData, NSData)
 public:
  NSMutableData() = default;
  explicit NSMutableData(std::vector<uint8_t> bytes) : NSData(std::move(bytes)) {}

  static Ref<NSMutableData> data() { return alloc<NSMutableData>(); }
  static Ref<NSMutableData> dataWithCapacity(NSUInteger) { return alloc<NSMutableData>(); }
  static Ref<NSMutableData> dataWithLength(NSUInteger length);
  static Ref<NSMutableData> dataWithBytesLength(const void* bytes, NSUInteger length);
  static Ref<NSMutableData> dataWithData(const Ref<NSData>& data);

  uint8_t* mutableBytes() { return bytes_.data(); }
  void appendBytesLength(const void* bytes, NSUInteger length);
  void appendData(const Ref<NSData>& data);
  // New bytes are zero.
  void setLength(NSUInteger length) { bytes_.resize(length); }
  void increaseLengthBy(NSUInteger extra) { bytes_.resize(bytes_.size() + extra); }
  void replaceBytesInRangeWithBytesLength(NSRange range, const void* bytes, NSUInteger length);
  void resetBytesInRange(NSRange range);
  void setData(const Ref<NSData>& data);
};
