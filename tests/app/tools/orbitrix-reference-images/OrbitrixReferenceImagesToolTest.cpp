// orbitrix-reference-images run as a process on a folder of sources.

#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

TEST(OrbitrixReferenceImagesTool, DrawsEachSourceAtOneAndTwoPixelsAPoint) {
  ScratchFolder folder;
  // The leading % lines are settings, not text: the width of 200 points must come back as 200
  // pixels in the plain picture and 400 in the @2x one.
  folder.write("in/Formula.markup", "% width 200\n% align left\n<i>x</i><sup>2</sup> + 1\n\nsecond line\n");
  std::filesystem::create_directories(folder.file("out"));
  const std::string errors = folder.file("errors.txt");
  // The messages go to a file so that a failure can show what the tool said.
  ASSERT_EQ(runProgram(builtProgram("orbitrix-reference-images"), {folder.file("in"), folder.file("out")}, 120, errors),
            0)
      << ScratchFolder::read(errors);
  auto plain = CGImageCreateWithPNGData(ScratchFolder::read(folder.file("out/Formula.png")));
  auto sharp = CGImageCreateWithPNGData(ScratchFolder::read(folder.file("out/Formula@2x.png")));
  // Both pictures must have decoded before their sizes are asked for.
  ASSERT_TRUE(plain && sharp);
  EXPECT_EQ(CGImageGetWidth(plain), 200u);
  EXPECT_EQ(CGImageGetWidth(sharp), 400u);
  // Exactly double: both scales must share one layout, without rounding the height separately.
  EXPECT_EQ(CGImageGetHeight(sharp), 2 * CGImageGetHeight(plain));
  EXPECT_GT(CGImageGetHeight(plain), 40u) << "two lines of text and the padding";
  // A white page with black text on it.
  EXPECT_EQ(CGImageGetPixel(plain, 0, 0), (CGPixel{255, 255, 255, 255}));
}

// A source that fails makes the exit status 1 but does not stop the run: each failure is named on
// standard error and the good source still gets its picture.
TEST(OrbitrixReferenceImagesTool, RefusesSourcesItCannotDraw) {
  ScratchFolder folder;
  // The spaces in these names also check that paths reach the tool and its messages whole.
  folder.write("in/Bad Markup.markup", "<i>unclosed\n");
  folder.write("in/Too Wide.markup", "% width 400\ntext\n");
  folder.write("in/Good.markup", "text\n");
  std::filesystem::create_directories(folder.file("out"));
  const std::string errors = folder.file("errors.txt");
  EXPECT_EQ(runProgram(builtProgram("orbitrix-reference-images"), {folder.file("in"), folder.file("out")}, 120, errors),
            1);
  const std::string said = ScratchFolder::read(errors);
  EXPECT_NE(said.find("Bad Markup.markup: the markup does not parse"), std::string::npos) << said;
  EXPECT_NE(said.find("Too Wide.markup: width"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::exists(folder.file("out/Good.png"))) << "the others are still drawn";
  // A refused source must not leave a picture behind that could be taken for a good one.
  EXPECT_FALSE(std::filesystem::exists(folder.file("out/Bad Markup.png")));
}
