/*
 * Converts between raw bytes and percent escapes, one byte at a time. Decoding collects the bytes
 * first and checks them as UTF-8 at the end, because one character may span several escapes.
 */
#include "Platform/Foundation/NSStringPercentEncoding.h"

#include "Platform/Foundation/NSStringUTF16.h"

namespace NSStringPercentEncoding {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::optional<std::string> stringByRemovingPercentEncoding(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Missing digits count as invalid, so "%4" at the end fails instead of reading past the text.
    const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // validUTF8 changes exactly the texts that are not strict UTF-8, so any difference means
  // failure. This also rejects an encoded surrogate such as "%ED%A0%80".
  if (NSStringUTF16::validUTF8(out) != out) return std::nullopt;
  return out;
}

std::string stringByAddingPercentEncoding(std::string_view text, std::string_view allowed) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // A zero byte is escaped as "%00" even if `allowed` contains one.
    if (isUnreserved(c) || (c != 0 && allowed.find(static_cast<char>(c)) != std::string_view::npos)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace NSStringPercentEncoding
