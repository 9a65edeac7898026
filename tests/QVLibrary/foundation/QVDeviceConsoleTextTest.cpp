/*
 * Checks a text buffer that keeps its newest 10000 UTF-16 units and can collect log lines posted
 * between a start and a stop. Trimming first drops whole lines from the front, and cuts inside a
 * line only when the rest is still too long. Some tests append directly; the last one prints
 * through the log functions, which post each line with a carriage return.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/QVDeviceConsoleText.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
Ref<QVDeviceConsoleText> newConsole() { return alloc<QVDeviceConsoleText>()->init()->self<QVDeviceConsoleText>(); }

// n units of a line: n - 1 letters and a carriage return.
std::string lineOf(size_t n, char c) { return std::string(n - 1, c) + "\r"; }
}  // namespace

TEST(QVDeviceConsoleText, KeepsTheNewestTenThousandUnits) {
  // In the second case 4990 + 5000 + 20 is 10 units over, yet the whole first line goes, leaving
  // 5020. In the last, dropping the 100-unit line leaves 10500, which is then cut to its final
  // 10000.
  struct Case {
    const char* what;
    std::string before, added, after;
  } cases[] = {
      {"under the limit", lineOf(10, 'a'), lineOf(5, 'b'), lineOf(10, 'a') + lineOf(5, 'b')},
      {"whole lines dropped from the start", lineOf(4990, 'a') + lineOf(5000, 'b'), lineOf(20, 'c'),
       lineOf(5000, 'b') + lineOf(20, 'c')},
      {"exactly at the limit", lineOf(9990, 'a'), lineOf(10, 'b'), lineOf(9990, 'a') + lineOf(10, 'b')},
      {"one line without a carriage return keeps its tail", "", std::string(12000, 'x'), std::string(10000, 'x')},
      {"lines first, then the tail of what is left", lineOf(100, 'a'), std::string(10500, 'y'),
       std::string(10000, 'y')},
  };
  for (const auto& c : cases) {
    auto console = newConsole();
    console->setText(c.before);
    console->appendLogText(c.added);
    EXPECT_EQ(console->text(), c.after) << c.what;
  }
}

TEST(QVDeviceConsoleText, CountsUTF16Units) {
  auto console = newConsole();
  // "é" is one unit in two bytes; "𝑥" two units in four bytes.
  std::string wide;
  // This makes 6000 units in 12000 bytes, so a limit counted in bytes would already cut it.
  for (int i = 0; i < 6000; ++i) wide += "é";
  console->appendLogText(wide);
  EXPECT_EQ(NSStringUTF16::length(console->text()), 6000u);
  console->appendLogText(wide);
  EXPECT_EQ(NSStringUTF16::length(console->text()), 10000u);
  EXPECT_EQ(console->text().size(), 20000u);
  std::string astral;
  // 5001 surrogate pairs are 10002 units; removing one whole character brings them to exactly
  // 10000 without splitting a pair.
  for (int i = 0; i < 5001; ++i) astral += "𝑥";
  console->setText("");
  console->appendLogText(astral);
  EXPECT_EQ(NSStringUTF16::length(console->text()), 10000u);
}

TEST(QVDeviceConsoleText, CollectsPostedLogLinesUntilStopped) {
  QVScopedOutputCapture capture;
  // The indent is shared by the whole process, and one left over would put spaces before the
  // expected lines.
  NSString_QVAdditions::qvSetIndentLevel(0);
  auto console = newConsole();
  int changes = 0;
  console->setChangeHandler([&] { ++changes; });
  NSString_QVAdditions::qvPrintLine("before");
  console->startCollecting();
  NSString_QVAdditions::qvPrintLine("one");
  // An object that is not a string adds no text and triggers no change, so the count stays at one
  // for each collected line.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVLogNotification, alloc<NSObject>()->init());
  NSString_QVAdditions::qvPrintLine("two");
  console->stopCollecting();
  NSString_QVAdditions::qvPrintLine("after");
  EXPECT_EQ(console->text(), "one\rtwo\r");
  EXPECT_EQ(changes, 2);

  console->startCollecting();
  // Collecting must not keep the console alive: with no stop call, dropping the last strong
  // reference still has to destroy it.
  Weak<QVDeviceConsoleText> weak = console;
  console.reset();
  EXPECT_TRUE(weak.expired());
  NSString_QVAdditions::qvPrintLine("after destruction");  // nothing left to call
}
