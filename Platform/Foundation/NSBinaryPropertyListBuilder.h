#pragma once
// Builds a binary property list ("bplist00") object by object, without a tree of nodes: each value
// is given a number when it is made, containers refer to the numbers of what they hold, and the
// bytes are laid out once at the end, when the width of references is known. Equal strings,
// numbers, booleans, dates and UIDs are made once; data, arrays and dictionaries each time.
// Archives of tens of thousands of objects are built this way in a few milliseconds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class NSBinaryPropertyListBuilder {
 public:
  using Object = uint32_t;

  // Text is UTF-8; text that is not plain ASCII is stored as UTF-16, as property lists store it
  // (malformed sequences and lone surrogates become U+FFFD).
  Object string(std::string_view text);
  // Integers are stored in the fewest of 1, 2, 4 or 8 bytes; negative ones take 8.
  Object integer(uint64_t bits);
  Object real(double value);
  Object boolean(bool value);
  // Seconds since 1 January 2001, UTC.
  Object date(double seconds);
  Object uid(uint64_t value);
  Object null();
  Object data(std::string_view bytes);
  Object array(std::span<const Object> items);
  // Keys and values in pairs, in this order.
  Object dictionary(std::span<const Object> keys, std::span<const Object> values);
  // The same, with the count of pairs and the i-th key and value given by functions.
  template <class KeyAt, class ValueAt>
  Object dictionary(std::size_t pairs, KeyAt keyAt, ValueAt valueAt) {
    const uint64_t start = references_.size();
    references_.resize(references_.size() + 2 * pairs);
    Object* out = references_.data() + start;
    for (std::size_t i = 0; i < pairs; ++i) {
      out[i] = keyAt(i);
      out[pairs + i] = valueAt(i);
    }
    return add(Shape::dictionary, start, static_cast<uint32_t>(pairs));
  }
  // A container's marker is one byte, or for 15 entries and more, two and the count's width.
  static std::size_t markerSize(uint32_t count) { return count < 15 ? 1 : count <= 0xFF ? 3 : count <= 0xFFFF ? 4 : 6; }
  // Points the index-th reference of a container elsewhere (a dictionary's values come after its
  // keys, so its value i is reference count + i).
  void replaceReference(Object container, std::size_t index, Object value);

  std::size_t objectCount() const { return objects_.size(); }
  // The whole list with `top` as its root object.
  std::string bytes(Object top) const;
  // The same, into `out` (whose memory is reused).
  void writeBytes(Object top, std::string& out) const;
  // Forgets every object but keeps the memory, for the next list.
  void reset();
  // Roughly the memory held, in bytes.
  std::size_t footprint() const;

 private:
  // UIDs, of which archives hold one for every object, keep their value in the entry itself.
  enum class Shape : uint8_t { scalar, uid, array, dictionary };
  struct Entry {
    Shape shape;
    uint32_t count;  // bytes of a scalar or UID; references of a container
    uint64_t start;  // into scalarBytes_ or references_; the value of a UID
  };
  std::size_t scalarTotal_ = 0;  // bytes of every scalar and UID
  Object add(Shape shape, uint64_t start, uint32_t count);
  Object scalar(char tag, uint64_t bits, void (*put)(std::string&, uint64_t));

  std::vector<Entry> objects_;
  std::size_t containerMarkerBytes_ = 0;  // the markers of every array and dictionary
  std::string scalarBytes_;               // every scalar, fully encoded
  std::vector<Object> references_;
  // Strings made so far: an open-addressing table over their texts, kept one after another in
  // texts_ (archives look up a handful of short keys tens of thousands of times).
  struct StringSlot {
    uint64_t hash = 0;
    uint64_t start = 0;
    uint32_t length = 0;
    Object object = 0;
    bool used = false;
  };
  std::vector<StringSlot> stringSlots_;
  // Strings last asked for, by the address of the text given: archives ask for the same few
  // keys, from the same constants, for every object, and this small table stays in the cache.
  struct RecentString {
    const char* text = nullptr;
    uint32_t length = 0;
    Object object = 0;
    uint64_t start = 0;
  };
  std::array<RecentString, 64> recentStrings_{};
  std::size_t stringCount_ = 0;
  std::string texts_;
  void growStrings();
  struct ValueKey {
    char tag;
    uint64_t bits;
    bool operator==(const ValueKey&) const = default;
  };
  struct ValueHash {
    std::size_t operator()(const ValueKey& key) const { return std::hash<uint64_t>{}(key.bits * 31 + key.tag); }
  };
  std::unordered_map<ValueKey, Object, ValueHash> values_;
  // UIDs of archives count up from 0, so most are found by their value in this table.
  std::vector<Object> smallUids_;
};
