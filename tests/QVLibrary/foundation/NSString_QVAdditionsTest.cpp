/*
 * Checks the string helpers: cutting around markers, trimming, paths, geometry texts, file
 * encodings, text sizes, regular expressions, partitioned strings and layout lists. Most tests
 * call a free function with literals and compare the result, often row by row from a local table.
 * Results that arrive as NSArray pass through strings() first, so they can be compared with plain
 * vectors. Where a helper reports a fault, a capture object must exist before the call, and the
 * whole captured text is compared with a single error line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_LayoutStrings.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVPartitionedString.h"
#include "tests/support/ScratchFolder.h"

using namespace NSString_QVAdditions;

namespace {
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// Compares elements by their description only, so two objects of different classes with the same
// text count as equal here.
std::vector<std::string> strings(const Ref<NSArray>& a) {
  std::vector<std::string> out;
  for (const auto& o : *a) out.push_back(o->description());
  return out;
}
}  // namespace

TEST(NSString_QVAdditions, SubstringsAroundMarkers) {
  struct Case {
    std::string text, from, to;
    bool nilIfNotFound;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a[b]c", "[", "]", false, "b"},        {"a[b]c", "[", "]", true, "b"},          {"a[bc", "[", "]", false, "bc"},
      {"a[bc", "[", "]", true, std::nullopt}, {"a]b[c", "[", "]", true, std::nullopt}, {"abc", "[", "]", false, "abc"},
  };
  // With nilIfNotFound a missing marker gives no value. Without it, a missing start means the
  // beginning and a missing end means the end of the text, so "a[bc" gives "bc". The end marker
  // has to follow the start, which is why "a]b[c" finds nothing.
  for (const auto& c : cases)
    EXPECT_EQ(qvSubstringFromToNilIfNotFound(c.text, c.from, c.to, c.nilIfNotFound), c.expected) << c.text;
  EXPECT_EQ(qvSubstringTo("abc", "x"), "abc");
  EXPECT_EQ(qvSubstringFrom("abc", "x"), "abc");
  // Both directions cut at the first marker, so the second "=" stays in the part after it.
  EXPECT_EQ(qvSubstringTo("key=value=2", "="), "key");
  EXPECT_EQ(qvSubstringToAndIncluding("key=value", "="), "key=");
  EXPECT_EQ(qvSubstringFrom("key=value=2", "="), "value=2");
  EXPECT_EQ(qvLocationOfString("αβγ", "γ"), 2);  // counted in UTF-16 units
  EXPECT_EQ(qvLocationOfString("abc", "x"), NSNotFound);
  EXPECT_TRUE(qvHasSubstring("abc", "bc"));
}

TEST(NSString_QVAdditions, WhitespaceSuffixesAndCharacters) {
  EXPECT_EQ(qvStringByTrimmingWhitespaceAndNewlines(" \t a b \n"), "a b");
  EXPECT_EQ(qvStringByRemovingExtraSpaces("a   b  c d"), "a b c d");
  EXPECT_EQ(qvStringWithSuffixRemoved("file.txt", ".txt"), "file");
  EXPECT_EQ(qvStringWithSuffixRemoved("file.txt", ".png"), "file.txt");
  // An empty string counts as whitespace, since it holds no other character.
  EXPECT_TRUE(qvIsWhitespace(""));
  EXPECT_TRUE(qvIsWhitespace(" \n\t"));
  EXPECT_FALSE(qvIsWhitespace(" x "));
  EXPECT_TRUE(qvHasWhitespaceAtIndex("a b", 1));
  EXPECT_FALSE(qvHasWhitespaceAtIndex("a b", 0));
  // Positions outside the text answer false: -1 lies before it and 3 equals its length.
  EXPECT_FALSE(qvHasWhitespaceAtIndex("a b", -1));
  EXPECT_FALSE(qvHasWhitespaceAtIndex("a b", 3));
  // The split goes by character and not by byte: "π" takes two bytes in UTF-8 but stays one
  // element.
  EXPECT_EQ(strings(qvArrayOfSingleCharacterStrings("xπ2")), (std::vector<std::string>{"x", "π", "2"}));
  EXPECT_EQ(strings(qvArrayWithSuffixArray(
                "sin", NSArray::arrayWithObjects({NSString::stringWithString("("), NSString::stringWithString("h(")}))),
            (std::vector<std::string>{"sin(", "sinh("}));
  EXPECT_EQ(qvLastUnichar("ab"), 'b');
  // An empty string has no last character: the fault is reported and 0 answered.
  QVScopedOutputCapture capture;
  EXPECT_EQ(qvLastUnichar(""), 0);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}

TEST(NSString_QVAdditions, ExtensionsAndBackupPathsCutAtTheFirstPoint) {
  EXPECT_EQ(qvStringWithExtension("notes.txt", "bak"), "notes.bak");
  EXPECT_EQ(qvStringWithExtension("a.b.c", "d"), "a.d");
  EXPECT_EQ(qvBackupPath("notes.txt"), "notesBackup.txt");
  // Unlike qvStringWithExtension, which drops everything after the first point, the backup path
  // keeps the rest, ".b.c".
  EXPECT_EQ(qvBackupPath("a.b.c"), "aBackup.b.c");
  // A name without a point still gets one at the end.
  EXPECT_EQ(qvBackupPath("notes"), "notesBackup.");
  EXPECT_EQ(qvContentString("x"), "x");
  EXPECT_EQ(qvAppendNewlineToString("x"), "x\n");
  // No value gives an empty text, not a lone newline.
  EXPECT_EQ(qvAppendNewlineToString(std::nullopt), "");
}

TEST(NSString_QVAdditions, GeometryTextsAndTheirReaders) {
  EXPECT_EQ(qvStringWithCGRect(CGRectMake(0.5, 1, 320, 44)), "0.5 1 320 44");
  EXPECT_EQ(qvCGRectValue("0.5 1 320 44"), CGRectMake(0.5, 1, 320, 44));
  // A rectangle is lenient about missing numbers, and the absent height reads as 0. Sizes, points
  // and insets with too few numbers are faults, as the failure table below shows.
  EXPECT_EQ(qvCGRectValue("1 2 3"), CGRectMake(1, 2, 3, 0));
  // Leading spaces and exponents are accepted, and the fifth number is ignored.
  EXPECT_EQ(qvCGRectValue("  -1.5e1 2 3 4 5"), CGRectMake(-15, 2, 3, 4));
  EXPECT_EQ(qvStringWithCGPoint(CGPointMake(-2, 0.25)), "-2 0.25");
  EXPECT_EQ(qvCGPointValue("3, 4"), CGPointMake(3, 4));
  EXPECT_EQ(NSString_QVUIAdditions::qvStringWithUIEdgeInsets(UIEdgeInsetsMake(1, 2, 3, 4.5)), "1 2 3 4.5");
  EXPECT_EQ(qvUIEdgeInsetsValue("1 2 3 4.5"), UIEdgeInsetsMake(1, 2, 3, 4.5));
  EXPECT_EQ(qvCGSizeValue("5 6"), CGSizeMake(5, 6));
  // The description lists left, top, right, bottom, and cuts each value toward zero: 2.2 becomes
  // 2, 1.9 becomes 1 and -3.7 becomes -3.
  EXPECT_EQ(UIEdgeInsetsDescription::qvDescription(UIEdgeInsetsMake(1.9, 2.2, -3.7, 4)), "2 1 4 -3");
  // Readers that cannot find their numbers report the fault and answer zeros.
  struct Failure {
    const char* what;
    std::function<bool()> zero;
  };
  const std::vector<Failure> failures = {
      {"size of one number", [] { return qvCGSizeValue("5") == CGSizeZero; }},
      {"point of one item", [] { return qvCGPointValue("7") == CGPointZero; }},
      {"point of nothing", [] { return qvCGPointValue("") == CGPointZero; }},
      {"insets of three", [] { return qvUIEdgeInsetsValue("1 2 3") == UIEdgeInsetsZero; }},
  };
  for (const auto& f : failures) {
    // A fresh capture for each row ties the error line to that one call; a shared one would gather
    // the lines of earlier rows.
    QVScopedOutputCapture capture;
    EXPECT_TRUE(f.zero()) << f.what;
    EXPECT_EQ(capture.standardOutput(), kErrorLine) << f.what;
  }
}

TEST(NSString_QVAdditions, FilesAreWrittenAtomicallyAndReadWithTheirEncoding) {
  ScratchFolder dir;
  std::string path = dir.file("t.txt");
  EXPECT_TRUE(qvWriteToFile("héllo", path));
  EXPECT_EQ(qvStringWithContentsOfFile(path), "héllo");
  EXPECT_EQ(qvStringWithContentsOfFile(dir.file("missing.txt")), std::nullopt);
  struct Case {
    std::string bytes, text;
  };
  // A byte order mark selects the encoding and is dropped from the result. The UTF-16 rows pass
  // their length, 6, because they contain zero bytes at which a plain literal would end: two bytes
  // of mark and two for each of the two characters.
  const std::vector<Case> cases = {
      {"plain", "plain"},
      {"\xEF\xBB\xBFwith mark", "with mark"},
      {std::string("\xFF\xFEh\0\xE9\0", 6), "hé"},
      {std::string("\xFE\xFF\0h\0\xE9", 6), "hé"},
      {"caf\xE9", "café"},  // not UTF-8: Latin-1
  };
  for (const auto& c : cases) EXPECT_EQ(qvStringWithDetectedEncoding(c.bytes), c.text) << c.text;
}

TEST(NSString_QVAdditions, SizesTextWithinAWidthAndATallBox) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto font = UIFont::systemFontOfSize(10);
  // The measurer gives 6 points a character and 12 a line at this size. All nine characters would
  // need 54, more than 30, so the text breaks at the space into two lines of 24, making 24 by 24.
  EXPECT_EQ(qvSizeWithFontWidthLineBreakMode("aaaa bbbb", font, 30, NSLineBreakByWordWrapping), CGSizeMake(24, 24));
}

TEST(NSString_QVAdditions, BetweenExpressionCapturesAsMuchAsItCan) {
  using namespace NSRegularExpression_QVAdditions;
  std::string pattern = betweenRegularExpressionPatternWithStartEndAllowExtraSpaces("<b>", "</b>", false);
  EXPECT_EQ(pattern, "<b>(.*)</b>");
  // Matching ignores case, so "<b>" finds "<B>", and the capture runs across the newline. It is
  // greedy and ends at the last "</b>", not the nearest.
  EXPECT_EQ(firstCaptureOfBetweenExpression(pattern, "x<B>one\ntwo</b> <b>3</b>"), "one\ntwo</b> <b>3");
  std::string spaced = betweenRegularExpressionPatternWithStartEndAllowExtraSpaces("a b", "c", true);
  // A space in the marker becomes "[ ]*", which also matches no space at all, so "a b" finds "ab"
  // in the next check.
  EXPECT_EQ(spaced, "a[ ]*b(.*)c");
  EXPECT_EQ(firstCaptureOfBetweenExpression(spaced, "ab-c"), "-");
  EXPECT_EQ(firstCaptureOfBetweenExpression(spaced, "xyz"), std::nullopt);
}

TEST(NSString_QVAdditions, FixedHTMLChangesNothingOnThisSystem) {
  EXPECT_EQ(NSString_QVUIAdditions::qvFixedHTMLString("<mo>(</mo>x<mo>)</mo>"), "<mo>(</mo>x<mo>)</mo>");
}

TEST(QVPartitionedString, PositionsOfComponents) {
  // p has a null between its two strings and serves the non-null checks; q has no null and serves
  // the position checks.
  auto p = alloc<QVPartitionedString>()->initWithArray(
      NSArray::arrayWithObjects({NSString::stringWithString("ab"), NSNull::null(), NSString::stringWithString("cd")}));
  // The null object is a missing component; its description still counts in the joined text.
  auto q = alloc<QVPartitionedString>()->initWithArray(
      NSArray::arrayWithObjects({NSString::stringWithString("ab"), NSString::stringWithString("cd")}));
  EXPECT_EQ(q->length(), 4);
  // Character positions passed in count from 0: "ab" covers 0 and 1, so 2 is the first character
  // of "cd". The length itself, 4, is already out of range.
  EXPECT_EQ(q->componentIndexForCharacterAtIndex(2), 1);
  EXPECT_EQ(q->componentIndexForCharacterAtIndex(0), 0);
  EXPECT_EQ(q->componentIndexForCharacterAtIndex(4), NSNotFound);
  EXPECT_EQ(q->componentIndexForCharacterAtIndex(-1), NSNotFound);
  // The positions handed back count from 1, unlike those passed in above: "cd" starts at 3 and
  // ends at 4. Mixing the two conventions shifts a result by one.
  EXPECT_EQ(q->characterIndexForStartOfComponentAtIndex(1), 3);
  EXPECT_EQ(q->characterIndexForEndOfComponentAtIndex(1), 4);
  EXPECT_EQ(q->characterIndexForStartOfComponentAtIndex(0), 1);
  // A negative component index gives the same start as component 0.
  EXPECT_EQ(q->characterIndexForStartOfComponentAtIndex(-3), 1);
  EXPECT_EQ(p->nonNullString(), "abcd");
  EXPECT_EQ(p->nonNullComponentArray()->count(), 2u);
  // The kept values stay when the components are replaced.
  EXPECT_EQ(q->string(), "abcd");
  q->setComponentArray(NSArray::arrayWithObjects({NSString::stringWithString("zz")}));
  EXPECT_EQ(q->string(), "abcd");
}

TEST(LayoutStrings, ItemsAndHalves) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  // Commas and spaces separate items and a run of them counts once, but a tab stays inside its
  // item. Blank text gives one empty item, not an empty list.
  const std::vector<Case> cases = {
      {"1, 2,,3", {"1", "2", "3"}}, {"  4   5  ", {"4", "5"}}, {"4\t5", {"4\t5"}}, {"", {""}}, {" \n ", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(strings(qvArrayValue(c.text)), c.items) << c.text;
  // Reading a number stops at the first character that does not belong to it, so the item "4\t5"
  // reads as 4.
  EXPECT_EQ(qvItemValue(qvArrayValue("4\t5"), 0), 4);
  // Here spaces alone separate, and the spaces at both ends leave an empty item on each side.
  EXPECT_EQ(strings(qvArrayValueKeepCommas(" 1,2  3 ")), (std::vector<std::string>{"", "1,2", "3", ""}));
  // A width of exactly 650 still takes the narrow half before the bar; the wide half starts just
  // above it.
  EXPECT_EQ(strings(qvWidthDependentArrayWithWidth("10 10|50 50", 650)), (std::vector<std::string>{"10", "10"}));
  EXPECT_EQ(strings(qvWidthDependentArrayWithWidth("10 10|50 50", 650.5)), (std::vector<std::string>{"50", "50"}));
  auto narrow = qvWidthDependentArrayWithWidth("3nk0 10 | 50 50", 320);
  EXPECT_EQ(qvItemValue(narrow, 0), 3);
  EXPECT_EQ(qvItemValue(narrow, 1), 10);
  EXPECT_EQ(strings(qvWidthDependentArrayWithWidth("3nk0 10 | 50 50", 700)), (std::vector<std::string>{"50", "50"}));
  // Without a bar the same items serve both widths.
  EXPECT_EQ(strings(qvWidthDependentArrayWithWidth("1 2", 100)), strings(qvWidthDependentArrayWithWidth("1 2", 1000)));
  // Everything after the first "|" is the wide half; a later "|" stays inside an item, which reads 0.
  auto wide = qvWidthDependentArrayWithWidth("1|2|3", 700);
  EXPECT_EQ(strings(wide), (std::vector<std::string>{"2|3"}));
  EXPECT_EQ(qvItemValue(qvArrayValue("x"), 0), 0);
  EXPECT_EQ(qvIntegerAtIndex("4 5 6", 2), 6);
  // An index past the last item gives NSNotFound, which a caller must tell apart from a real
  // number.
  EXPECT_EQ(qvIntegerAtIndex("4 5 6", 3), NSNotFound);
  EXPECT_EQ(strings(qvDeviceDependentArray("1 | 2")), (std::vector<std::string>{"1"}));
}
