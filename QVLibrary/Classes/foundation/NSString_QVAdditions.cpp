/*
 * Cuts, tests, converts and stores UTF-8 text held in std::string. Marker searches work on bytes,
 * while character positions exchanged with callers are converted to UTF-16 indexes through
 * NSStringUTF16. Geometry is written as numbers separated by spaces; rectangles, sizes and insets
 * are read back with NumberScanner, points through the layout-string items. For text between two
 * expressions, one function builds the pattern and another compiles and runs it.
 */
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cmath>

#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_LayoutStrings.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NSString_QVAdditions {

namespace {
// Testing single UTF-16 units is enough, since Unicode has no white space outside the range one
// unit can hold; half of a surrogate pair does not match.
bool isWhitespaceUnit(unichar u) {
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0xA0 ||
         u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
         u == 0x3000;
}

// A scanner over decimal numbers: it skips white space, then reads one number or fails in place.
struct NumberScanner {
  // Only a reference, so the string must outlive the scanner.
  const std::string& text;
  std::size_t pos = 0;
  // Works on a copy of the position and stores it only on success. After a failure neither value
  // nor pos has changed, so a further scan fails at the same place.
  bool scan(double& value) {
    std::size_t p = pos;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n' || text[p] == '\r')) ++p;
    std::size_t start = p;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers but "." and "-" are
    // not. The cast to unsigned char is needed because std::isdigit is undefined for negative
    // values, which bytes above 127 can have.
    std::size_t digits = 0;
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) ++p, ++digits;
    if (p < text.size() && text[p] == '.') {
      ++p;
      while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) ++p, ++digits;
    }
    if (digits == 0) return false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
      // The exponent is tried with a second position and taken only if a digit follows: "2e3" is
      // read whole, while "2em" gives 2 and leaves "em".
      std::size_t q = p + 1;
      if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
      if (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) {
        while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
        p = q;
      }
    }
    value = NSNumberText::readDouble(std::string_view(text).substr(start, p - start));
    pos = p;
    return true;
  }
};
}  // namespace

// An empty marker counts as missing here and in the functions below, because find would place it
// at 0. For "a=b=c" and "=", this gives "a", the including form "a=", and qvSubstringFrom "b=c".
std::string qvSubstringTo(const std::string& s, const std::string& marker) {
  std::size_t at = marker.empty() ? std::string::npos : s.find(marker);
  return at == std::string::npos ? s : s.substr(0, at);
}

std::string qvSubstringToAndIncluding(const std::string& s, const std::string& marker) {
  std::size_t at = marker.empty() ? std::string::npos : s.find(marker);
  return at == std::string::npos ? s : s.substr(0, at + marker.size());
}

std::string qvSubstringFrom(const std::string& s, const std::string& marker) {
  std::size_t at = marker.empty() ? std::string::npos : s.find(marker);
  return at == std::string::npos ? s : s.substr(at + marker.size());
}

std::optional<std::string> qvSubstringFromToNilIfNotFound(const std::string& s, const std::string& start,
                                                          const std::string& end, bool nilIfNotFound) {
  if (nilIfNotFound) {
    std::size_t a = start.empty() ? std::string::npos : s.find(start);
    if (a == std::string::npos) return std::nullopt;
    // The search for the end begins behind the start marker, so equal markers work: "|a|" with "|"
    // twice gives "a".
    if (end.empty() || s.find(end, a + start.size()) == std::string::npos) return std::nullopt;
  }
  // Without the flag a missing start keeps the text from its beginning, and a missing end keeps it
  // to its end.
  return qvSubstringTo(qvSubstringFrom(s, start), end);
}

bool qvHasSubstring(const std::string& s, const std::string& text) {
  return !text.empty() && s.find(text) != std::string::npos;
}

NSInteger qvLocationOfString(const std::string& s, const std::string& text) {
  std::size_t at = text.empty() ? std::string::npos : s.find(text);
  if (at == std::string::npos) return NSNotFound;
  // Converts the byte offset: in "é=" the "=" is at byte 2 but at UTF-16 index 1.
  return static_cast<NSInteger>(NSStringUTF16::indexOfByteOffset(s, at));
}

NSRange qvRange(const std::string& s) { return NSMakeRange(0, NSStringUTF16::length(s)); }

// The second loop stops at first, so text made only of white space gives an empty result.
// qvIsWhitespace depends on this, and therefore holds for the empty string too.
std::string qvStringByTrimmingWhitespaceAndNewlines(const std::string& s) {
  std::size_t n = NSStringUTF16::length(s);
  std::size_t first = 0, last = n;
  while (first < n && isWhitespaceUnit(NSStringUTF16::unitAt(s, first))) ++first;
  while (last > first && isWhitespaceUnit(NSStringUTF16::unitAt(s, last - 1))) --last;
  return NSStringUTF16::substring(s, first, last - first);
}

// Reduces each run of plain spaces to one by looking at the last character written. Leading and
// trailing runs keep one space, and tabs and line breaks are untouched.
std::string qvStringByRemovingExtraSpaces(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

// Removes one occurrence only: "abb" without "b" is "ab".
std::string qvStringWithSuffixRemoved(const std::string& s, const std::string& suffix) {
  if (!suffix.empty() && std::string_view(s).ends_with(suffix)) return s.substr(0, s.size() - suffix.size());
  return s;
}

unichar qvLastUnichar(const std::string& s) {
  std::size_t n = NSStringUTF16::length(s);
  if (n == 0) {
    reportErrorCondition();
    return 0;
  }
  return NSStringUTF16::unitAt(s, n - 1);
}

bool qvIsWhitespace(const std::string& s) { return qvStringByTrimmingWhitespaceAndNewlines(s).empty(); }

bool qvHasWhitespaceAtIndex(const std::string& s, NSInteger i) {
  if (i < 0 || static_cast<std::size_t>(i) >= NSStringUTF16::length(s)) return false;
  return isWhitespaceUnit(NSStringUTF16::unitAt(s, static_cast<std::size_t>(i)));
}

// One item per UTF-16 unit, so item positions agree with the indexes used by qvLocationOfString
// and qvRange.
Ref<NSArray> qvArrayOfSingleCharacterStrings(const std::string& s) {
  auto items = NSMutableArray::array();
  std::size_t n = NSStringUTF16::length(s);
  for (std::size_t i = 0; i < n; ++i) items->addObject(NSString::stringWithString(NSStringUTF16::substring(s, i, 1)));
  return items;
}

Ref<NSArray> qvArrayWithSuffixArray(const std::string& s, const Ref<NSArray>& suffixes) {
  auto items = NSMutableArray::array();
  if (!suffixes) return items;
  for (const auto& suffix : *suffixes)
    items->addObject(NSString::stringWithString(s + (suffix ? suffix->description() : "")));
  return items;
}

// The extension is given without its dot: "notes.old.txt" with "md" becomes "notes.md".
std::string qvStringWithExtension(const std::string& s, const std::string& extension) {
  return NSStringWithFormat("%@.%@", qvSubstringTo(s, "."), extension);
}

// Everything after the first dot is kept as the ending: "notes.old.txt" becomes
// "notesBackup.old.txt".
std::string qvBackupPath(const std::string& s) {
  std::size_t dot = s.find('.');
  std::string after = dot == std::string::npos ? "" : s.substr(dot + 1);
  return NSStringWithFormat("%@Backup.%@", qvSubstringTo(s, "."), after);
}

// A negative index also answers NSNotFound.
NSInteger qvIntegerAtIndex(const std::string& s, NSInteger i) {
  auto items = qvArrayValue(s);
  if (i < 0 || static_cast<NSUInteger>(i) >= items->count()) return NSNotFound;
  return static_cast<NSInteger>(NSNumberText::readLongLong(items->objectAtIndex<NSObject>(i)->description()));
}

// Absent text gives an empty string, while present but empty text gives a lone line break.
std::string qvAppendNewlineToString(const std::optional<std::string>& text) { return text ? *text + "\n" : ""; }

bool qvWriteToFile(const std::string& s, const std::string& path) { return NSAtomicFile::writeBytes(path, s); }

// Takes the bytes as UTF-8, the encoding qvWriteToFile is used with; detection happens only in
// qvStringWithContentsOfFileNamed.
std::optional<std::string> qvStringWithContentsOfFile(const std::string& path) {
  // Texts the program reads are small; a bound keeps a wrong path from filling memory.
  constexpr std::size_t kLargestText = 64u << 20;
  auto bytes = NSAtomicFile::readBytes(path, kLargestText);
  if (!bytes) return std::nullopt;
  return NSStringUTF16::validUTF8(*bytes);
}

// Byte-order marks are tested first, since UTF-8 text with a mark is valid as it stands and would
// keep the mark if the validity test came earlier.
std::string qvStringWithDetectedEncoding(const std::string& bytes) {
  auto starts = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
  if (starts("\xEF\xBB\xBF")) return NSStringUTF16::validUTF8(bytes.substr(3));
  bool little = starts("\xFF\xFE"), big = starts("\xFE\xFF");
  if (little || big) {
    std::u16string units;
    // Starts behind the two-byte mark and ignores an odd last byte. The bytes 41 00 in
    // little-endian order and 00 41 in big-endian order both give 0x0041, "A".
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
      units.push_back(static_cast<char16_t>(little ? (b << 8 | a) : (a << 8 | b)));
    }
    return NSStringUTF16::validUTF8(NSStringUTF16::fromUTF16(units));
  }
  // Bytes that come back unchanged were valid UTF-8 already, so they need no conversion.
  if (NSStringUTF16::validUTF8(bytes) == bytes) return bytes;
  // Latin-1: every byte is the code point of the same number.
  std::string out;
  for (unsigned char c : bytes) NSStringUTF16::appendCodePoint(out, c);
  return out;
}

std::optional<std::string> qvStringWithContentsOfFileNamed(const std::string& name) {
  std::string path = NSBundle::mainBundle()->pathForResourceOfType(name, "txt");
  if (path.empty()) return std::nullopt;
  constexpr std::size_t kLargestText = 64u << 20;
  auto bytes = NSAtomicFile::readBytes(path, kLargestText);
  if (!bytes) return std::nullopt;
  return qvStringWithDetectedEncoding(*bytes);
}

CGSize qvSizeWithFontWidthLineBreakMode(const std::string& s, const Ref<UIFont>& font, CGFloat width,
                                        NSLineBreakMode mode) {
  // The height of a box that no text of the program fills.
  constexpr CGFloat kTallBox = 10000;
  return NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(s, font, CGSizeMake(width, kTallBox), mode);
}

// "%g" keeps six significant digits, so 1234567 is written as "1.23457e+06". Reading it back gives
// a rounded value, and needs the scanner's exponent support.
std::string qvStringWithCGRect(CGRect r) {
  return NSStringWithFormat("%g %g %g %g", r.origin.x, r.origin.y, r.size.width, r.size.height);
}

std::string qvStringWithCGPoint(CGPoint p) { return NSStringWithFormat("%g %g", p.x, p.y); }

// Missing numbers become 0 without a report: "1 2" gives the origin (1, 2) and an empty size. Text
// that is no number stops the reading, so "1 x 3 4" gives 1, 0, 0, 0.
CGRect qvCGRectValue(const std::string& s) {
  NumberScanner scanner{s};
  double v[4] = {0, 0, 0, 0};
  for (double& x : v) {
    if (!scanner.scan(x)) x = 0;
  }
  return CGRectMake(v[0], v[1], v[2], v[3]);
}

CGSize qvCGSizeValue(const std::string& s) {
  NumberScanner scanner{s};
  double w = 0, h = 0;
  // The result needs no check: if the width fails, the position stays and the height fails as
  // well.
  scanner.scan(w);
  if (!scanner.scan(h)) {
    reportErrorCondition();
    return CGSizeZero;
  }
  return CGSizeMake(w, h);
}

// Items beyond the second are ignored; fewer than two report an error condition and give the zero
// point.
CGPoint qvCGPointValue(const std::string& s) {
  auto items = qvArrayValue(s);
  if (items->count() < 2) {
    reportErrorCondition();
    return CGPointZero;
  }
  // Read as floats, as the text's other readers of items do.
  auto item = [&](NSUInteger i) { return static_cast<double>(NSNumberText::floatFromDouble(qvItemValue(items, i))); };
  return CGPointMake(item(0), item(1));
}

// Needs all four numbers, in the order top, left, bottom, right that qvStringWithUIEdgeInsets
// writes. A partial text gives zero insets, not a mixture.
UIEdgeInsets qvUIEdgeInsetsValue(const std::string& s) {
  NumberScanner scanner{s};
  double v[4];
  for (double& x : v) {
    if (!scanner.scan(x)) {
      reportErrorCondition();
      return UIEdgeInsetsZero;
    }
  }
  return UIEdgeInsetsMake(v[0], v[1], v[2], v[3]);
}

}  // namespace NSString_QVAdditions

namespace NSString_QVUIAdditions {

std::string qvStringWithUIEdgeInsets(UIEdgeInsets i) {
  return NSStringWithFormat("%g %g %g %g", i.top, i.left, i.bottom, i.right);
}

std::string qvFixedHTMLString(const std::string& s) {
  if (!UIDevice::currentDevice()->systemVersion().starts_with("5")) return s;
  auto text = NSString::stringWithString(s);
  // Only these exact spellings are replaced; an operator tag with attributes or inner spaces stays
  // as it is.
  return text->stringByReplacingOccurrencesOfStringWithString("<mo>(</mo>", "<mn>(</mn>")
      ->stringByReplacingOccurrencesOfStringWithString("<mo>)</mo>", "<mn>)</mn>")
      ->string();
}

}  // namespace NSString_QVUIAdditions

// The order is left, top, right, bottom, so this text must not be given to qvUIEdgeInsetsValue,
// which takes top first. The conversion precedes "%d" because casting a double beyond the int
// range is undefined in C++.
std::string UIEdgeInsetsDescription::qvDescription(UIEdgeInsets i) {
  using QVIntegerConversion::saturatingInt32;
  return NSStringWithFormat("%d %d %d %d", saturatingInt32(i.left), saturatingInt32(i.top), saturatingInt32(i.right),
                            saturatingInt32(i.bottom));
}

namespace NSRegularExpression_QVAdditions {

// A capturing group inside start would become group 1 and displace the text between, so use
// non-capturing groups there.
std::string betweenRegularExpressionPatternWithStartEndAllowExtraSpaces(const std::string& start,
                                                                        const std::string& end, bool allowExtraSpaces) {
  auto spaced = [&](const std::string& text) {
    if (!allowExtraSpaces) return text;
    std::string out;
    // "a b" becomes "a[ ]*b", which also matches "ab". Spaces must stand outside character
    // classes, where the inserted text would have another meaning.
    for (char c : text) out += c == ' ' ? std::string("[ ]*") : std::string(1, c);
    return out;
  };
  return NSStringWithFormat("%@(.*)%@", spaced(start), spaced(end));
}

// The group is greedy: the pattern "a(.*)b" on "a1b2b" captures "1b2". A pattern that does not
// compile answers none, just like a text without a match.
std::optional<std::string> firstCaptureOfBetweenExpression(const std::string& pattern, const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
      icu::UnicodeString::fromUTF8(pattern), UREGEX_CASE_INSENSITIVE | UREGEX_DOTALL, status));
  if (U_FAILURE(status) || !compiled) return std::nullopt;
  // The matcher refers to this string and to the compiled pattern without copying them, so both
  // are declared before it and destroyed after it.
  icu::UnicodeString subject = icu::UnicodeString::fromUTF8(text);
  std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
  // Order matters: the matcher is checked before it is used, and group 1 is requested only after a
  // successful find.
  if (U_FAILURE(status) || !matcher || !matcher->find() || matcher->groupCount() < 1) return std::nullopt;
  icu::UnicodeString group = matcher->group(1, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  group.toUTF8String(out);
  return out;
}

}  // namespace NSRegularExpression_QVAdditions
