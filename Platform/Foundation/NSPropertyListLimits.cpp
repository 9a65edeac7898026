#include "Platform/Foundation/NSPropertyListLimits.h"

#include <clocale>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <vector>

namespace NSPropertyListLimits {
namespace {

uint64_t bigEndian(const unsigned char* p, std::size_t width) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | p[i];
  return value;
}

uint64_t saturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// One object of a binary list: its references and the bytes of its payload.
struct BinaryObject {
  std::size_t refsAt = 0;  // offset of the first reference
  uint64_t refCount = 0;
  uint64_t payload = 0;
};

class BinaryScan {
 public:
  explicit BinaryScan(std::string_view bytes)
      : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

  bool run() {
    if (size_ < 8 + 32 || size_ > kMaxBytes || std::memcmp(data_, "bplist00", 8) != 0) return false;
    const unsigned char* trailer = data_ + size_ - 32;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    uint64_t count = bigEndian(trailer + 8, 8);
    uint64_t top = bigEndian(trailer + 16, 8);
    tableAt_ = bigEndian(trailer + 24, 8);
    if (!validWidth(offsetSize_) || !validWidth(refSize_)) return false;
    if (count == 0 || count > kMaxNodes || top >= count) return false;
    if (tableAt_ < 8 || tableAt_ >= size_ - 32) return false;
    if (count > (size_ - 32 - tableAt_) / offsetSize_) return false;
    count_ = static_cast<std::size_t>(count);
    return walkFrom(static_cast<std::size_t>(top));
  }

 private:
  // Writers use the fewest bytes that hold every offset, so a file of 64 KiB or more has offsets 3
  // bytes wide (and references may be too).
  static bool validWidth(unsigned w) { return w >= 1 && w <= 8; }

  // Reads the object header at an offset; false when it is malformed or runs out of its area.
  bool readObject(std::size_t index, BinaryObject& object) const {
    uint64_t at = bigEndian(data_ + tableAt_ + index * offsetSize_, offsetSize_);
    if (at < 8 || at >= tableAt_) return false;
    std::size_t pos = static_cast<std::size_t>(at);
    const std::size_t end = static_cast<std::size_t>(tableAt_);
    unsigned marker = data_[pos++];
    unsigned kind = marker >> 4, low = marker & 0x0F;
    auto fits = [&](uint64_t n) { return n <= end - pos; };
    switch (kind) {
      case 0x0:
        return low == 0x0 || low == 0x8 || low == 0x9 || low == 0xF;
      case 0x1:
        return low <= 4 && fits(uint64_t{1} << low);
      case 0x2:
        return (low == 2 || low == 3) && fits(uint64_t{1} << low);
      case 0x3:
        return low == 3 && fits(8);
      case 0x8:
        return low <= 7 && fits(low + 1);
      case 0x4: case 0x5: case 0x6: case 0xA: case 0xC: case 0xD:
        break;
      default:
        return false;
    }
    uint64_t length = low;
    if (low == 0xF) {
      if (!fits(1)) return false;
      unsigned lengthMarker = data_[pos++];
      unsigned width = 1u << (lengthMarker & 0x0F);
      if ((lengthMarker >> 4) != 0x1 || width > 8 || !fits(width)) return false;
      length = bigEndian(data_ + pos, width);
      pos += width;
    }
    uint64_t unit = kind == 0x6 ? 2 : kind == 0xD ? 2 * refSize_ : (kind >= 0xA ? refSize_ : 1);
    if (length > (end - pos) / unit) return false;
    // libplist aborts on text with a NUL inside (it asserts that the length matches strlen).
    if (kind == 0x5 && std::memchr(data_ + pos, 0, static_cast<std::size_t>(length))) return false;
    if (kind == 0x6) {
      for (uint64_t k = 0; k < length; ++k) {
        if (data_[pos + 2 * k] == 0 && data_[pos + 2 * k + 1] == 0) return false;
      }
    }
    if (kind >= 0xA) {
      object.refsAt = pos;
      object.refCount = kind == 0xD ? 2 * length : length;
    } else {
      object.payload = length * unit;
    }
    return true;
  }

  // A depth-first walk that sums, for each object, the nodes and bytes libplist will build for
  // it, remembering finished objects so that shared ones cost one visit.
  bool walkFrom(std::size_t top) {
    enum : uint8_t { unseen, open, done };
    std::vector<uint8_t> state(count_, unseen);
    std::vector<uint64_t> nodes(count_, 0), bytes(count_, 0);
    std::vector<uint16_t> depth(count_, 0);
    struct Frame {
      std::size_t index;
      BinaryObject object;
      uint64_t next = 0;
    };
    std::vector<Frame> stack;
    auto enter = [&](std::size_t index) {
      Frame frame{index, {}};
      if (!readObject(index, frame.object)) return false;
      state[index] = open;
      nodes[index] = 1;
      bytes[index] = frame.object.payload;
      stack.push_back(frame);
      return stack.size() <= static_cast<std::size_t>(kMaxDepth);
    };
    if (!enter(top)) return false;
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.next < frame.object.refCount) {
        uint64_t child = bigEndian(data_ + frame.object.refsAt + frame.next * refSize_, refSize_);
        ++frame.next;
        if (child >= count_ || state[child] == open) return false;  // dangling reference or a loop
        std::size_t parent = frame.index;
        if (state[child] == unseen && !enter(static_cast<std::size_t>(child))) return false;
        if (state[child] == done) {
          nodes[parent] = saturatingAdd(nodes[parent], nodes[child]);
          bytes[parent] = saturatingAdd(bytes[parent], bytes[child]);
          depth[parent] = std::max<uint16_t>(depth[parent], depth[child] + 1);
          if (nodes[parent] > kMaxNodes || bytes[parent] > kMaxExpandedBytes || depth[parent] > kMaxDepth) return false;
        }
        continue;
      }
      std::size_t finished = frame.index;
      state[finished] = done;
      stack.pop_back();
      if (!stack.empty()) {
        std::size_t parent = stack.back().index;
        nodes[parent] = saturatingAdd(nodes[parent], nodes[finished]);
        bytes[parent] = saturatingAdd(bytes[parent], bytes[finished]);
        depth[parent] = std::max<uint16_t>(depth[parent], depth[finished] + 1);
        if (nodes[parent] > kMaxNodes || bytes[parent] > kMaxExpandedBytes || depth[parent] > kMaxDepth) return false;
      }
    }
    return true;
  }

  const unsigned char* data_;
  std::size_t size_;
  unsigned offsetSize_ = 0, refSize_ = 0;
  uint64_t tableAt_ = 0;
  std::size_t count_ = 0;
};

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.compare(at, prefix.size(), prefix) == 0;
}

// RAII switch of this thread to the C locale, so that libplist reads and writes numbers with "."
// whatever locale the program runs in.
class CLocale {
 public:
  CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    previous_ = c ? uselocale(c) : static_cast<locale_t>(nullptr);
  }
  ~CLocale() {
    if (previous_) uselocale(previous_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

bool binaryIsWithinLimits(std::string_view bytes) { return BinaryScan(bytes).run(); }

// Every "<array" or "<dict" opens a level, wherever it stands (inside a comment too), unless it
// is exactly an empty element; a level closes only at an exact end tag outside comments and
// character data. Whatever libplist makes of comments, its nesting is never deeper than this.
bool xmlIsWithinLimits(std::string_view text) {
  // A NUL byte is no XML, and libplist would keep it inside a string and later abort on it.
  if (text.size() > kMaxBytes || text.find('\0') != std::string_view::npos) return false;
  long depth = 0;
  bool inSkipped = false;
  std::string_view skippedEnd;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') {
      if (inSkipped && startsWith(text, i, skippedEnd)) inSkipped = false;
      continue;
    }
    if (!inSkipped && startsWith(text, i, "<!--")) {
      inSkipped = true;
      skippedEnd = "-->";
      i += 3;
    } else if (!inSkipped && startsWith(text, i, "<![CDATA[")) {
      inSkipped = true;
      skippedEnd = "]]>";
      i += 8;
    } else if (startsWith(text, i, "<array/>") || startsWith(text, i, "<dict/>")) {
      continue;
    } else if (startsWith(text, i, "<array") || startsWith(text, i, "<dict")) {
      if (++depth > kMaxDepth) return false;
    } else if (!inSkipped && (startsWith(text, i, "</array>") || startsWith(text, i, "</dict>"))) {
      if (depth > 0) --depth;
    }
  }
  return true;
}

OwnedPlist parse(std::string_view bytes, Format* format) {
  if (format) *format = Format::none;
  if (bytes.empty() || bytes.size() > kMaxBytes) return nullptr;
  plist_t root = nullptr;
  CLocale cLocale;
  bool binary = bytes.size() >= 8 && std::memcmp(bytes.data(), "bplist00", 8) == 0;
  if (binary) {
    if (!binaryIsWithinLimits(bytes)) return nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  } else {
    if (!xmlIsWithinLimits(bytes)) return nullptr;
    plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  }
  if (root && format) *format = binary ? Format::binary : Format::xml;
  return OwnedPlist(root);
}

}  // namespace NSPropertyListLimits
