/*
 * Turns values into numbered objects and then lays them out as one binary list. Most scalars are
 * encoded at once into scalarBytes_, while small UIDs live in their entry alone and containers
 * append the numbers they hold to references_. Anything new goes through add(), which appends the
 * entry and keeps running totals, so that writeBytes() can size the whole output before it writes
 * a byte. Strings are looked up by address and then by hash, and numbers, booleans, dates and null
 * in values_, so a repeated one gets its first number back. Numbers hold until reset().
 */
#include "Platform/Foundation/NSBinaryPropertyListBuilder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "Platform/Foundation/NSStringUTF16.h"

namespace {

constexpr NSBinaryPropertyListBuilder::Object kNoObject =
    std::numeric_limits<NSBinaryPropertyListBuilder::Object>::max();
// UIDs below this are looked up in a table indexed by value.
constexpr uint64_t kSmallUidLimit = 1u << 22;

void putBigEndian(std::string& out, uint64_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}
// 0x10000 takes 4 bytes rather than 3, because an integer's marker holds only the log2 of its
// width.
int widthOf(uint64_t value) {
  if (value <= 0xFF) return 1;
  if (value <= 0xFFFF) return 2;
  if (value <= 0xFFFFFFFFull) return 4;
  return 8;
}
// Reference and offset widths are the fewest bytes that hold the largest value, as other
// writers do; integer objects keep to 1, 2, 4 or 8 bytes.
int bytesFor(uint64_t value) {
  // 70000 gives 3 bytes; stopping at 8 avoids a shift by 64, which is undefined.
  int bytes = 1;
  while (bytes < 8 && (value >> (bytes * 8)) != 0) ++bytes;
  return bytes;
}
int log2Of(int width) { return width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3; }
void putInteger(std::string& out, uint64_t value) {
  int width = widthOf(value);
  out += static_cast<char>(0x10 | log2Of(width));
  putBigEndian(out, value, width);
}
void putMarkerTo(std::string& out, uint8_t kind, uint64_t count) {
  // A low nibble of 15 means that the count follows as an integer, so a count of exactly 15 needs
  // the long form too: with kind 0x50 it gives 5F 10 0F.
  if (count < 15) {
    out += static_cast<char>(kind | count);
  } else {
    out += static_cast<char>(kind | 0x0F);
    putInteger(out, count);
  }
}
void putUid(std::string& out, uint64_t value) {
  int width = widthOf(value);
  // A UID's marker holds its width less one, not the log2: 4 bytes give 0x83.
  out += static_cast<char>(0x80 | (width - 1));
  putBigEndian(out, value, width);
}
void putReal(std::string& out, uint64_t bits) {
  out += static_cast<char>(0x23);
  putBigEndian(out, bits, 8);
}
void putDate(std::string& out, uint64_t bits) {
  out += static_cast<char>(0x33);
  putBigEndian(out, bits, 8);
}
void putBoolean(std::string& out, uint64_t value) { out += static_cast<char>(value ? 0x09 : 0x08); }
void putNull(std::string& out, uint64_t) { out += static_cast<char>(0x00); }

// A hash of the text taken eight bytes at a time (keys and token texts are short).
uint64_t textHash(std::string_view text) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  // Starting from the length tells apart texts whose tail words are equal, such as "a" and "aaa".
  uint64_t hash = text.size() * kMultiplier;
  const char* p = text.data();
  std::size_t left = text.size();
  for (; left >= 8; p += 8, left -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
  }
  if (left > 0) {
    // The last bytes are read whole, without a byte-by-byte copy that stalls the load after it.
    uint64_t word;
    // This reaches back over bytes already hashed: for 11 bytes, 3 are left and bytes 3 to 10 are
    // read.
    if (text.size() >= 8) {
      std::memcpy(&word, p + left - 8, 8);
    } else if (left >= 4) {
      uint32_t low, high;
      std::memcpy(&low, p, 4);
      std::memcpy(&high, p + left - 4, 4);
      word = (uint64_t{high} << 32) | low;
    } else {
      word = uint64_t{static_cast<unsigned char>(p[0])} | uint64_t{static_cast<unsigned char>(p[left / 2])} << 8 |
             uint64_t{static_cast<unsigned char>(p[left - 1])} << 16;
    }
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
  }
  return hash;
}

}  // namespace

// The totals must match what writeBytes() puts out to the byte, since its buffer size and table
// position come from them. For a dictionary, count is the number of pairs, half of its references.
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::add(Shape shape, uint64_t start, uint32_t count) {
  if (shape == Shape::array || shape == Shape::dictionary) {
    containerMarkerBytes_ += markerSize(count);
  } else {
    scalarTotal_ += count;
  }
  objects_.push_back(Entry{shape, count, start});
  return static_cast<Object>(objects_.size() - 1);
}

// The size goes 256, 512, 1024 and so on; it must stay a power of two because size - 1 serves as
// the mask. Slots are placed again by their stored hash, with no comparing, as no two hold the
// same text.
void NSBinaryPropertyListBuilder::growStrings() {
  std::vector<StringSlot> old = std::move(stringSlots_);
  stringSlots_.assign(old.empty() ? 256 : old.size() * 2, StringSlot{});
  const std::size_t mask = stringSlots_.size() - 1;
  for (const StringSlot& slot : old) {
    if (!slot.used) continue;
    std::size_t i = static_cast<std::size_t>(slot.hash) & mask;
    while (stringSlots_[i].used) i = (i + 1) & mask;
    stringSlots_[i] = slot;
  }
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::string(std::string_view text) {
  RecentString& recent =
      recentStrings_[((reinterpret_cast<uintptr_t>(text.data()) >> 3) ^ text.size()) % recentStrings_.size()];
  // The text at an address may have changed since (a buffer reused), so it is compared too.
  if (recent.text == text.data() && recent.length == text.size() &&
      texts_.compare(recent.start, recent.length, text) == 0) {
    return recent.object;
  }
  // The table stays at most half full, so that a probe ends at an unused slot: 256 slots double
  // once 128 strings are in. It has to grow before the index is computed, as growing moves the
  // slots.
  if ((stringCount_ + 1) * 2 > stringSlots_.size()) growStrings();
  const uint64_t hash = textHash(text);
  const std::size_t mask = stringSlots_.size() - 1;
  std::size_t i = static_cast<std::size_t>(hash) & mask;
  for (; stringSlots_[i].used; i = (i + 1) & mask) {
    const StringSlot& slot = stringSlots_[i];
    if (slot.hash == hash && slot.length == text.size() && texts_.compare(slot.start, slot.length, text) == 0) {
      recent = {text.data(), slot.length, slot.object, slot.start};
      return slot.object;
    }
  }
  const uint64_t start = scalarBytes_.size();
  if (NSStringUTF16::isASCII(text)) {
    putMarkerTo(scalarBytes_, 0x50, text.size());
    scalarBytes_.append(text);
  } else {
    // Lists hold other text as UTF-16; malformed sequences and lone surrogates become U+FFFD.
    const std::u16string units = NSStringUTF16::toUTF16(NSStringUTF16::validUTF8(text));
    // The marker counts UTF-16 units, not bytes: "é" is stored as 61 00 E9.
    putMarkerTo(scalarBytes_, 0x60, units.size());
    for (char16_t unit : units) putBigEndian(scalarBytes_, unit, 2);
  }
  Object object = add(Shape::scalar, start, static_cast<uint32_t>(scalarBytes_.size() - start));
  // texts_ keeps the text as given, before any repair, so lookups compare the caller's own bytes.
  // Both records take texts_.size() as the start, so the append has to come after them.
  stringSlots_[i] = StringSlot{hash, texts_.size(), static_cast<uint32_t>(text.size()), object, true};
  recent = {text.data(), static_cast<uint32_t>(text.size()), object, texts_.size()};
  texts_.append(text);
  ++stringCount_;
  return object;
}

// The tag keeps apart kinds with equal bits, such as integer 1 and true. The 0 put in by
// try_emplace is a placeholder that the last line overwrites.
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::scalar(char tag, uint64_t bits,
                                                                        void (*put)(std::string&, uint64_t)) {
  auto [at, fresh] = values_.try_emplace(ValueKey{tag, bits}, 0);
  if (!fresh) return at->second;
  const uint64_t start = scalarBytes_.size();
  put(scalarBytes_, bits);
  return at->second = add(Shape::scalar, start, static_cast<uint32_t>(scalarBytes_.size() - start));
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::integer(uint64_t bits) {
  return scalar('I', bits, putInteger);
}
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::real(double value) {
  // Reals are matched by bit pattern, so 0.0 and -0.0 stay two objects and equal NaN patterns
  // share one.
  return scalar('R', std::bit_cast<uint64_t>(value), putReal);
}
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::boolean(bool value) {
  return scalar('B', value ? 1 : 0, putBoolean);
}
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::null() { return scalar('N', 0, putNull); }
NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::date(double seconds) {
  return scalar('D', std::bit_cast<uint64_t>(seconds), putDate);
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::uid(uint64_t value) {
  // The limit keeps a single huge UID from stretching the table; larger ones are encoded as
  // scalars and found through values_.
  if (value >= kSmallUidLimit) return scalar('U', value, putUid);
  if (value >= smallUids_.size()) smallUids_.resize(std::max<std::size_t>(value + 1, smallUids_.size() * 2), kNoObject);
  Object& known = smallUids_[value];
  // The count is the marker byte plus the value's width, 3 for UID 300; nothing goes into
  // scalarBytes_.
  if (known == kNoObject) known = add(Shape::uid, value, 1 + widthOf(value));
  return known;
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::data(std::string_view bytes) {
  const uint64_t start = scalarBytes_.size();
  putMarkerTo(scalarBytes_, 0x40, bytes.size());
  scalarBytes_.append(bytes);
  return add(Shape::scalar, start, static_cast<uint32_t>(scalarBytes_.size() - start));
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::array(std::span<const Object> items) {
  const uint64_t start = references_.size();
  references_.insert(references_.end(), items.begin(), items.end());
  return add(Shape::array, start, static_cast<uint32_t>(items.size()));
}

NSBinaryPropertyListBuilder::Object NSBinaryPropertyListBuilder::dictionary(std::span<const Object> keys,
                                                                            std::span<const Object> values) {
  const uint64_t start = references_.size();
  // Keys or values without a partner are dropped. All keys come before all values: keys 3, 5 and
  // values 4, 6 are kept as 3 5 4 6.
  const std::size_t pairs = std::min(keys.size(), values.size());
  references_.insert(references_.end(), keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(pairs));
  references_.insert(references_.end(), values.begin(), values.begin() + static_cast<std::ptrdiff_t>(pairs));
  return add(Shape::dictionary, start, static_cast<uint32_t>(pairs));
}

void NSBinaryPropertyListBuilder::replaceReference(Object container, std::size_t index, Object value) {
  if (container >= objects_.size()) return;
  const Entry& entry = objects_[container];
  // In a dictionary of 3 pairs, value 1 is index 4. Scalars and UIDs get 0 because their start
  // does not point into references_.
  const std::size_t references = entry.shape == Shape::dictionary ? 2u * entry.count
                                 : entry.shape == Shape::array    ? entry.count
                                                                  : 0;
  if (index < references) references_[entry.start + index] = value;
}

void NSBinaryPropertyListBuilder::reset() {
  objects_.clear();
  containerMarkerBytes_ = 0;
  scalarTotal_ = 0;
  scalarBytes_.clear();
  references_.clear();
  std::fill(stringSlots_.begin(), stringSlots_.end(), StringSlot{});
  // These entries hold positions in texts_ and numbers of the old list; one left behind could
  // start past the end of the emptied texts_, where compare() throws.
  recentStrings_.fill(RecentString{});
  stringCount_ = 0;
  texts_.clear();
  values_.clear();
  smallUids_.clear();
}

std::size_t NSBinaryPropertyListBuilder::footprint() const {
  return objects_.capacity() * sizeof(Entry) + scalarBytes_.capacity() + references_.capacity() * sizeof(Object) +
         stringSlots_.capacity() * sizeof(StringSlot) + texts_.capacity() + smallUids_.capacity() * sizeof(Object) +
         values_.size() * 48;
}

std::string NSBinaryPropertyListBuilder::bytes(Object top) const {
  std::string out;
  writeBytes(top, out);
  return out;
}

void NSBinaryPropertyListBuilder::writeBytes(Object top, std::string& out) const {
  // The width follows the count, so 256 objects take 2 bytes though their highest number is 255.
  const int refSize = bytesFor(objects_.size());
  // For the string "a" in an array this is 8 + 2 (51 61) + 1 reference + 1 marker = 12. Every
  // object starts before this point, so a width that holds it holds each offset.
  const std::size_t tableAt =
      8 + scalarTotal_ + references_.size() * static_cast<std::size_t>(refSize) + containerMarkerBytes_;
  const int offsetSize = bytesFor(tableAt);
  // Sized once, as the pointers below would not survive a reallocation; 32 is the trailer.
  out.resize(tableAt + objects_.size() * static_cast<std::size_t>(offsetSize) + 32);
  char* const begin = out.data();
  char* at = begin;
  char* offset = begin + tableAt;
  auto put = [](char*& to, uint64_t value, int bytes) {
    for (int k = bytes - 1; k >= 0; --k, value >>= 8) to[k] = static_cast<char>(value & 0xFF);
    to += bytes;
  };
  std::memcpy(at, "bplist00", 8);
  at += 8;
  std::string marker;
  for (const Entry& entry : objects_) {
    put(offset, static_cast<uint64_t>(at - begin), offsetSize);
    if (entry.shape == Shape::scalar) {
      std::memcpy(at, scalarBytes_.data() + entry.start, entry.count);
      at += entry.count;
      continue;
    }
    if (entry.shape == Shape::uid) {
      *at++ = static_cast<char>(0x80 | (entry.count - 2));
      put(at, entry.start, static_cast<int>(entry.count - 1));
      continue;
    }
    const bool isDictionary = entry.shape == Shape::dictionary;
    marker.clear();
    putMarkerTo(marker, isDictionary ? 0xD0 : 0xA0, entry.count);
    std::memcpy(at, marker.data(), marker.size());
    at += marker.size();
    const std::size_t references = isDictionary ? 2u * entry.count : entry.count;
    const Object* reference = references_.data() + entry.start;
    // References are written most often of all; each width gets a loop of its own.
    auto putAll = [&]<int width>() {
      for (std::size_t i = 0; i < references; ++i, at += width) {
        uint64_t value = reference[i];
        for (int k = width - 1; k >= 0; --k, value >>= 8) at[k] = static_cast<char>(value & 0xFF);
      }
    };
    switch (refSize) {
      case 1: putAll.template operator()<1>(); break;
      case 2: putAll.template operator()<2>(); break;
      case 3: putAll.template operator()<3>(); break;
      case 4: putAll.template operator()<4>(); break;
      default:
        for (std::size_t i = 0; i < references; ++i) put(at, reference[i], refSize);
    }
  }
  // The table cursor now stands just past the last offset, where the trailer begins: 6 zero bytes,
  // 2 widths and three 8-byte numbers make its 32.
  char* trailer = offset;
  std::memset(trailer, 0, 6);
  trailer += 6;
  *trailer++ = static_cast<char>(offsetSize);
  *trailer++ = static_cast<char>(refSize);
  put(trailer, objects_.size(), 8);
  put(trailer, top, 8);
  put(trailer, tableAt, 8);
}
