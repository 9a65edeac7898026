#include "Platform/Foundation/NSPropertyListLimits.h"

#include <locale.h>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/Foundation/NSBinaryPropertyListReader.h"

namespace NSPropertyListLimits {
namespace {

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
    if (size_ > kMaxBytes || !reader_.open(std::string_view(reinterpret_cast<const char*>(data_), size_))) return false;
    if (reader_.objectCount() > kMaxNodes) return false;
    count_ = static_cast<std::size_t>(reader_.objectCount());
    return walkFrom(static_cast<std::size_t>(reader_.top()));
  }

 private:
  using Kind = NSBinaryPropertyListReader::Kind;

  // Reads the object header; false when it is malformed or is text libplist cannot take.
  bool readObject(std::size_t index, BinaryObject& object) const {
    NSBinaryPropertyListReader::Header header;
    if (!reader_.header(index, header)) return false;
    // libplist aborts on text with a NUL inside (it asserts that the length matches strlen).
    if (header.kind == Kind::string && !header.utf16 &&
        std::memchr(data_ + header.payloadAt, 0, static_cast<std::size_t>(header.length))) {
      return false;
    }
    if (header.kind == Kind::string && header.utf16) {
      for (uint64_t k = 0; k < header.length; ++k) {
        if (data_[header.payloadAt + 2 * k] == 0 && data_[header.payloadAt + 2 * k + 1] == 0) return false;
      }
    }
    const bool container = header.kind == Kind::array || header.kind == Kind::set || header.kind == Kind::dictionary;
    if (container) {
      object.refCount = header.kind == Kind::dictionary ? 2 * header.length : header.length;
      object.refsAt = header.payloadAt;
    } else {
      object.payload = header.kind == Kind::string && header.utf16 ? 2 * header.length : header.length;
    }
    return true;
  }

  // The k-th reference of a container object.
  uint64_t referenceOf(const BinaryObject& object, uint64_t k) const {
    const unsigned width = reader_.referenceSize();
    uint64_t value = 0;
    for (unsigned i = 0; i < width; ++i) value = (value << 8) | data_[object.refsAt + k * width + i];
    return value;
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
        uint64_t child = referenceOf(frame.object, frame.next);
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
  NSBinaryPropertyListReader reader_;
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
