/*
 * Reads JSON arrays of strings, either one flat list or rows of entries of tokens, by recursive
 * descent over a single line. One cursor moves along the line; readList deals with brackets and
 * commas and hands each item to a callback, which may call readList again for a nested array. The
 * first failure stores its message and returns false through every level, and the outermost read
 * then empties the result and adds the column.
 */
#include "TokenLine.h"

#include <cstdint>

namespace TokenLine {
namespace {

// Keeps a reference to the line, which must outlive it, and serves one read, as the position is
// not set back.
class Reader {
 public:
  explicit Reader(const std::string& line) : line_(line) {}

  Parsed read() {
    Parsed result;
    // The end is checked only after the array was read, so its message cannot replace an earlier
    // one.
    if (!readArray(result.texts) || !atEnd()) {
      result.texts.clear();
      result.error = errorText();
    }
    return result;
  }

  ParsedRows readRows() {
    ParsedRows result;
    const bool read = readList([&] {
      std::vector<std::vector<std::string>> row;
      const bool readRow = readList([&] {
        std::vector<std::string> texts;
        if (!readArray(texts)) return false;
        row.push_back(std::move(texts));
        return true;
      });
      // A row cut short by an error is added too, which does no harm because the failed read
      // clears all rows below.
      result.rows.push_back(std::move(row));
      return readRow;
    });
    if (!read || !atEnd()) {
      result.rows.clear();
      result.error = errorText();
    }
    return result;
  }

 private:
  // Columns are bytes counted from 1. In ["2" "+"] reading stops at the second string, offset 5,
  // and reports column 6.
  std::string errorText() const { return error_ + " at column " + std::to_string(position_ + 1); }

  bool atEnd() {
    skipSpace();
    if (position_ != line_.size()) return fail("unexpected text after \"]\"");
    return true;
  }

  // A JSON array whose items readItem reads.
  template <class ReadItem>
  bool readList(ReadItem readItem) {
    skipSpace();
    if (!take('[')) return fail("expected \"[\"");
    skipSpace();
    // An empty array is accepted only here, right after the opening bracket. After a comma an item
    // must follow, so ["2",] fails.
    if (take(']')) return true;
    for (;;) {
      skipSpace();
      if (!readItem()) return false;
      skipSpace();
      if (take(']')) return true;
      if (!take(',')) return fail("expected \",\" or \"]\"");
    }
  }

  bool readArray(std::vector<std::string>& texts) {
    return readList([&] {
      std::string text;
      if (!readString(text)) return false;
      texts.push_back(std::move(text));
      return true;
    });
  }

  bool fail(const std::string& what) {
    error_ = what;
    return false;
  }

  bool readString(std::string& text) {
    if (!take('"')) return fail("expected a string");
    while (position_ < line_.size()) {
      const char c = line_[position_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of UTF-8 text would be negative and count as
      // control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
      if (c != '\\') {
        text.push_back(c);
        continue;
      }
      // A backslash that ends the line leaves the loop and is reported as an unterminated string.
      if (position_ >= line_.size()) break;
      const char escape = line_[position_++];
      switch (escape) {
        case '"': text.push_back('"'); break;
        case '\\': text.push_back('\\'); break;
        case '/': text.push_back('/'); break;
        case 'b': text.push_back('\b'); break;
        case 'f': text.push_back('\f'); break;
        case 'n': text.push_back('\n'); break;
        case 'r': text.push_back('\r'); break;
        case 't': text.push_back('\t'); break;
        case 'u': {
          uint32_t unit = 0;
          if (!readHex4(unit)) return fail("bad \\u escape");
          uint32_t code = unit;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (!take('\\') || !take('u') || !readHex4(low) || low < 0xDC00 || low > 0xDFFF) {
              return fail("unpaired surrogate");
            }
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fail("unpaired surrogate");
          }
          appendUtf8(text, code);
          break;
        }
        // Steps back so that the reported column is that of the unknown letter itself.
        default: --position_; return fail("unknown escape");
      }
    }
    return fail("unterminated string");
  }

  // Shifts in four digits of either case, highest first, so 00e9 gives 0xE9. With fewer than four
  // characters left nothing is consumed.
  bool readHex4(uint32_t& value) {
    if (position_ + 4 > line_.size()) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = line_[position_++];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        value |= static_cast<uint32_t>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  // Writes one to four bytes by size of code: 0xE9 becomes C3 A9. The caller has already joined or
  // refused surrogates, so none arrives here.
  static void appendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (code >> 6)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (code >> 12)));
      text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (code >> 18)));
      text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  void skipSpace() {
    // A carriage return counts as space, so lines with CRLF endings still read; a line feed does
    // not.
    while (position_ < line_.size() &&
           (line_[position_] == ' ' || line_[position_] == '\t' || line_[position_] == '\r')) {
      ++position_;
    }
  }

  // Moves on only when the character matches, so callers can try one alternative after another at
  // the same place.
  bool take(char c) {
    if (position_ < line_.size() && line_[position_] == c) {
      ++position_;
      return true;
    }
    return false;
  }

  const std::string& line_;
  size_t position_ = 0;
  std::string error_;
};

}  // namespace

Parsed parse(const std::string& line) { return Reader(line).read(); }

ParsedRows parseRows(const std::string& line) { return Reader(line).readRows(); }

}  // namespace TokenLine
