/*
 * Checks the log printing functions and the debug object that reports through them. Printed text
 * takes two paths: to standard output with a newline, and out as a notification whose text ends in
 * a carriage return instead. The fixture records both, so a test can compare them. The indent is
 * process-wide and is set to zero around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVDebug.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

using namespace NSString_QVAdditions;

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// Captures the output channels and the posted log lines; starts from indent 0.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvSetIndentLevel(0);
    // The block captures a bare this, so the observer has to be removed in TearDown; a later post
    // would otherwise write into a destroyed fixture.
    token = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
        QVLogNotification, nullptr, [this](const Ref<NSNotification>& n) {
          auto s = cast<NSString>(n->object());
          // A payload of another type leaves a marker in the list, so a comparison fails visibly.
          posted.push_back(s ? s->string() : "<not a string>");
        });
  }
  void TearDown() override {
    NSNotificationCenter::defaultCenter()->removeObserver(token);
    qvSetIndentLevel(0);
  }
  QVScopedOutputCapture capture;
  Ref<NSObject> token;
  std::vector<std::string> posted;
};

// Builds a stack at least this many levels deep and runs the check at the bottom. The test
// runner's own frames add to it, which is why zero levels already exceed a depth of 1.
[[gnu::noinline]] int recurseThenCheck(int levels, unsigned depth) {
  // A local read after the call keeps each level a real frame, even where an optimiser would
  // otherwise turn the recursion into a loop.
  volatile int level = levels;
  if (levels > 0) return recurseThenCheck(levels - 1, depth) + level;
  QVDebug::sharedDebug()->checkForInfiniteRecursionWithDepth(depth);
  return 0;
}
}  // namespace

TEST_F(LogTest, PrintLineWritesTheIndentedLineAndPostsItWithACarriageReturn) {
  qvIndent();
  qvIndent();
  qvPrintLine("x");
  // Two steps of two spaces give the four before each text. This call indents as well but adds no
  // line ending on either path.
  qvPrint("y");
  EXPECT_EQ(capture.standardOutput(), "    x\n    y");
  EXPECT_EQ(posted, (std::vector<std::string>{"    x\r", "    y"}));
  qvPrintLine("π → ∞");
  EXPECT_EQ(posted.back(), "    π → ∞\r");
}

TEST_F(LogTest, IndentLimitsReportButStillMoveTheIndent) {
  // Fifty steps of two reach 100 without a report. The next one is reported and still takes
  // effect, leaving 102.
  for (int i = 0; i < 50; ++i) qvIndent();
  EXPECT_EQ(capture.standardOutput(), "");
  EXPECT_EQ(qvIndentLevel(), 100);
  qvIndent();
  EXPECT_EQ(capture.standardOutput(), kLine);
  EXPECT_EQ(qvIndentLevel(), 102);

  qvSetIndentLevel(2);
  capture.clear();
  qvOutdent();  // 2 > 1: fine
  EXPECT_EQ(capture.standardOutput(), "");
  qvOutdent();  // 0: reported, and the indent goes negative
  EXPECT_EQ(capture.standardOutput(), kLine);
  EXPECT_EQ(qvIndentLevel(), -2);
  capture.clear();
  qvPrintLine("z");
  EXPECT_EQ(capture.standardOutput(), "z\n") << "a negative indent writes no spaces";
  EXPECT_EQ(posted.back(), "z\r");
}

TEST_F(LogTest, DataErrorBannerByteForByte) {
  QVDebug::sharedDebug()->failWithDataError("no class named Foo");
  const std::string stars(52, '*');
  const std::string expected = stars + "\n" +
                               "** The program is crashing due to a data error.   **\n"
                               "** If you are entering data, you might want to    **\n"
                               "** check the data you just entered.               **\n"
                               "** The error is described below:                  **\n" +
                               stars + "\n" + "no class named Foo\n" + "\n";
  EXPECT_EQ(capture.standardOutput(), expected);
  EXPECT_EQ(capture.systemLog(), "bugs are bad!\n");
  // The eight posts are a row of stars, four boxed lines, another row, the message and an empty
  // line, which arrives as a lone carriage return.
  ASSERT_EQ(posted.size(), 8u);
  EXPECT_EQ(posted[1], "** The program is crashing due to a data error.   **\r");
  EXPECT_EQ(posted[7], "\r");
}

TEST_F(LogTest, SharedDebugIsOneObject) { EXPECT_EQ(QVDebug::sharedDebug(), QVDebug::sharedInstance()); }

TEST_F(LogTest, RecursionCheckReportsOnlyAStackDeeperThanTheDepth) {
  recurseThenCheck(0, 500);
  EXPECT_EQ(capture.standardOutput(), "");
  // 600 levels are over the limit of 500 whatever the runner adds, while the call before relies on
  // the runner's own stack staying within it.
  recurseThenCheck(600, 500);
  EXPECT_EQ(capture.standardOutput(), kLine);
  capture.clear();
  recurseThenCheck(0, 1);
  EXPECT_EQ(capture.standardOutput(), kLine);
  capture.clear();
  // The depth has to stay unsigned throughout: this value does not fit a signed 32-bit integer,
  // and read as a negative number it would be exceeded by any stack.
  recurseThenCheck(0, 4000000000u);  // a limit no stack reaches
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST_F(LogTest, PrintCallerLogsOneLine) {
  QVDebug::sharedDebug()->printCaller();
  ASSERT_EQ(posted.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // caller's text varies with the build, so the next check asks only that it is not empty.
  EXPECT_EQ(posted[0].rfind("called from ", 0), 0u);
  EXPECT_GT(posted[0].size(), std::string("called from \r").size());
}
