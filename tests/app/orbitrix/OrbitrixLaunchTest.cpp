// The orbitrix program as a user starts it: what it says on standard output, and that it saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

namespace {
// Runs the program with its own Documents folder; answers its standard output and exit status.
std::pair<std::string, int> run(const ScratchFolder& folder, const std::string& arguments) {
  // Quotes keep a path with spaces in one piece. The arguments go in bare so that they can hold
  // several options, which leaves callers to quote their own paths. Standard error is dropped, so
  // only standard output is compared.
  std::string command = "ORBITRIX_DOCUMENTS='" + folder.file("Documents") + "' '" + builtProgram("orbitrix") + "' " +
                        arguments + " 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {"", -1};
  std::string out;
  char buffer[4096];
  // Reads to the end of the output before pclose waits, so a program that prints more than the
  // pipe holds cannot stall.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  int status = ::pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
}  // namespace

TEST(OrbitrixLaunch, SaysMainOnlyWhenItStartsTheApplication) {
  ScratchFolder folder;
  std::string script = folder.write("idle.txt", "idle\n");
  auto [out, status] = run(folder, "--offscreen --script '" + script + "'");
  EXPECT_EQ(status, 0);
  // The 21 is the length of "did finish launching\n", so the cut ends just after that line and
  // anything printed before or between the two lines fails the test.
  EXPECT_EQ(out.substr(0, out.find("did finish launching\n") + 21), "main\ndid finish launching\n") << out;
  EXPECT_TRUE(std::filesystem::exists(folder.file("Documents/Calculator archive"))) << "saved when it ends";
  for (const char* quiet : {"--help", "--device watch"}) {
    auto [text, code] = run(folder, quiet);
    EXPECT_EQ(text.find("main"), std::string::npos) << quiet;
    EXPECT_NE(code, 1) << quiet;
  }
}

TEST(OrbitrixLaunch, ASecondRunShowsTheFirstRunsHistory) {
  ScratchFolder folder;
  // The sum reaches the second run only through the Documents folder, which both runs share
  // because they get the same scratch folder.
  std::string first = folder.write("first.txt", "press-key 2\npress-key +\npress-key 3\npress-key =\n");
  std::string second = folder.write("second.txt", "dump-views " + folder.file("views.txt") + "\n");
  EXPECT_EQ(run(folder, "--offscreen --script '" + first + "'").second, 0);
  EXPECT_EQ(run(folder, "--offscreen --script '" + second + "'").second, 0);
  std::string views = ScratchFolder::read(folder.file("views.txt"));
  // The tabs on both sides match a whole field, so "12+3" would not do. The search for 5 starts at
  // this row, so the result must come after its input.
  auto row = views.find("\tlabel\t2+3\t");
  ASSERT_NE(row, std::string::npos) << views;
  EXPECT_NE(views.find("\tlabel\t5\t", row), std::string::npos) << "the value under the input";
}
