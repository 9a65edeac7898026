/*
 * Works on real files and folders below a scratch folder made for the test, using the shared file
 * manager. The first test builds a tree step by step, lists it and removes it, so its calls depend
 * on the order they stand in. The others cover symbolic links, whole-file reading and writing, and
 * file attributes. Failures are reported through the result, as false or an empty value, and the
 * checks rely on that.
 */
#include "Platform/Foundation/NSFileManager.h"

#include <gtest/gtest.h>

#include <ctime>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

#include "tests/support/ScratchFolder.h"

TEST(NSFileManager, FoldersFilesAndListings) {
  ScratchFolder scratch;
  auto fm = NSFileManager::defaultManager();
  // Starts as true so that the first call, on a missing path, has to write false instead of
  // leaving it alone.
  bool isDirectory = true;

  EXPECT_FALSE(fm->fileExistsAtPathIsDirectory(scratch.file("a"), &isDirectory));
  EXPECT_FALSE(isDirectory);
  // The parents a and a/b do not exist yet, and without the flag they are not made.
  EXPECT_FALSE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), false));
  EXPECT_TRUE(fm->createDirectoryAtPathWithIntermediateDirectories(scratch.file("a/b/c"), true));
  // With the flag, a folder that already exists counts as success; without it, the next call fails
  // on the same folder.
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

  // Names come back sorted and without their folder, and files and subfolders are mixed. zeta.txt
  // was written first, so creation order would fail here.
  EXPECT_EQ(fm->contentsOfDirectoryAtPath(scratch.file("a")), (std::vector<std::string>{"alpha.txt", "b", "zeta.txt"}));
  // Gives no list at all for a file or a missing path, which differs from the empty list of an
  // empty folder.
  EXPECT_FALSE(fm->contentsOfDirectoryAtPath(scratch.file("a/zeta.txt")));
  EXPECT_FALSE(fm->contentsOfDirectoryAtPath(scratch.file("missing")));

  auto changed = fm->modificationTimeOfItemAtPath(scratch.file("a/alpha.txt"));
  ASSERT_TRUE(changed);
  // The time is in seconds since 1970, like std::time. The wide margin allows for coarse file
  // times and a slow run.
  EXPECT_NEAR(*changed, static_cast<double>(std::time(nullptr)), 60.0);
  EXPECT_FALSE(fm->modificationTimeOfItemAtPath(scratch.file("missing")));

  // Removes the folder with everything in it; a/b/c and two files are still there.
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
  // Only the link may go. Following it would delete the file checked on the next line.
  EXPECT_TRUE(fm->removeItemAtPath(scratch.file("link")));
  EXPECT_TRUE(fm->fileExistsAtPath(scratch.file("kept/file")));
}

TEST(NSFileManager, AttributesAndWholeFileContents) {
  ScratchFolder scratch;
  auto fm = NSFileManager::defaultManager();
  std::string path = scratch.file("f.bin");
  // The explicit length keeps the zero byte inside the string; a plain literal would end at a.
  ASSERT_TRUE(fm->createFileAtPathContents(path, NSData::dataWithString(std::string("a\0b", 3))));
  EXPECT_EQ(fm->contentsAtPath(path)->string(), std::string("a\0b", 3));
  EXPECT_EQ(NSData::dataWithContentsOfFile(path)->length(), 3u);
  // Replaces the earlier contents, so the size checked further down is that of xyz.
  EXPECT_TRUE(NSData::dataWithString("xyz")->writeToFileAtomically(path, false));
  EXPECT_EQ(ScratchFolder::read(path), "xyz");
  // The parent of this path is a regular file, so there is nowhere to write.
  EXPECT_FALSE(NSData::dataWithString("xyz")->writeToFileAtomically(path + "/below", true));
  // A folder exists at this path but has no contents to read as a file.
  EXPECT_FALSE(fm->contentsAtPath(scratch.path()));
  EXPECT_FALSE(NSData::dataWithContentsOfFile(scratch.file("missing")));

  auto attributes = fm->attributesOfItemAtPath(path);
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->objectForKey<NSNumber>(NSFileSize)->longLongValue(), 3);
  EXPECT_EQ(attributes->objectForKey<NSString>(NSFileType)->string(), NSFileTypeRegular);
  auto changed = attributes->objectForKey<NSDate>(NSFileModificationDate);
  ASSERT_TRUE(changed);
  // The file was changed moments ago, so its distance from now is slightly negative or zero.
  EXPECT_NEAR(changed->timeIntervalSinceNow(), 0.0, 60.0);
  EXPECT_EQ(fm->attributesOfItemAtPath(scratch.path())->objectForKey<NSString>(NSFileType)->string(),
            NSFileTypeDirectory);
  EXPECT_FALSE(fm->attributesOfItemAtPath(scratch.file("missing")));
}
