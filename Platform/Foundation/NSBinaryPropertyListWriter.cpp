#include "Platform/Foundation/NSBinaryPropertyListWriter.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace NSBinaryPropertyListWriter {
namespace {

struct Writer {
  std::string out;
  std::vector<uint64_t> offsets;
  int refSize = 1;
  // Scalar objects already written, by a key made of their marker and value bytes; strings (keys
  // among them) by their text, looked up without copying it.
  std::unordered_map<std::string, uint64_t> written;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, uint64_t, TextHash, std::equal_to<>> strings;

  uint64_t writeString(const char* text, std::size_t length) {
    std::string_view view(text, length);
    if (auto known = strings.find(view); known != strings.end()) return known->second;
    uint64_t number = begin();
    strings.emplace(std::string(view), number);
    putString(text, length);
    return number;
  }

  void putBigEndian(uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
  }
  static int widthOf(uint64_t value) {
    if (value <= 0xFF) return 1;
    if (value <= 0xFFFF) return 2;
    if (value <= 0xFFFFFFFFull) return 4;
    return 8;
  }
  // Reference and offset widths are the fewest bytes that hold the largest value, as other
  // writers do; integer objects keep to 1, 2, 4 or 8 bytes.
  static int bytesFor(uint64_t value) {
    int bytes = 1;
    while (bytes < 8 && (value >> (bytes * 8)) != 0) ++bytes;
    return bytes;
  }
  static int log2Of(int width) { return width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3; }
  void putInteger(uint64_t value) {
    int width = widthOf(value);
    out += static_cast<char>(0x10 | log2Of(width));
    putBigEndian(value, width);
  }
  void putMarker(uint8_t kind, uint64_t count) {
    if (count < 15) {
      out += static_cast<char>(kind | count);
    } else {
      out += static_cast<char>(kind | 0x0F);
      putInteger(count);
    }
  }

  // How many objects the tree could be written as, before equal values are merged: the widths of
  // references are fixed before any container is written, and an estimate costs one walk.
  static uint64_t countObjects(plist_t node) {
    switch (plist_get_node_type(node)) {
      case PLIST_ARRAY: {
        uint64_t count = 1;
        uint32_t size = plist_array_get_size(node);
        for (uint32_t i = 0; i < size; ++i) count += countObjects(plist_array_get_item(node, i));
        return count;
      }
      case PLIST_DICT: {
        uint64_t count = 1;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
          char* key = nullptr;
          plist_t value = nullptr;
          plist_dict_next_item(node, it, &key, &value);
          if (!key) break;
          std::free(key);
          count += 1 + countObjects(value);
        }
        std::free(it);
        return count;
      }
      default:
        return 1;
    }
  }

  static std::string tagged(char kind, uint64_t bits) {
    std::string key(1, kind);
    key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
    return key;
  }
  static std::string scalarKey(plist_t node) {
    switch (plist_get_node_type(node)) {
      case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value ? "T" : "F";
      }
      case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return tagged('I', value);
      }
      case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        return tagged('U', value);
      }
      case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return tagged('R', std::bit_cast<uint64_t>(value));
      }
      case PLIST_DATE: {
        int32_t seconds = 0, micro = 0;
        plist_get_date_val(node, &seconds, &micro);
        return tagged('D', std::bit_cast<uint64_t>(seconds + micro / 1e6));
      }
      default:
        return "?";
    }
  }

  void putString(const char* text, std::size_t length) {
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
      putMarker(0x50, length);
      out.append(text, length);
      return;
    }
    std::vector<uint16_t> units;
    units.reserve(length);
    for (std::size_t i = 0; i < length;) {
      auto byte = [&](std::size_t at) { return at < length ? static_cast<unsigned char>(text[at]) : 0u; };
      uint32_t c = byte(i);
      int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
      uint32_t code = 0xFFFD;
      std::size_t used = 1;
      if (extra >= 0) {
        uint32_t value = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
          uint32_t next = byte(i + k);
          if ((next & 0xC0) != 0x80) {
            valid = false;
            break;
          }
          value = (value << 6) | (next & 0x3F);
        }
        static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (valid && value >= least[extra] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
          code = value;
          used = extra + 1;
        }
      }
      i += used;
      if (code >= 0x10000) {
        code -= 0x10000;
        units.push_back(static_cast<uint16_t>(0xD800 | (code >> 10)));
        units.push_back(static_cast<uint16_t>(0xDC00 | (code & 0x3FF)));
      } else {
        units.push_back(static_cast<uint16_t>(code));
      }
    }
    putMarker(0x60, units.size());
    for (uint16_t unit : units) putBigEndian(unit, 2);
  }

  void putDouble(uint8_t marker, double value) {
    out += static_cast<char>(marker);
    putBigEndian(std::bit_cast<uint64_t>(value), 8);
  }

  // Starts a new object and returns its number.
  uint64_t begin() {
    offsets.push_back(out.size());
    return offsets.size() - 1;
  }

  uint64_t writeKey(const char* key) { return writeString(key, std::strlen(key)); }

  // Writes the object and what it holds; containers' references are filled in once their
  // children, which follow them, have numbers.
  uint64_t write(plist_t node) {
    plist_type type = plist_get_node_type(node);
    if (type == PLIST_ARRAY) {
      uint64_t number = begin();
      uint32_t size = plist_array_get_size(node);
      putMarker(0xA0, size);
      std::size_t refsAt = out.size();
      out.append(static_cast<std::size_t>(size) * refSize, '\0');
      for (uint32_t i = 0; i < size; ++i) patch(refsAt + static_cast<std::size_t>(i) * refSize, write(plist_array_get_item(node, i)));
      return number;
    }
    if (type == PLIST_DICT) {
      uint64_t number = begin();
      uint32_t size = plist_dict_get_size(node);
      putMarker(0xD0, size);
      std::size_t keysAt = out.size();
      std::size_t valuesAt = keysAt + static_cast<std::size_t>(size) * refSize;
      out.append(static_cast<std::size_t>(size) * refSize * 2, '\0');
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      for (uint32_t i = 0; i < size; ++i) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!key) break;
        patch(keysAt + static_cast<std::size_t>(i) * refSize, writeKey(key));
        std::free(key);
        patch(valuesAt + static_cast<std::size_t>(i) * refSize, write(value));
      }
      std::free(it);
      return number;
    }
    if (type == PLIST_DATA) {
      uint64_t number = begin();
      uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      putMarker(0x40, bytes ? length : 0);
      if (bytes) out.append(bytes, static_cast<std::size_t>(length));
      return number;
    }
    if (type == PLIST_STRING) {
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return writeString(text ? text : "", text ? static_cast<std::size_t>(length) : 0);
    }
    auto [at, fresh] = written.emplace(scalarKey(node), 0);
    if (!fresh) return at->second;
    uint64_t number = at->second = begin();
    switch (type) {
      case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        out += static_cast<char>(value ? 0x09 : 0x08);
        break;
      }
      case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        putInteger(value);
        break;
      }
      case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        int width = widthOf(value);
        out += static_cast<char>(0x80 | (width - 1));
        putBigEndian(value, width);
        break;
      }
      case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        putDouble(0x23, value);
        break;
      }
      case PLIST_DATE: {
        int32_t seconds = 0, micro = 0;
        plist_get_date_val(node, &seconds, &micro);
        putDouble(0x33, seconds + micro / 1e6);
        break;
      }
      default:
        out += static_cast<char>(0x00);  // null
        break;
    }
    return number;
  }

  void patch(std::size_t at, uint64_t number) {
    for (int k = refSize - 1; k >= 0; --k, number >>= 8) out[at + k] = static_cast<char>(number & 0xFF);
  }
};

}  // namespace

std::string binaryPropertyList(plist_t root) {
  Writer writer;
  uint64_t count = Writer::countObjects(root);
  writer.refSize = Writer::bytesFor(count);
  writer.offsets.reserve(count);
  writer.strings.reserve(count / 4);
  writer.out = "bplist00";
  uint64_t top = writer.write(root);
  uint64_t tableAt = writer.out.size();
  int offsetSize = Writer::bytesFor(tableAt);
  for (uint64_t offset : writer.offsets) writer.putBigEndian(offset, offsetSize);
  writer.out.append(6, '\0');
  writer.out += static_cast<char>(offsetSize);
  writer.out += static_cast<char>(writer.refSize);
  writer.putBigEndian(writer.offsets.size(), 8);
  writer.putBigEndian(top, 8);
  writer.putBigEndian(tableAt, 8);
  return std::move(writer.out);
}

}  // namespace NSBinaryPropertyListWriter
