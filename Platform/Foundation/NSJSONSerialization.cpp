/*
 * Parses JSON in one forward pass by recursive descent, building the value objects as it goes. A
 * Reader serves one text: its methods share a cursor, position_, and each leaves it just after
 * what it accepted. readValue picks a branch from the next character, and objects and arrays call
 * it again for their contents. A failure records a message and returns nil or false, which each
 * caller passes up unchanged, so the cursor stays where reading stopped and readDocument can
 * report the column.
 */
#include "Platform/Foundation/NSJSONSerialization.h"

#include <cstdlib>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Ref<NSObject> readDocument(std::string* error) {
    auto value = readValue(0);
    skipSpace();
    if (value && position_ != text_.size()) value = fail("unexpected text after the value");
    // The column is the byte offset from the start of the whole text plus one, and line breaks
    // don't reset it. "[1 2]" stops at offset 3, on the 2, and reports column 4. On success error
    // is left untouched.
    if (!value && error) *error = error_ + " at column " + std::to_string(position_ + 1);
    return value;
  }

 private:
  Ref<NSObject> fail(const std::string& what) {
    // The first message is kept, so a later failure can't hide the original cause.
    if (error_.empty()) error_ = what;
    return nullptr;
  }
  // The same as fail(), for readers that return bool.
  bool failed(const std::string& what) {
    fail(what);
    return false;
  }

  void skipSpace() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                        text_[position_] == '\n' || text_[position_] == '\r'))
      ++position_;
  }

  bool take(char c) {
    if (position_ < text_.size() && text_[position_] == c) {
      ++position_;
      return true;
    }
    return false;
  }

  // The character after the word is left to the caller: "truex" yields true here, then fails in
  // readDocument as unexpected text.
  bool takeWord(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  Ref<NSObject> readValue(int depth) {
    skipSpace();
    if (position_ >= text_.size()) return fail("expected a value");
    const char c = text_[position_];
    if (c == '{' || c == '[') {
      // The outermost container arrives with depth 0 and its contents are read with depth 1, so
      // 256 nested containers are accepted and the 257th is refused. This bounds the recursion and
      // with it the stack.
      if (depth >= NSJSONSerialization::maximumDepth) return fail("nested too deeply");
      return c == '{' ? readObject(depth + 1) : readArray(depth + 1);
    }
    if (c == '"') {
      std::string s;
      if (!readString(s)) return nullptr;
      return NSString::stringWithString(s);
    }
    if (takeWord("true")) return NSNumber::numberWithBool(true);
    if (takeWord("false")) return NSNumber::numberWithBool(false);
    if (takeWord("null")) return NSNull::null();
    // Whatever matched nothing above ends up here too; without a digit it fails as "expected a
    // value".
    return readNumber();
  }

  // Called with the cursor on the opening brace, which the first step skips. The empty object is
  // handled before the loop, so after a comma a key is required and {"a":1,} fails with "expected
  // a key".
  Ref<NSObject> readObject(int depth) {
    ++position_;
    auto object = NSMutableDictionary::dictionary();
    skipSpace();
    if (take('}')) return object;
    for (;;) {
      skipSpace();
      std::string key;
      if (position_ >= text_.size() || text_[position_] != '"') return fail("expected a key");
      if (!readString(key)) return nullptr;
      skipSpace();
      if (!take(':')) return fail("expected \":\"");
      auto value = readValue(depth);
      if (!value) return nullptr;
      object->setObjectForKey(value, key);
      skipSpace();
      if (take('}')) return object;
      if (!take(',')) return fail("expected \",\" or \"}\"");
    }
  }

  // Follows the same plan as readObject: in [1,] the bracket after the comma reaches readValue and
  // fails as "expected a value".
  Ref<NSObject> readArray(int depth) {
    ++position_;
    auto array = NSMutableArray::array();
    skipSpace();
    if (take(']')) return array;
    for (;;) {
      auto value = readValue(depth);
      if (!value) return nullptr;
      array->addObject(value);
      skipSpace();
      if (take(']')) return array;
      if (!take(',')) return fail("expected \",\" or \"]\"");
    }
  }

  // Only finds where the number ends, requiring digits after the sign, the point and the exponent
  // mark; NSNumberText then converts the whole slice. Whole numbers are read as doubles as well.
  Ref<NSObject> readNumber() {
    const std::size_t start = position_;
    take('-');
    const std::size_t digits = position_;
    while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
    if (position_ == digits) return fail("expected a value");
    if (take('.')) {
      const std::size_t fraction = position_;
      while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
      if (position_ == fraction) return fail("expected digits after \".\"");
    }
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      const std::size_t exponent = position_;
      while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
      if (position_ == exponent) return fail("expected digits in the exponent");
    }
    return NSNumber::numberWithDouble(NSNumberText::readDouble(text_.substr(start, position_ - start)));
  }

  // Each digit shifts the earlier ones up by four bits: "00e9" goes through 0, 0 and 14 to 14 * 16
  // + 9 = 233. On a bad digit the cursor stays just past it.
  bool readHex4(unsigned& unit) {
    if (position_ + 4 > text_.size()) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[position_++];
      unit <<= 4;
      if (h >= '0' && h <= '9')
        unit |= unsigned(h - '0');
      else if (h >= 'a' && h <= 'f')
        unit |= unsigned(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        unit |= unsigned(h - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  // Called with the cursor on the opening quote. Decoded text is appended to out, so callers pass
  // an empty string, and a failure can leave part of the text in it.
  bool readString(std::string& out) {
    ++position_;
    for (;;) {
      if (position_ >= text_.size()) return failed("unterminated string");
      const char c = text_[position_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
      // negative there and be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return failed("control character in a string");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (position_ >= text_.size()) return failed("unterminated string");
      const char e = text_[position_++];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          unsigned unit = 0;
          if (!readHex4(unit)) return failed("bad \\u escape");
          // Units are appended one by one, so a surrogate pair written as two escapes joins.
          NSStringUTF16::appendUnit(out, static_cast<NSStringUTF16::unichar>(unit));
          break;
        }
        default: return failed("bad escape");
      }
    }
  }

  // A view, not a copy: the caller's text must outlive the Reader.
  std::string_view text_;
  std::size_t position_ = 0;
  std::string error_;
};

}  // namespace

Ref<NSObject> NSJSONSerialization::JSONObjectWithString(std::string_view text, std::string* error) {
  return Reader(text).readDocument(error);
}
