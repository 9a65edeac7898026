/*
 * Gives access to the objects of a binary list by number. open() checks the signature and trailer
 * and stores the widths, the object count and the table's position, which the const accessors then
 * share. Each accessor goes through header(), which finds the object's offset, decodes its marker
 * and checks that its payload ends before the offset table; the accessor then checks the kind and
 * reads from payloadAt. References pass through reference(), which turns a number out of range
 * into kNone, and header() refuses kNone in turn, so lookups can be chained without a test after
 * each.
 */
#include "Platform/Foundation/NSBinaryPropertyListReader.h"

#include <bit>
#include <cstring>

#include "Platform/Foundation/NSStringUTF16.h"

// Callers check the range first; nothing is checked here, and a width over 8 would lose the high
// bytes.
uint64_t NSBinaryPropertyListReader::bigEndian(std::size_t at, unsigned width) const {
  uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) value = (value << 8) | data_[at + i];
  return value;
}

NSBinaryPropertyListReader::Object NSBinaryPropertyListReader::reference(std::size_t at) const {
  Object object = bigEndian(at, refSize_);
  return object < count_ ? object : kNone;
}

bool NSBinaryPropertyListReader::open(std::string_view bytes) {
  // count_ is 0 until the last check has passed, so a failed open leaves a reader that refuses
  // every object number.
  count_ = 0;
  top_ = kNone;
  data_ = reinterpret_cast<const unsigned char*>(bytes.data());
  size_ = bytes.size();
  if (size_ < 8 + 32 || std::memcmp(data_, "bplist00", 8) != 0) return false;
  const std::size_t trailer = size_ - 32;
  const unsigned offsetSize = data_[trailer + 6];
  const unsigned refSize = data_[trailer + 7];
  offsetSize_ = offsetSize;
  refSize_ = refSize;
  const uint64_t count = bigEndian(trailer + 8, 8);
  const uint64_t top = bigEndian(trailer + 16, 8);
  const uint64_t tableAt = bigEndian(trailer + 24, 8);
  if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) return false;
  if (count == 0 || top >= count) return false;
  if (tableAt < 8 || tableAt >= trailer) return false;
  // Dividing avoids the overflow that count * offsetSize could have. With the table at 12, the
  // trailer at 14 and offsets of 1 byte, at most 2 objects pass.
  if (count > (trailer - tableAt) / offsetSize) return false;
  tableAt_ = static_cast<std::size_t>(tableAt);
  top_ = top;
  count_ = count;
  return true;
}

bool NSBinaryPropertyListReader::header(Object object, Header& header) const {
  header = Header{};
  if (object >= count_) return false;
  // open() made sure that every number below count_ has its whole offset between the table's start
  // and the trailer.
  const uint64_t at = bigEndian(tableAt_ + static_cast<std::size_t>(object) * offsetSize_, offsetSize_);
  if (at < 8 || at >= tableAt_) return false;
  std::size_t pos = static_cast<std::size_t>(at);
  const std::size_t end = tableAt_;
  const unsigned marker = data_[pos++];
  const unsigned kind = marker >> 4, low = marker & 0x0F;
  header.low = low;
  // pos never passes end, so the subtraction can't wrap, while pos + n could for a huge n.
  auto fits = [&](uint64_t n) { return n <= end - pos; };
  auto fixed = [&](Kind k, uint64_t bytes) {
    if (!fits(bytes)) return false;
    header.kind = k;
    header.length = bytes;
    header.payloadAt = pos;
    return true;
  };
  switch (kind) {
    case 0x0:
      if (low == 0x8 || low == 0x9) return fixed(Kind::boolean, 0);
      if (low == 0x0 || low == 0xF) return fixed(Kind::null, 0);
      return false;
    // The low nibble is the log2 of the width: 0x13 is 8 bytes, 0x14 is 16.
    case 0x1: return low <= 4 && fixed(Kind::integer, uint64_t{1} << low);
    case 0x2: return (low == 2 || low == 3) && fixed(Kind::real, uint64_t{1} << low);
    case 0x3: return low == 3 && fixed(Kind::date, 8);
    // Here the nibble is the width less one; the limit of 7 keeps it to what bigEndian() can hold.
    case 0x8: return low <= 7 && fixed(Kind::uid, low + 1);
    case 0x4:
    case 0x5:
    case 0x6:
    case 0xA:
    case 0xC:
    case 0xD: break;
    default: return false;
  }
  uint64_t length = low;
  if (low == 0xF) {
    if (!fits(1)) return false;
    const unsigned lengthMarker = data_[pos++];
    // The long length is an integer object of its own: 5F 10 14 has width 1 and length 20. The
    // shift is at most 15, and widths over 8 are refused on the next line.
    const unsigned width = 1u << (lengthMarker & 0x0F);
    if ((lengthMarker >> 4) != 0x1 || width > 8 || !fits(width)) return false;
    length = bigEndian(pos, width);
    pos += width;
  }
  // The unit is the bytes taken by one entry, and it is never 0 because open() refuses a reference
  // width of 0. With 2-byte references a dictionary needs 4 for each pair, so 10 bytes left allow
  // a length of 2 at most.
  const uint64_t unit = kind == 0x6 ? 2 : kind == 0xD ? 2 * refSize_ : kind >= 0xA ? refSize_ : 1;
  if (length > (end - pos) / unit) return false;
  header.kind = kind == 0x4                  ? Kind::data
                : kind == 0x5 || kind == 0x6 ? Kind::string
                : kind == 0xA                ? Kind::array
                : kind == 0xC                ? Kind::set
                                             : Kind::dictionary;
  header.utf16 = kind == 0x6;
  header.length = length;
  header.payloadAt = pos;
  return true;
}

NSBinaryPropertyListReader::Kind NSBinaryPropertyListReader::kindOf(Object object) const {
  Header h;
  return header(object, h) ? h.kind : Kind::invalid;
}

bool NSBinaryPropertyListReader::booleanValue(Object object, bool& value) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::boolean) return false;
  value = h.low == 0x9;
  return true;
}

bool NSBinaryPropertyListReader::integerValue(Object object, int64_t& value) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::integer) return false;
  const unsigned width = static_cast<unsigned>(h.length);
  // The shorter widths are zero-extended, so one byte FF is 255, while eight of them become -1.
  value = static_cast<int64_t>(width == 16 ? bigEndian(h.payloadAt + 8, 8) : bigEndian(h.payloadAt, width));
  return true;
}

bool NSBinaryPropertyListReader::realValue(Object object, double& value) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::real) return false;
  if (h.length == 4) {
    value = std::bit_cast<float>(static_cast<uint32_t>(bigEndian(h.payloadAt, 4)));
  } else {
    value = std::bit_cast<double>(bigEndian(h.payloadAt, 8));
  }
  return true;
}

bool NSBinaryPropertyListReader::dateValue(Object object, double& seconds) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::date) return false;
  seconds = std::bit_cast<double>(bigEndian(h.payloadAt, 8));
  return true;
}

bool NSBinaryPropertyListReader::uidValue(Object object, uint64_t& value) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::uid) return false;
  value = bigEndian(h.payloadAt, static_cast<unsigned>(h.length));
  return true;
}

bool NSBinaryPropertyListReader::stringValue(Object object, std::string& text) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::string) return false;
  const unsigned char* p = data_ + h.payloadAt;
  const std::size_t length = static_cast<std::size_t>(h.length);
  if (!h.utf16) {
    const std::string_view bytes(reinterpret_cast<const char*>(p), length);
    if (NSStringUTF16::isASCII(bytes)) {
      text.assign(bytes);
      return true;
    }
    // Bytes above 0x7F have no meaning in ASCII text; they are read as Latin-1 rather than
    // passed on as broken UTF-8.
    text.clear();
    for (unsigned char byte : bytes) NSStringUTF16::appendCodePoint(text, byte);
    return true;
  }
  std::u16string units(length, u'\0');
  // Joining the bytes by hand gives the same units on any machine: 00 E9 is U+00E9. The length
  // counts units, and header() has checked twice as many bytes.
  for (std::size_t i = 0; i < length; ++i) units[i] = static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1]);
  text = NSStringUTF16::validUTF8(NSStringUTF16::fromUTF16(units));
  return true;
}

bool NSBinaryPropertyListReader::dataValue(Object object, std::string_view& bytes) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::data) return false;
  // The view points into the caller's buffer and lasts only as long as it does.
  bytes = std::string_view(reinterpret_cast<const char*>(data_ + h.payloadAt), static_cast<std::size_t>(h.length));
  return true;
}

uint64_t NSBinaryPropertyListReader::count(Object object) const {
  Header h;
  if (!header(object, h) || (h.kind != Kind::array && h.kind != Kind::set && h.kind != Kind::dictionary)) return 0;
  return h.length;
}

NSBinaryPropertyListReader::Object NSBinaryPropertyListReader::item(Object container, uint64_t index) const {
  Header h;
  if (!header(container, h) || (h.kind != Kind::array && h.kind != Kind::set) || index >= h.length) return kNone;
  return reference(h.payloadAt + static_cast<std::size_t>(index) * refSize_);
}

NSBinaryPropertyListReader::Object NSBinaryPropertyListReader::keyAt(Object dictionary, uint64_t index) const {
  Header h;
  if (!header(dictionary, h) || h.kind != Kind::dictionary || index >= h.length) return kNone;
  return reference(h.payloadAt + static_cast<std::size_t>(index) * refSize_);
}

NSBinaryPropertyListReader::Object NSBinaryPropertyListReader::valueAt(Object dictionary, uint64_t index) const {
  Header h;
  if (!header(dictionary, h) || h.kind != Kind::dictionary || index >= h.length) return kNone;
  // Values follow all the keys: with 3 pairs, value 1 is reference 4.
  return reference(h.payloadAt + static_cast<std::size_t>(h.length + index) * refSize_);
}

bool NSBinaryPropertyListReader::stringEquals(Object object, std::string_view text) const {
  Header h;
  if (!header(object, h) || h.kind != Kind::string) return false;
  // Single-byte text is compared in place, so that key lookups allocate nothing for it.
  if (!h.utf16) return h.length == text.size() && std::memcmp(data_ + h.payloadAt, text.data(), text.size()) == 0;
  std::string decoded;
  return stringValue(object, decoded) && decoded == text;
}

NSBinaryPropertyListReader::Object NSBinaryPropertyListReader::valueForKey(Object dictionary,
                                                                           std::string_view key) const {
  Header h;
  if (!header(dictionary, h) || h.kind != Kind::dictionary) return kNone;
  // Each call scans the keys from the start, and a key that isn't a readable string is passed
  // over. The first match decides, even if its value's reference is out of range and gives kNone.
  for (uint64_t i = 0; i < h.length; ++i) {
    Object candidate = reference(h.payloadAt + static_cast<std::size_t>(i) * refSize_);
    if (candidate != kNone && stringEquals(candidate, key)) {
      return reference(h.payloadAt + static_cast<std::size_t>(h.length + i) * refSize_);
    }
  }
  return kNone;
}
