/*
 * Checks the soft assertions, which print a fixed line to standard output and let the program go
 * on. A scoped capture collects the output, and each check compares the whole text, so a missing
 * or doubled line fails. The last test sends the output to a real file instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";

class Gadget : public NSObject {
  NS_CLASS(Gadget, NSObject)
};
}  // namespace

TEST(SoftAssertion, CheckConditionPrintsOneLineOnlyWhenFalse) {
  // 1LL << 40 has 32 zero low bits, so a condition cut down to an int would wrongly count as
  // false.
  struct Case {
    long long condition;
    int result;
    std::string output;
  } cases[] = {{0, 0, kLine}, {5, 1, ""}, {-1, 1, ""}, {1LL << 40, 1, ""}};
  for (const auto& c : cases) {
    QVScopedOutputCapture capture;
    EXPECT_EQ(checkCondition(c.condition), c.result) << c.condition;
    EXPECT_EQ(capture.standardOutput(), c.output) << c.condition;
    EXPECT_EQ(capture.systemLog(), "");
  }
  QVScopedOutputCapture capture;
  EXPECT_EQ(checkCondition(Ref<NSObject>()), 0);
  EXPECT_EQ(checkCondition(alloc<NSObject>()), 1);
  // Just one line for two calls: the null reference printed it and the live object added nothing.
  EXPECT_EQ(capture.standardOutput(), kLine);
}

TEST(SoftAssertion, ReportErrorConditionAlwaysPrints) {
  QVScopedOutputCapture capture;
  reportErrorCondition();
  reportErrorCondition();
  EXPECT_EQ(capture.standardOutput(), kLine + kLine);
}

TEST(SoftAssertion, CheckNilOrKindOfClass) {
  QVScopedOutputCapture capture;
  EXPECT_TRUE(checkNilOrKindOfClass<Gadget>(Ref<NSObject>()));
  EXPECT_TRUE(checkNilOrKindOfClass<Gadget>(alloc<Gadget>()));
  // An object of a subclass passes, and so does null above.
  EXPECT_TRUE(checkNilOrKindOfClass<NSObject>(alloc<Gadget>()));
  EXPECT_EQ(capture.standardOutput(), "");
  EXPECT_FALSE(checkNilOrKindOfClass<Gadget>(alloc<NSObject>()));
  EXPECT_EQ(capture.standardOutput(), kLine);
}

TEST(SoftAssertion, StandardOutputCanBeSentToAnotherFile) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  QVLogOutput::setStandardOutputFile(file);
  reportErrorCondition();
  // The redirection is global, so it is undone before the file is read and closed.
  QVLogOutput::setStandardOutputFile(stdout);
  // C requires a reposition or flush between writing and reading the same stream; rewind does it.
  std::rewind(file);
  char buffer[128] = {};
  size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  EXPECT_EQ(std::string(buffer, n), kLine);
}
