/*
 * Checks how a bundle finds its folder, its resources and its information dictionary. The main
 * bundle is located through an environment variable that must be set before the program runs,
 * while other bundles are opened on files written to a scratch folder. A path that is not found
 * comes back as an empty string, but a bundle that cannot be opened comes back as null.
 */
#include "Platform/Foundation/NSBundle.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "tests/support/ScratchFolder.h"

TEST(NSBundle, MainBundleIsTheResourcesFolderNamedByTheEnvironment) {
  const char* resources = std::getenv("ORBITRIX_RESOURCES");
  ASSERT_TRUE(resources);
  EXPECT_EQ(NSBundle::mainBundle()->bundlePath(), resources);
  EXPECT_EQ(NSBundle::mainBundle()->pathForResourceOfType("Info", "plist"), std::string(resources) + "/Info.plist");

  // Copied before the variable is unset, because the pointer from getenv need not stay valid once
  // the environment changes. The copy is also what puts the variable back for later tests.
  std::string saved = resources;
  ::unsetenv("ORBITRIX_RESOURCES");
  // The test program is not installed next to a resources folder, so the source tree's serves.
  EXPECT_EQ(NSBundle::mainBundlePathFromEnvironment(), ORBITRIX_SOURCE_RESOURCES);
  ::setenv("ORBITRIX_RESOURCES", saved.c_str(), 1);
}

TEST(NSBundle, ResourcesByNameTypeAndFolder) {
  ScratchFolder scratch;
  scratch.write("Units.plist", "<plist/>");
  scratch.write("read me.txt", "x");
  scratch.write("HXImages.bundle/key.png", "png");
  scratch.write("html/help.html", "<p>");

  // The trailing slash is dropped from the stored path. That also lets the lookup without a slash,
  // below, arrive at this same bundle object.
  auto bundle = NSBundle::bundleWithPath(scratch.path() + "/");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->bundlePath(), scratch.path());
  EXPECT_EQ(NSBundle::bundleWithPath(scratch.path()), bundle);
  EXPECT_EQ(bundle->pathForResourceOfType("Units", "plist"), scratch.file("Units.plist"));
  // The type may be given with or without its dot, or be left empty when the name already carries
  // the extension.
  EXPECT_EQ(bundle->pathForResourceOfType("Units", ".plist"), scratch.file("Units.plist"));
  EXPECT_EQ(bundle->pathForResourceOfType("Units.plist", ""), scratch.file("Units.plist"));
  EXPECT_EQ(bundle->pathForResourceOfType("read me", "txt"), scratch.file("read me.txt"));
  EXPECT_EQ(bundle->pathForResourceOfType("Units", "txt"), "");
  EXPECT_EQ(bundle->pathForResourceOfType("", "plist"), "");
  EXPECT_EQ(bundle->pathForResourceOfTypeInDirectory("help", "html", "html"), scratch.file("html/help.html"));
  // A plain lookup does not go down into subfolders: help.html is found only when its folder is
  // named, as in the call before.
  EXPECT_EQ(bundle->pathForResourceOfType("help", "html"), "");

  // A folder counts as a resource too, so a nested bundle is found by name and type and then
  // opened by its path.
  std::string images = bundle->pathForResourceOfType("HXImages", "bundle");
  ASSERT_EQ(images, scratch.file("HXImages.bundle"));
  auto imageBundle = NSBundle::bundleWithPath(images);
  ASSERT_TRUE(imageBundle);
  EXPECT_EQ(imageBundle->pathForResourceOfType("key", "png"), scratch.file("HXImages.bundle/key.png"));

  // A bundle needs an existing folder, so both a missing path and a regular file are refused.
  EXPECT_FALSE(NSBundle::bundleWithPath(scratch.file("missing.bundle")));
  EXPECT_FALSE(NSBundle::bundleWithPath(scratch.file("Units.plist")));
}

TEST(NSBundle, InformationDictionaryComesFromInfoPlist) {
  auto main = NSBundle::mainBundle();
  auto version = main->objectForInfoDictionaryKey("CFBundleVersion");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->description(), "8.0");
  EXPECT_EQ(main->infoDictionary()->objectForKey<NSString>("CFBundleShortVersionString")->string(), "8.0");
  EXPECT_EQ(main->infoDictionary()->objectForKey<NSString>("CFBundleName")->string(), "Orbitrix");
  EXPECT_EQ(main->bundleIdentifier(), "com.quenlark.calculator");

  ScratchFolder scratch;
  // The list is cut off before its value and closing tags, so it cannot be parsed. The bundle
  // still opens, with an empty dictionary in place of null.
  scratch.write("Broken.bundle/Info.plist", "<plist><dict><key>x</key>");
  auto broken = NSBundle::bundleWithPath(scratch.file("Broken.bundle"));
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->infoDictionary()->count(), 0u);
  EXPECT_EQ(broken->bundleIdentifier(), "");
  // The scratch folder has no Info.plist of its own, and the one inside Broken.bundle does not
  // count for it.
  auto plain = NSBundle::bundleWithPath(scratch.path());
  EXPECT_EQ(plain->infoDictionary()->count(), 0u);
}
