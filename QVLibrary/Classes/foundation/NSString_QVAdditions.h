#pragma once
// Additions to strings that the library uses everywhere: substrings between markers, small tests,
// geometry written as text and read back, file reading and writing, and text sizes. Character
// positions count UTF-16 units, as the platform's strings do.

#include <optional>
#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIGeometry.h"

class UIFont;

namespace NSString_QVAdditions {

using NSStringUTF16::unichar;

// Markers and tests; a missing marker leaves the whole string.
std::string qvSubstringTo(const std::string& s, const std::string& marker);
std::string qvSubstringToAndIncluding(const std::string& s, const std::string& marker);
std::string qvSubstringFrom(const std::string& s, const std::string& marker);
// With the flag, none unless the start marker occurs and the end marker occurs after it.
std::optional<std::string> qvSubstringFromToNilIfNotFound(const std::string& s, const std::string& start,
                                                          const std::string& end, bool nilIfNotFound);
bool qvHasSubstring(const std::string& s, const std::string& text);
// The UTF-16 index of the first occurrence, or NSNotFound.
NSInteger qvLocationOfString(const std::string& s, const std::string& text);
NSRange qvRange(const std::string& s);
std::string qvStringByTrimmingWhitespaceAndNewlines(const std::string& s);
std::string qvStringByRemovingExtraSpaces(const std::string& s);
std::string qvStringWithSuffixRemoved(const std::string& s, const std::string& suffix);
// The last UTF-16 unit; for the empty string the error-condition line and 0.
unichar qvLastUnichar(const std::string& s);
bool qvIsWhitespace(const std::string& s);
bool qvHasWhitespaceAtIndex(const std::string& s, NSInteger i);
Ref<NSArray> qvArrayOfSingleCharacterStrings(const std::string& s);
Ref<NSArray> qvArrayWithSuffixArray(const std::string& s, const Ref<NSArray>& suffixes);
// Both cut at the first ".".
std::string qvStringWithExtension(const std::string& s, const std::string& extension);
std::string qvBackupPath(const std::string& s);
inline std::string qvContentString(const std::string& s) { return s; }
// Item i of the layout-string items read as an integer; NSNotFound beyond the last item.
NSInteger qvIntegerAtIndex(const std::string& s, NSInteger i);

// Files and sizes.
std::string qvAppendNewlineToString(const std::optional<std::string>& text);
// Atomically, as UTF-8; answers whether it worked (callers may ignore it).
bool qvWriteToFile(const std::string& s, const std::string& path);
std::optional<std::string> qvStringWithContentsOfFile(const std::string& path);
// The main bundle's "txt" resource of that name, its encoding detected: UTF-8 with or without a
// byte-order mark, then UTF-16 with a byte-order mark, else Latin-1.
std::optional<std::string> qvStringWithContentsOfFileNamed(const std::string& name);
// Text bytes as UTF-8 by the same detection.
std::string qvStringWithDetectedEncoding(const std::string& bytes);
CGSize qvSizeWithFontWidthLineBreakMode(const std::string& s, const Ref<UIFont>& font, CGFloat width,
                                        NSLineBreakMode mode);

// Geometry as text.
std::string qvStringWithCGRect(CGRect r);
std::string qvStringWithCGPoint(CGPoint p);
CGRect qvCGRectValue(const std::string& s);
CGSize qvCGSizeValue(const std::string& s);
CGPoint qvCGPointValue(const std::string& s);
UIEdgeInsets qvUIEdgeInsetsValue(const std::string& s);

}  // namespace NSString_QVAdditions

namespace NSString_QVUIAdditions {
// "%g %g %g %g" of top, left, bottom, right.
std::string qvStringWithUIEdgeInsets(UIEdgeInsets insets);
// Formula markup written for system 5 turns its parenthesis operators into numbers; elsewhere the
// text is unchanged.
std::string qvFixedHTMLString(const std::string& s);
}  // namespace NSString_QVUIAdditions

class UIEdgeInsetsDescription : public NSObject {
  NS_CLASS(UIEdgeInsetsDescription, NSObject)
 public:
  // "%d %d %d %d" of left, top, right and bottom, each truncated.
  static std::string qvDescription(UIEdgeInsets insets);
};

namespace NSRegularExpression_QVAdditions {
// The pattern "start(.*)end", case-insensitive with "." matching line breaks. The texts are pattern
// text, not escaped: callers pass patterns, never data. With the flag every space in them matches
// any number of spaces.
std::string betweenRegularExpressionPatternWithStartEndAllowExtraSpaces(const std::string& start,
                                                                        const std::string& end, bool allowExtraSpaces);
// What the pattern's group captures in the text (as much as possible), or none without a match.
std::optional<std::string> firstCaptureOfBetweenExpression(const std::string& pattern, const std::string& text);
}  // namespace NSRegularExpression_QVAdditions
