#pragma once
// Reads a binary property list ("bplist00") in place: objects are found through the offset table
// when they are asked for, and nothing is built for the ones nobody asks for. Every read checks
// the bytes it uses, so damaged or hostile input gives "no such value", never a read outside the
// buffer; and since nothing is expanded or walked, shared or looping references cost nothing.
// The caller keeps the bytes alive while the reader is used.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

class NSBinaryPropertyListReader {
 public:
  using Object = uint64_t;
  static constexpr Object kNone = std::numeric_limits<Object>::max();

  enum class Kind : uint8_t { invalid, null, boolean, integer, real, date, data, string, uid, array, set, dictionary };

  // What an object's marker says of it, checked against the bytes around it.
  struct Header {
    Kind kind = Kind::invalid;
    unsigned low = 0;           // the marker's low nibble
    uint64_t length = 0;        // units of a string, bytes of data, entries of a container
    std::size_t payloadAt = 0;  // the value's bytes, or a container's first reference
    bool utf16 = false;
  };

  // Whether the bytes have a binary list's header, trailer and offset table.
  bool open(std::string_view bytes);
  bool isOpen() const { return count_ != 0; }
  Object top() const { return top_; }
  uint64_t objectCount() const { return count_; }
  unsigned referenceSize() const { return refSize_; }

  // False for an object number out of range or whose bytes are malformed.
  bool header(Object object, Header& header) const;
  Kind kindOf(Object object) const;

  bool booleanValue(Object object, bool& value) const;
  // Integers of 1, 2 and 4 bytes are unsigned, of 8 bytes signed; of 16 bytes the low 8 are read.
  bool integerValue(Object object, int64_t& value) const;
  bool realValue(Object object, double& value) const;
  // Seconds since 1 January 2001, UTC.
  bool dateValue(Object object, double& seconds) const;
  bool uidValue(Object object, uint64_t& value) const;
  // UTF-8 text, whether the list stores it as ASCII or as UTF-16 (unpaired surrogates become U+FFFD).
  bool stringValue(Object object, std::string& text) const;
  bool dataValue(Object object, std::string_view& bytes) const;

  // Entries of an array, set or dictionary (0 for anything else).
  uint64_t count(Object object) const;
  // The index-th item of an array or set; kNone past the end or for anything else.
  Object item(Object container, uint64_t index) const;
  // The value whose key is the string `key` (the first such), or kNone.
  Object valueForKey(Object dictionary, std::string_view key) const;
  // The key and value of entry `index` of a dictionary, or kNone.
  Object keyAt(Object dictionary, uint64_t index) const;
  Object valueAt(Object dictionary, uint64_t index) const;

 private:
  uint64_t bigEndian(std::size_t at, unsigned width) const;
  Object reference(std::size_t at) const;
  bool stringEquals(Object object, std::string_view text) const;

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  unsigned offsetSize_ = 0, refSize_ = 0;
  uint64_t count_ = 0;
  Object top_ = kNone;
  std::size_t tableAt_ = 0;
};
