/*
 * Checks how command-line arguments become a device and host configuration, and how refused
 * arguments are explained. Parsing returns an empty result and fills in the error text when an
 * option is unknown, lacks its value, has a value out of range or is used without the option it
 * depends on. The device table behind the names is checked too, with its portrait sizes and their
 * swap in landscape.
 */
#include "Platform/Host/HostCommandLine.h"

#include <gtest/gtest.h>

TEST(HostCommandLine, ReadsTheDeviceAndTheHost) {
  std::string error;
  auto defaults = HostCommandLine::parse({}, &error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->device.model.name, "phone375");
  EXPECT_EQ(defaults->device.scale, 2);
  EXPECT_FALSE(defaults->device.landscape);
  EXPECT_FALSE(defaults->offscreen);

  auto o = HostCommandLine::parse({"--device", "tablet", "--landscape", "--scale", "1.5", "--offscreen", "--script",
                                   "events.txt", "--snapshot", "out.png"},
                                  &error);
  ASSERT_TRUE(o) << error;
  // The tablet is 768 by 1024 in portrait, and --landscape swaps the two.
  EXPECT_EQ(o->device.screenSize(), CGSizeMake(1024, 768));
  EXPECT_EQ(o->device.model.idiom, HostDeviceIdiom::pad);
  EXPECT_EQ(o->device.scale, 1.5);
  EXPECT_EQ(o->scriptPath, "events.txt");
  EXPECT_EQ(o->snapshotPath, "out.png");
  EXPECT_EQ(HostCommandLine::parse({"--quit-after-frames", "3"}, &error)->quitAfterFrames, 3);
}

TEST(HostCommandLine, RefusesBadOptionsWithAReason) {
  struct Case {
    std::vector<std::string> arguments;
    const char* says;
  };
  // The expected text may be a mere part of the message. "2x" shows that a number followed by
  // other characters is refused as a whole. "nan" has a case of its own because comparisons with
  // it are false, so a test for values outside the range would not catch it.
  const Case cases[] = {
      {{"--device", "phone999"}, "unknown device \"phone999\"; the devices are phone320|phone375|phone414|tablet"},
      {{"--device"}, "--device needs a device name"},
      {{"--scale", "0"}, "--scale needs a number above 0 and at most 4"},
      {{"--scale", "2x"}, "--scale needs"},
      {{"--scale", "nan"}, "--scale needs"},
      {{"--quit-after-frames", "1.5"}, "whole number"},
      {{"--snapshot", "a.png"}, "work with --offscreen"},
      {{"--offscreen", "--script"}, "--script needs a file name"},
      {{"--fast"}, "unknown option \"--fast\""},
  };
  for (const auto& k : cases) {
    // A fresh string for each case, so an earlier message cannot satisfy a later one.
    std::string error;
    EXPECT_FALSE(HostCommandLine::parse(k.arguments, &error)) << k.arguments[0];
    EXPECT_NE(error.find(k.says), std::string::npos) << error;
  }
}

TEST(HostDevice, TheTableOfDevices) {
  struct Case {
    const char* name;
    CGSize portrait;
    HostDeviceIdiom idiom;
  };
  const Case cases[] = {{"phone320", {320, 568}, HostDeviceIdiom::phone},
                        {"phone375", {375, 667}, HostDeviceIdiom::phone},
                        {"phone414", {414, 736}, HostDeviceIdiom::phone},
                        {"tablet", {768, 1024}, HostDeviceIdiom::pad}};
  for (const auto& k : cases) {
    auto m = HostDeviceModelNamed(k.name);
    ASSERT_TRUE(m) << k.name;
    EXPECT_EQ(m->portraitSize, k.portrait);
    EXPECT_EQ(m->idiom, k.idiom);
    // The second field turns the device: 320 by 568 becomes 568 by 320, while the model keeps its
    // portrait size.
    HostDeviceConfiguration turned{*m, true, 1};
    EXPECT_EQ(turned.screenSize(), CGSizeMake(k.portrait.height, k.portrait.width));
  }
  // Names are matched with regard to case.
  EXPECT_FALSE(HostDeviceModelNamed("Phone375"));
}
