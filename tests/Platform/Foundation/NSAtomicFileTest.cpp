#include "Platform/Foundation/NSAtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "Platform/Foundation/NSFileManager.h"
#include "tests/support/ScratchFolder.h"

namespace {
std::vector<std::string> namesIn(const std::string& folder) {
  return NSFileManager::defaultManager()->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string>{"?"});
}
}  // namespace

TEST(NSAtomicFile, WritesAndReplacesWholeFilesKeepingPermissions) {
  ScratchFolder scratch;
  std::string path = scratch.file("Calculator archive");
  ASSERT_TRUE(NSAtomicFile::writeBytes(path, "first"));
  EXPECT_EQ(ScratchFolder::read(path), "first");
  ::chmod(path.c_str(), 0640);

  std::string big(300000, 'x');
  ASSERT_TRUE(NSAtomicFile::writeBytes(path, big));
  EXPECT_EQ(ScratchFolder::read(path), big);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  ASSERT_TRUE(NSAtomicFile::writeBytes(path, ""));
  EXPECT_EQ(ScratchFolder::read(path), "");
  EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"Calculator archive"});
}

// Each of these writes really fails, even for root: the folder is a file, the target is a
// folder, or the folder does not exist.
TEST(NSAtomicFile, AFailedWriteReportsFailureAndLeavesTheOldFileWhole) {
  ScratchFolder scratch;
  std::string notAFolder = scratch.write("plain", "old contents");
  scratch.write("folder/inside", "kept");
  EXPECT_FALSE(NSAtomicFile::writeBytes(notAFolder + "/file", "new"));
  EXPECT_FALSE(NSAtomicFile::writeBytes(scratch.file("folder"), "new"));
  EXPECT_FALSE(NSAtomicFile::writeBytes(scratch.file("missing/file"), "new"));
  EXPECT_FALSE(NSAtomicFile::writeBytes("", "new"));
  EXPECT_EQ(ScratchFolder::read(notAFolder), "old contents");
  EXPECT_EQ(ScratchFolder::read(scratch.file("folder/inside")), "kept");
  EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"folder", "plain"}));
}

// A write that runs out of room part-way (here the file-size limit of the process, which binds
// root too) must not replace the good file with a cut one.
TEST(NSAtomicFile, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
  ScratchFolder scratch;
  std::string path = scratch.write("save", "the good old file");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  bool written = NSAtomicFile::writeBytes(path, std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ScratchFolder::read(path), "the good old file");
  EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"save"});
}

TEST(NSAtomicFile, ReadsOnlyWholeRegularFilesWithinTheLimit) {
  ScratchFolder scratch;
  std::string path = scratch.write("f", std::string(1000, 'a'));
  EXPECT_EQ(NSAtomicFile::readBytes(path, 1000), std::string(1000, 'a'));
  EXPECT_FALSE(NSAtomicFile::readBytes(path, 999));
  EXPECT_FALSE(NSAtomicFile::readBytes(scratch.file("missing"), 1000));
  EXPECT_FALSE(NSAtomicFile::readBytes(scratch.path(), 1000));
  EXPECT_FALSE(NSAtomicFile::readBytes("/dev/zero", 1000));
  ASSERT_EQ(::mkfifo(scratch.file("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(NSAtomicFile::readBytes(scratch.file("pipe"), 1000));  // and does not wait for a writer
}
