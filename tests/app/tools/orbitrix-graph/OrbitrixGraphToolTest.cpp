// The graph tool, run as a program: what a canvas drew, line by line, and its picture.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct ToolRun {
  // Stays -1 unless the shell exits normally, so a run that failed to start cannot pass for
  // success.
  int status = -1;
  std::vector<std::string> lines;
  std::string errors;
};

// Both output files are read before the function returns, because the scratch folder is local to
// it.
ToolRun runTool(const std::string& options) {
  ScratchFolder folder;
  const std::string out = folder.file("out"), err = folder.file("err");
  // The paths are quoted but the options are not: the shell must split them, so callers put single
  // quotes around JSON and file names.
  const std::string command =
      "\"" + builtProgram("orbitrix-graph") + "\" " + options + " > \"" + out + "\" 2> \"" + err + "\"";
  ToolRun run;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code; on Linux an exit code of 2 arrives as
  // 512 and has to be unpacked.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream output(ScratchFolder::read(out));
  for (std::string line; std::getline(output, line);) run.lines.push_back(line);
  run.errors = ScratchFolder::read(err);
  return run;
}

// rfind with position 0 matches only at the start of a line. Callers end a prefix with a space to
// match a whole word, so that "equation 1 " would not also take a line for equation 10.
std::vector<std::string> startingWith(const ToolRun& run, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& line : run.lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

}  // namespace

TEST(OrbitrixGraphTool, ASineOnThePhoneDefaultWindow) {
  ScratchFolder folder;
  // This folder belongs to the test and outlives the one inside runTool, so the picture can still
  // be read after the run.
  const std::string png = folder.file("sine.png");
  ToolRun run = runTool("--equation '[\"sin(\",\"x\",\")\"]' --snapshot '" + png + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(startingWith(run, "label -3π "), std::vector<std::string>{"label -3π -15.248291015625 309 52 20"})
      << "numbers in the shortest form that reads back";
  std::vector<std::string> texts;
  // "label " is 6 bytes long, and the text runs to the next space: "label -3π -15.24…" gives
  // "-3π". Start and length are both in bytes, so the two-byte π is kept whole.
  for (const auto& line : startingWith(run, "label ")) texts.push_back(line.substr(6, line.find(' ', 6) - 6));
  EXPECT_EQ(texts, (std::vector<std::string>{"-3π", "-2π", "-π", "π", "2π", "3π", "-10", "-5", "5", "10"}));
  EXPECT_EQ(startingWith(run, "equation 0 "), std::vector<std::string>{"equation 0 graphed 1 complex 0"});
  // One equation was given, yet each of the nine slots reports a line.
  EXPECT_EQ(startingWith(run, "equation ").size(), 9u);
  EXPECT_EQ(startingWith(run, "degree-notice"), std::vector<std::string>{"degree-notice 0"});
  EXPECT_EQ(run.lines.back(), "draws 1 idle 1");
  auto image = CGImageCreateWithPNGData(ScratchFolder::read(png));
  ASSERT_TRUE(image);
  EXPECT_EQ(CGImageGetWidth(image), 750u);
  EXPECT_EQ(CGImageGetHeight(image), 1196u);
}

TEST(OrbitrixGraphTool, OptionsReachTheModel) {
  // Any count of function equations as an archive may hold: the graph keeps nine.
  ToolRun many = runTool("--functions 12 --equation '[\"x\"]'");
  ASSERT_EQ(many.status, 0) << many.errors;
  EXPECT_EQ(startingWith(many, "equation ").size(), 9u);
  // A polar graph in degrees shows the notice, and an inequality of a complex side alerts.
  ToolRun polar = runTool("--device tablet --size 768x955 --type polar --angle degrees --equation '[\"2\"]'");
  ASSERT_EQ(polar.status, 0) << polar.errors;
  EXPECT_EQ(startingWith(polar, "degree-notice"), std::vector<std::string>{"degree-notice 1"});
  EXPECT_EQ(startingWith(polar, "label 0° ").size(), 1u);
  // The square root of x is complex left of zero, which is what sets off the alert; the run itself
  // still succeeds.
  ToolRun complex = runTool("--type inequality --inequality '[\"y\"]' '>' '[\"sqrt(\",\"x\",\")\"]'");
  ASSERT_EQ(complex.status, 0) << complex.errors;
  EXPECT_EQ(startingWith(complex, "alert "),
            std::vector<std::string>{"alert This calculator does not define inequalities on complex numbers."});
  ToolRun pair = runTool("--type parametric --x '[\"t\"]' --y '[\"t\"]' --t -1 1 11 --window -2 2 -2 2");
  ASSERT_EQ(pair.status, 0) << pair.errors;
  EXPECT_EQ(startingWith(pair, "equation 0 "), std::vector<std::string>{"equation 0 graphed 1 complex 0"});
  // The heights 1, 4 and 9 of x²+y² are circles of radius 1, 2 and 3, reported together in one
  // equation line.
  ToolRun implicit =
      runTool("--type implicit --equation '[\"x\",\"^\",\"2\",\"+\",\"y\",\"^\",\"2\"]' --heights 1,4,9");
  ASSERT_EQ(implicit.status, 0) << implicit.errors;
  EXPECT_EQ(startingWith(implicit, "equation 0 "), std::vector<std::string>{"equation 0 graphed 1 complex 0"});
}

TEST(OrbitrixGraphTool, BadOptionsAreRefusedWithTheUsage) {
  // Among these, --window has three numbers where four are needed, the JSON list is not closed,
  // --x comes without a --y, and "=" is not accepted as an inequality sign.
  for (const char* options : {"--type bar", "--window 1 2 3", "--equation '[\"x\"'", "--x '[\"t\"]'",
                              "--inequality '[\"y\"]' '=' '[\"x\"]'", "--size 0x10", "--device watch", "--heights 1"}) {
    ToolRun run = runTool(options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_NE(run.errors.find("usage: orbitrix-graph"), std::string::npos) << options;
    // Nothing may be drawn or reported before the options have been checked.
    EXPECT_TRUE(run.lines.empty()) << options;
  }
}
