#include "Platform/Foundation/NSFileManager.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/Platform/Foundation/ScratchFolder.h"

TEST(NSFileManager, FoldersFilesAndListings) {
  ScratchFolder scratch;
  auto fm = NSFileManager::defaultManager();
  bool isDirectory = true;

  EXPECT_FALSE(fm->fileExistsAtPathIsDirectory(scratch.file("a"), &isDirectory));
  EXPECT_FALSE(isDirectory);
  EXPECT_FALSE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), false));
  EXPECT_TRUE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), true));
  EXPECT_TRUE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), true));
  EXPECT_FALSE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), false));
  EXPECT_TRUE(fm->fileExistsAtPathIsDirectory(scratch.file("a/b/c"), &isDirectory));
  EXPECT_TRUE(isDirectory);

  scratch.write("a/zeta.txt", "z");
  scratch.write("a/alpha.txt", "a");
  EXPECT_TRUE(fm->fileExistsAtPathIsDirectory(scratch.file("a/zeta.txt"), &isDirectory));
  EXPECT_FALSE(isDirectory);
  // A file where a folder is wanted cannot become one.
  EXPECT_FALSE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/zeta.txt/x"), true));

  EXPECT_EQ(fm->contentsOfDirectoryAtPath(scratch.file("a")),
            (std::vector<std::string>{"alpha.txt", "b", "zeta.txt"}));
  EXPECT_FALSE(fm->contentsOfDirectoryAtPath(scratch.file("a/zeta.txt")));
  EXPECT_FALSE(fm->contentsOfDirectoryAtPath(scratch.file("missing")));

  auto changed = fm->modificationTimeOfItemAtPath(scratch.file("a/alpha.txt"));
  ASSERT_TRUE(changed);
  EXPECT_NEAR(*changed, static_cast<double>(std::time(nullptr)), 60.0);
  EXPECT_FALSE(fm->modificationTimeOfItemAtPath(scratch.file("missing")));

  EXPECT_TRUE(fm->removeItemAtPath(scratch.file("a")));
  EXPECT_FALSE(fm->fileExistsAtPath(scratch.file("a")));
  EXPECT_FALSE(fm->removeItemAtPath(scratch.file("a")));
  EXPECT_FALSE(fm->fileExistsAtPath(""));
}

TEST(NSFileManager, RemovingALinkKeepsItsTarget) {
  ScratchFolder scratch;
  auto fm = NSFileManager::defaultManager();
  scratch.write("kept/file", "x");
  std::filesystem::create_directory_symlink(scratch.file("kept"), scratch.file("link"));
  EXPECT_TRUE(fm->removeItemAtPath(scratch.file("link")));
  EXPECT_TRUE(fm->fileExistsAtPath(scratch.file("kept/file")));
}
