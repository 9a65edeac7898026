/*
 * Checks path handling in two parts. The first is pure text work: splitting, joining and
 * extensions, compared against fixed strings. The second looks up the documents folder, which
 * depends on environment variables and touches the disk, so its fixture saves and restores the
 * variables and points them into a scratch folder. Those steps must run in sequence, because each
 * one unsets the variable that took precedence before it.
 */
#include "Platform/Foundation/NSPathUtilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Platform/Foundation/NSFileManager.h"
#include "tests/support/ScratchFolder.h"

using namespace NSPathUtilities;

TEST(NSPathUtilities, ComponentsAndExtensions) {
  struct Case {
    const char* path;
    const char* last;
    const char* deletingLast;
    const char* extension;
    const char* deletingExtension;
  };
  // Trailing and doubled slashes do not count as components, so "/tmp/lock/" ends in lock and
  // "a//b.c.d" becomes "a/b.c" without its extension. The root is its own last component and its
  // own parent. A leading dot, as in ".profile", or a final dot, as in "name.", does not start an
  // extension.
  const Case cases[] = {
      {"/tmp/scratch.tiff", "scratch.tiff", "/tmp", "tiff", "/tmp/scratch"},
      {"/tmp/lock/", "lock", "/tmp", "", "/tmp/lock"},
      {"/tmp", "tmp", "/", "", "/tmp"},
      {"/", "/", "/", "", "/"},
      {"scratch.tiff", "scratch.tiff", "", "tiff", "scratch"},
      {"", "", "", "", ""},
      {"a//b.c.d", "b.c.d", "a", "d", "a/b.c"},
      {"Foo.bundle/", "Foo.bundle", "", "bundle", "Foo"},
      {"/home/.profile", ".profile", "/home", "", "/home/.profile"},
      {"dir.d/name", "name", "dir.d", "", "dir.d/name"},
      {"name.", "name.", "", "", "name."},
  };
  for (const auto& c : cases) {
    // Adds the path to a failure message, since the four checks below are shared by the whole
    // table.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(lastPathComponent(c.path), c.last);
    EXPECT_EQ(stringByDeletingLastPathComponent(c.path), c.deletingLast);
    EXPECT_EQ(pathExtension(c.path), c.extension);
    EXPECT_EQ(stringByDeletingPathExtension(c.path), c.deletingExtension);
  }
}

TEST(NSPathUtilities, JoiningPaths) {
  EXPECT_EQ(stringByAppendingPathComponent("/tmp", "x"), "/tmp/x");
  // Slashes at the seam and at the end collapse, so "/tmp/" and "/x/" give one separator and no
  // trailing slash.
  EXPECT_EQ(stringByAppendingPathComponent("/tmp/", "/x/"), "/tmp/x");
  EXPECT_EQ(stringByAppendingPathComponent("/", "x"), "/x");
  EXPECT_EQ(stringByAppendingPathComponent("", "x"), "x");
  EXPECT_EQ(stringByAppendingPathComponent("a", ""), "a");
  EXPECT_EQ(stringByAppendingPathComponent("Documents", "Calculator archive"), "Documents/Calculator archive");
  EXPECT_EQ(stringByAppendingPathExtension("/tmp/scratch.old", "tiff"), "/tmp/scratch.old.tiff");
  // The trailing slash goes first, otherwise the extension would become a name of its own inside
  // the folder.
  EXPECT_EQ(stringByAppendingPathExtension("/tmp/", "tiff"), "/tmp.tiff");
  EXPECT_EQ(pathComponents("/tmp//x/"), (std::vector<std::string>{"/", "tmp", "x"}));
  EXPECT_EQ(pathComponents("a/b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pathWithComponents({"/", "tmp", "x"}), "/tmp/x");
  EXPECT_TRUE(isAbsolutePath("/x"));
  EXPECT_FALSE(isAbsolutePath("x/y"));
}

// Changes to the environment affect the whole process, so they must be undone even when a check
// fails.
class SearchPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ORBITRIX_DOCUMENTS", "XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // Copies the value, because later changes to the environment may invalidate the pointer from
      // getenv. An empty optional records that the variable was unset, which differs from being
      // set to an empty text and is restored by unsetting it.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  static std::string documents() {
    auto folders = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
    // The question mark matches no expected path, so a missing or surplus result fails the
    // comparison without indexing an empty vector.
    return folders.size() == 1 ? folders[0] : "?";
  }
  ScratchFolder scratch_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SearchPaths, DocumentsFolderIsChosenByTheEnvironmentAndCreatedOnFirstUse) {
  bool isDirectory = false;
  auto fm = NSFileManager::defaultManager();

  ::setenv("ORBITRIX_DOCUMENTS", scratch_.file("own/Docs").c_str(), 1);
  EXPECT_EQ(documents(), scratch_.file("own/Docs"));
  EXPECT_TRUE(fm->fileExistsAtPathIsDirectory(scratch_.file("own/Docs"), &isDirectory) && isDirectory);

  ::unsetenv("ORBITRIX_DOCUMENTS");
  ::setenv("XDG_DATA_HOME", scratch_.file("data").c_str(), 1);
  // With the first variable gone the data folder decides, and a subfolder is appended to it. The
  // first variable names the documents folder itself and gets nothing appended.
  EXPECT_EQ(documents(), scratch_.file("data/orbitrix/Documents"));
  EXPECT_TRUE(fm->fileExistsAtPathIsDirectory(scratch_.file("data/orbitrix/Documents"), &isDirectory) && isDirectory);

  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", scratch_.file("home").c_str(), 1);
  EXPECT_EQ(documents(), scratch_.file("home/.local/share/orbitrix/Documents"));
  // Passing false keeps the tilde in the result, whereas the call in documents passes true and
  // gets the expanded home folder.
  EXPECT_EQ(NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, false),
            std::vector<std::string>{"~/.local/share/orbitrix/Documents"});
  EXPECT_EQ(stringByExpandingTildeInPath("~/x"), scratch_.file("home/x"));
  EXPECT_EQ(stringByExpandingTildeInPath("~"), scratch_.file("home"));
  // A tilde followed by a user name is left as it stands.
  EXPECT_EQ(stringByExpandingTildeInPath("~other/x"), "~other/x");
}
