/*
 * Checks saving objects as archives in the documents folder, and the file and URL helpers around
 * that. An object supplies a file name and writes its values under keys; a save puts them at that
 * name in the folder, and an unarchiver over the same path reads them back. The folder comes from
 * the ORBITRIX_DOCUMENTS environment variable, which is process-wide, so tests point it at a
 * scratch folder and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSFileManager_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVFilePathObject.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// The values go straight under their keys with no enclosing root object, which lets a test decode
// them directly from the unarchiver. The keys here and in the decoding calls have to match.
class Notebook : public QVFilePathObject {
  NS_CLASS(Notebook, QVFilePathObject)
 public:
  std::string qvFilename() const override { return "Notebook archive"; }
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override {
    coder.encodeIntForKey(pages, "pages");
    coder.encodeObjectForKey(NSString::stringWithString(title), "title");
  }
  int pages = 0;
  std::string title;
};

// With no file name of its own, this class falls back on the base class, which reports an error
// and yields an empty path.
class Nameless : public QVFilePathObject {
  NS_CLASS(Nameless, QVFilePathObject)
};

// Documents in a fresh folder for each test.
class Documents : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("ORBITRIX_DOCUMENTS");
    // The value is copied because the pointer from getenv may not survive the setenv that follows.
    // An empty string stands for an unset variable, and TearDown relies on that.
    previous = old ? old : "";
    setenv("ORBITRIX_DOCUMENTS", folder.path().c_str(), 1);
  }
  void TearDown() override {
    if (previous.empty())
      unsetenv("ORBITRIX_DOCUMENTS");
    else
      setenv("ORBITRIX_DOCUMENTS", previous.c_str(), 1);
  }
  // As a member it is built before SetUp runs, so its path is ready when the variable is set.
  ScratchFolder folder;
  std::string previous;
};

}  // namespace

TEST_F(Documents, KeysStandAtTheTopLevelAndReadBack) {
  Notebook notebook;
  EXPECT_EQ(QVFilePathObject::qvDocumentsDirectory(), folder.path());
  EXPECT_EQ(NSFileManager_QVAdditions::qvDocumentsDirectory(), folder.path());
  EXPECT_EQ(notebook.qvFilePath(), folder.file("Notebook archive"));
  EXPECT_EQ(notebook.qvUnarchiverWithDataAtFilePath(), nullptr);  // nothing saved yet
  notebook.pages = 42;
  notebook.title = "maths";
  ASSERT_TRUE(notebook.qvSaveToFilePath());
  const auto unarchiver = notebook.qvUnarchiverWithDataAtFilePath();
  ASSERT_TRUE(unarchiver);
  EXPECT_EQ(unarchiver->decodeIntForKey("pages"), 42);
  EXPECT_EQ(unarchiver->decodeObjectForKey("title")->description(), "maths");
  unarchiver->finishDecoding();
}

TEST_F(Documents, AFailedWriteIsLoggedAndLeavesWhatWasThere) {
  // A folder where the archive should be cannot be replaced by a file, even by the superuser.
  Notebook notebook;
  folder.write("Notebook archive/keep.txt", "kept");
  QVScopedOutputCapture capture;
  EXPECT_FALSE(notebook.qvSaveToFilePath());
  EXPECT_EQ(capture.standardOutput(), "could not save " + notebook.qvFilePath() + "\n");
  EXPECT_EQ(ScratchFolder::read(folder.file("Notebook archive/keep.txt")), "kept");
  std::size_t entries = 0;
  // The iterator does not descend, so keep.txt is not counted and the one entry is the folder that
  // blocked the save.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary file left behind
}

TEST_F(Documents, ASubclassWithoutAFileNameWritesNothing) {
  Nameless nameless;
  QVScopedOutputCapture capture;
  EXPECT_EQ(nameless.qvFilePath(), "");
  EXPECT_FALSE(nameless.qvSaveToFilePath());
  EXPECT_EQ(nameless.qvUnarchiverWithDataAtFilePath(), nullptr);
  // That is one error line for each of the three calls: saving and opening both ask for the path
  // once and stop when it is empty.
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine + kErrorLine);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(Documents, ADamagedFileGivesAnUnarchiverThatReadsDefaults) {
  Notebook notebook;
  folder.write("Notebook archive", "not an archive at all");
  const auto unarchiver = notebook.qvUnarchiverWithDataAtFilePath();
  ASSERT_TRUE(unarchiver);
  // Null is what a missing file gives; a damaged one gives an object. Callers have to ask whether
  // decoding failed, since a decoded 0 could also be a stored value.
  EXPECT_TRUE(unarchiver->decodingFailed());
  EXPECT_EQ(unarchiver->decodeIntForKey("pages"), 0);
}

TEST(FileAdditions, ExistenceRespectsLetterCase) {
  ScratchFolder folder;
  folder.write("Docs/README.txt", "x");
  // Relative paths resolve against the working directory, which the whole process shares, so it is
  // noted here and put back at the end.
  const std::string cwd = std::filesystem::current_path().string();
  // A wrong letter case in the file name or in a folder counts as missing, even where the file
  // system itself ignores case. A doubled or trailing slash makes no difference.
  struct Case {
    std::string path;
    bool exists;
  } cases[] = {{folder.file("Docs/README.txt"), true},
               {folder.file("Docs/Readme.txt"), false},
               {folder.file("docs/README.txt"), false},
               {folder.file("Docs/README.txt/"), true},
               {folder.file("Docs//README.txt"), true},
               {folder.file("Docs/Missing.txt"), false},
               {folder.file("Docs"), true},
               {"/", true},
               {"", false},
               {"a", false}};
  for (const auto& c : cases) EXPECT_EQ(NSFileManager_QVAdditions::qvFileExistsAtPath(c.path), c.exists) << c.path;
  std::filesystem::current_path(folder.path());
  EXPECT_TRUE(NSFileManager_QVAdditions::qvFileExistsAtPath("Docs/README.txt"));
  EXPECT_FALSE(NSFileManager_QVAdditions::qvFileExistsAtPath("Docs/readme.txt"));
  std::filesystem::current_path(cwd);
}

TEST(FileAdditions, ClassFilesAndTheirDates) {
  // The extension is replaced by each of three others, and none of the resulting files has to
  // exist.
  const auto paths = NSFileManager_QVAdditions::qvFilepathArrayForPath("Foo.m");
  ASSERT_EQ(paths->count(), 3u);
  EXPECT_EQ(paths->componentsJoinedByString(" "), "Foo.h Foo.m Foo.mm");
  ScratchFolder folder;
  EXPECT_TRUE(
      NSFileManager_QVAdditions::qvLastChangeDateForClassAtPath(folder.file("Bar.m"))->isEqual(NSDate::distantPast()));
  // Only the header exists, so its date has to become the date of the class although the query
  // names Bar.m.
  folder.write("Bar.h", "x");
  const auto date = NSFileManager_QVAdditions::qvLastChangeDateForClassAtPath(folder.file("Bar.m"));
  EXPECT_TRUE(date->isEqual(NSFileManager_QVAdditions::qvLastChangeDateForFileAtPath(folder.file("Bar.h"))));
  // A single missing file gives null, whereas a class with no files gives the distant past, which
  // can still be compared with other dates.
  EXPECT_EQ(NSFileManager_QVAdditions::qvLastChangeDateForFileAtPath(folder.file("Nothing")), nullptr);
}

TEST(URLAdditions, FileNamesAreEscapedInTheirFolder) {
  ScratchFolder folder;
  const char* old = std::getenv("ORBITRIX_DOCUMENTS");
  const std::string previous = old ? old : "";
  setenv("ORBITRIX_DOCUMENTS", folder.path().c_str(), 1);
  // The space becomes %20, and é becomes its two UTF-8 bytes, C3 and A9, each escaped. The folder
  // part is expected unchanged, which holds as long as the scratch path needs no escaping.
  EXPECT_EQ(NSURL_QVAdditions::qvURLInDocumentDirectoryForFilename("My file é.txt"),
            "file://" + folder.path() + "/My%20file%20%C3%A9.txt");
  if (previous.empty())
    unsetenv("ORBITRIX_DOCUMENTS");
  else
    setenv("ORBITRIX_DOCUMENTS", previous.c_str(), 1);
}
