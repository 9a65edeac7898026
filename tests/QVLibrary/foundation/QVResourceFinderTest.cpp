/*
 * Builds small bundle folders on disk and checks in which order a resource finder searches them.
 * The fixture writes the same file name into several bundles with different contents, so the text
 * read back tells which bundle answered. Later tests add bundles to a finder after it is built and
 * repeat a lookup that failed before. The last test uses the shared finder and so depends on the
 * application's own resources.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A main bundle with the library bundle and one more bundle inside it.
class ResourceBundles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("main/Shared.txt", "main");
    folder.write("main/QVLibraryResources.bundle/Shared.txt", "library");
    folder.write("main/QVLibraryResources.bundle/LibraryOnly.txt", "library");
    folder.write("main/Extra.bundle/ExtraOnly.txt", "extra");
    folder.write("main/Extra.bundle/Shared.txt", "extra");
    main = NSBundle::bundleWithPath(folder.file("main"));
  }
  // Turns the empty path of a failed lookup into a visible word, so that one comparison covers
  // both found and missing files.
  std::string contentsOf(const std::string& path) {
    return path.empty() ? std::string("(none)") : ScratchFolder::read(path);
  }
  ScratchFolder folder;
  Ref<NSBundle> main;
};

}  // namespace

TEST_F(ResourceBundles, TheFirstBundleInTheListWins) {
  const auto finder = alloc<QVResourceFinder>()->initWithMainBundleBundleNames(
      main, NSArray::arrayWithObjects({NSString::stringWithString("Extra"), NSString::stringWithString("Missing")}));
  ASSERT_TRUE(finder);
  // The three are the main bundle, the library bundle, which is added without being named, and
  // Extra.
  EXPECT_EQ(finder->bundleArray()->count(), 3u);  // a missing name is skipped
  struct Case {
    std::string name, want;
  } cases[] = {{"Shared", "main"}, {"LibraryOnly", "library"}, {"ExtraOnly", "extra"}, {"Nowhere", "(none)"}};
  for (const auto& c : cases)
    EXPECT_EQ(contentsOf(finder->pathForResourceOfTypeInList(c.name, "txt")), c.want) << c.name;
  // The type takes part in the match: Shared exists here just as txt.
  EXPECT_EQ(contentsOf(finder->pathForResourceOfTypeInList("Shared", "png")), "(none)");
}

TEST_F(ResourceBundles, WithoutTheLibraryBundleTheListIsTheMainBundle) {
  const auto bare = NSBundle::bundleWithPath(folder.file("main/Extra.bundle"));
  const auto finder = alloc<QVResourceFinder>()->initWithMainBundleBundleNames(bare, nullptr);
  EXPECT_EQ(finder->bundleArray()->count(), 1u);
  // A null bundle is ignored, so the count stays at 1.
  finder->addBundle(nullptr);
  EXPECT_EQ(finder->bundleArray()->count(), 1u);
  finder->addBundle(main);
  EXPECT_EQ(contentsOf(finder->pathForResourceOfTypeInList("Shared", "txt")), "extra");
  // Adding main does not bring in the library bundle nested inside it, so a file found there alone
  // stays missing.
  EXPECT_EQ(contentsOf(finder->pathForResourceOfTypeInList("LibraryOnly", "txt")), "(none)");
}

TEST_F(ResourceBundles, AnImageOnlyInAnAddedBundleIsFound) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  // Cairo does not create folders, so this empty file makes the images folder before the PNG is
  // written over it.
  folder.write("images/OnlyHereImage.png", "");
  ASSERT_EQ(cairo_surface_write_to_png(surface, folder.file("images/OnlyHereImage.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  const auto finder = alloc<QVResourceFinder>()->initWithMainBundleBundleNames(main, nullptr);
  // This miss must not be remembered, since the same name has to be found once the folder is
  // added.
  EXPECT_EQ(finder->imageNamed("OnlyHereImage"), nullptr);
  finder->addBundle(NSBundle::bundleWithPath(folder.file("images")));
  const auto image = finder->imageNamed("OnlyHereImage");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size().width, 3);
  // The backup name is tried when the first has no image; if both fail the answer is null.
  EXPECT_TRUE(finder->imageNamedWithBackup("NoSuchImage", "OnlyHereImage"));
  EXPECT_EQ(finder->imageNamedWithBackup("NoSuchImage", "NorThis"), nullptr);
}

TEST_F(ResourceBundles, AnSVGImageOfAnAddedBundleIsFound) {
  folder.write(
      "drawn/Drawn.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"5\"><rect width=\"8\" height=\"5\"/></svg>");
  const auto finder = alloc<QVResourceFinder>()->initWithMainBundleBundleNames(main, nullptr);
  EXPECT_EQ(finder->imageNamed("Drawn"), nullptr);
  finder->addBundle(NSBundle::bundleWithPath(folder.file("drawn")));
  const auto image = finder->imageNamed("Drawn");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size().width, 8);
}

TEST(SharedResourceFinder, SearchesTheApplicationsResources) {
  const auto finder = QVResourceFinder::sharedInstance();
  ASSERT_TRUE(finder);
  EXPECT_EQ(finder, QVResourceFinder::sharedInstance());
  EXPECT_FALSE(QVResourceFinder::pathForResourceOfType("CalculatorStyleSheets", "plist").empty());
  EXPECT_EQ(QVResourceFinder::pathForResourceBackupNameOfType("NoSuchSheets", "graphics", "plist"),
            QVResourceFinder::pathForResourceOfType("graphics", "plist"));
}
