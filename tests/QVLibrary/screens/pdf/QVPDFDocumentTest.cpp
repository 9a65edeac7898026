/*
 * These tests cover the PDF document model: opening and flushing a file, reading the tree of named
 * destinations, and turning link actions into page numbers and file names. The fixture builds a
 * three-page file with PDFFixtureWriter, and each test adds its own destination tree as raw PDF
 * text. The file is written when open or write is called, so the tree and title must be set before
 * that. Problems in a file are reported on standard output, which the tests capture and search for
 * the error text.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFDocument.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFAction.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFPageLookup.h"
#include "tests/support/PDFFixtureWriter.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Counts how often the error text occurs, not the lines of output. Each search starts one
// character after the last hit, as starting on the hit itself would find it again without end.
size_t errorLines(const std::string& output) {
  size_t count = 0;
  for (size_t at = output.find(QVErrorConditionText); at != std::string::npos;
       at = output.find(QVErrorConditionText, at + 1)) {
    ++count;
  }
  return count;
}

// A three-page document whose named destinations are built by the test.
class PDFModelFixture : public ::testing::Test {
 protected:
  // The pages must exist before a test asks for pageReference, which goTo does for pages 1 to 3.
  PDFModelFixture() { writer.addTextPages(3); }
  std::string write(const std::string& name = "book.pdf") {
    const std::string path = folder.file(name);
    writer.writeTo(path);
    return path;
  }
  Ref<QVPDFDocument> open() { return alloc<QVPDFDocument>()->initWithPath(write()); }
  // A named-destination value leading to page n through a link action.
  std::string goTo(int n) { return "<< /S /GoTo /D [" + writer.pageReference(n) + " /Fit] >>"; }

  ScratchFolder folder;
  PDFFixtureWriter writer;
};

TEST_F(PDFModelFixture, OpensOnceUntilFlushedAndReadsTheTitle) {
  writer.setTitle("Chapter One");
  auto document = open();
  auto first = document->pdfDocumentRef();
  ASSERT_TRUE(first);
  // A second call gives the same opened document, and flush makes the next call open the file
  // anew.
  EXPECT_EQ(first, document->pdfDocumentRef());
  EXPECT_EQ(3u, CGPDFDocumentGetNumberOfPages(first));
  document->flush();
  auto reopened = document->pdfDocumentRef();
  ASSERT_TRUE(reopened);
  EXPECT_NE(first, reopened);
  ASSERT_TRUE(document->title());
  EXPECT_EQ("Chapter One", document->title()->string());
}

TEST_F(PDFModelFixture, AFileThatCannotBeOpenedNamesItsPath) {
  // A missing file and an empty one take the same path and give the same message.
  for (const std::string& path : {folder.file("missing.pdf"), folder.write("empty.pdf", "")}) {
    auto document = alloc<QVPDFDocument>()->initWithPath(path);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(document->pdfDocumentRef());
    EXPECT_EQ("`" + path + "' needs at least one page!", testing::internal::GetCapturedStdout());
    // The output of these calls is captured just to keep it out of the test log; it is not
    // checked.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(document->title());
    EXPECT_FALSE(document->destinationNameTree());
    testing::internal::GetCapturedStdout();
  }
}

TEST_F(PDFModelFixture, NamesThroughNamesAndThroughKidsLeaves) {
  // A Names array alternates between a name and its value. The root leads to leafA first and then
  // through middle to leafB, so unit3_title comes before unit3_again for page 2.
  auto leafA = writer.indirect("<< /Names [(unit3_title) " + goTo(2) + " (preface_a) " + goTo(1) + "] >>");
  auto leafB = writer.indirect("<< /Names [(appendix) " + goTo(3) + " (unit3_again) " + goTo(2) + "] >>");
  auto middle = writer.indirect("<< /Kids [" + PDFFixtureWriter::referenceTo(leafB) + "] >>");
  writer.setDestinationRoot(writer.indirect("<< /Kids [" + PDFFixtureWriter::referenceTo(leafA) + " " +
                                            PDFFixtureWriter::referenceTo(middle) + "] >>"));
  auto tree = open()->destinationNameTree();
  ASSERT_TRUE(tree);
  EXPECT_EQ(4u, tree->nameDictionary()->count());
  // The first name in tree order wins for a page that two names lead to.
  EXPECT_EQ("unit3_title", tree->destinationNameForPageNumber(2)->string());
  // Short names drop what follows the underscore, and a unit name is written out: unit3_title
  // becomes "Unit 3" and preface_a becomes "preface", while appendix stays as it is.
  EXPECT_EQ("Unit 3", tree->shortDestinationNameForPageNumber(2)->string());
  EXPECT_EQ("preface", tree->shortDestinationNameForPageNumber(1)->string());
  EXPECT_EQ("appendix", tree->shortDestinationNameForPageNumber(3)->string());
  EXPECT_FALSE(tree->destinationNameForPageNumber(4));
  // The name of page 3, appendix, holds no unit number; the answer matches unit3_title on page 2
  // before it. Page 1 has no page before it and so no unit.
  EXPECT_EQ(3, tree->unitNumberForPageNumber(3));
  EXPECT_EQ(QVPDFNotInThisDocument, tree->unitNumberForPageNumber(1));
}

TEST_F(PDFModelFixture, MalformedValuesAreReportedAndLeftOut) {
  // An explicit destination array in place of an action, a name that is not a string, an odd last
  // element and an action without "D" beside one given by an integer page.
  writer.setDestinationRoot(writer.direct("<< /Names [(explicit) [" + writer.pageReference(2) + " /Fit] /notAString " +
                                          goTo(1) +
                                          " (byInteger) << /S /GoTo /D [7 /Fit] >> (noD) << /S /GoTo >> (odd)] >>"));
  auto document = open();
  testing::internal::CaptureStdout();
  auto tree = document->destinationNameTree();
  const std::string output = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(tree);
  // The whole tree gives a single error line, however many of its entries are odd.
  EXPECT_EQ(1u, errorLines(output));
  EXPECT_FALSE(tree->nameDictionary()->objectForKey("explicit"));
  auto byInteger = tree->nameDictionary()->objectForKey<QVPDFAction>("byInteger");
  ASSERT_TRUE(byInteger);
  EXPECT_EQ("GoTo", byInteger->name());
  // A page given as an integer is taken as it stands, even though 7 is beyond this document's
  // three pages.
  EXPECT_EQ(7, byInteger->destination()->pageNumber());
  auto noD = tree->nameDictionary()->objectForKey<QVPDFAction>("noD");
  ASSERT_TRUE(noD);
  // An action without a destination is still kept, with a marker in place of the page number, so
  // two entries remain in all.
  EXPECT_EQ(QVPDFNoPageGiven, noD->destination()->pageNumber());
  EXPECT_EQ(2u, tree->nameDictionary()->count());
}

TEST_F(PDFModelFixture, CyclicAndDeepTreesLoadWhatIsReachable) {
  // A loop of two nodes and a chain 1000 nodes deep, each holding a name near the root.
  auto loopA = writer.indirect("<< >>");
  auto loopB = writer.indirect("<< /Kids [" + PDFFixtureWriter::referenceTo(loopA) + "] >>");
  // The loop can be closed only now: loopB had to refer to loopA before loopA could refer back.
  // The leaf with "near" comes after the looping kid, so finding it shows that reading goes on
  // past the loop.
  loopA.replaceKey(
      "/Kids", writer.direct("[" + PDFFixtureWriter::referenceTo(loopB) + " << /Names [(near) " + goTo(1) + "] >>]"));
  auto chain = writer.indirect("<< /Names [(deepest) " + goTo(3) + "] >>");
  // Each round wraps the chain in one more node, which leaves "deepest" 1000 levels below the
  // outermost.
  for (int level = 0; level < 1000; ++level) {
    chain = writer.indirect("<< /Kids [" + PDFFixtureWriter::referenceTo(chain) + "] >>");
  }
  // The leaf with "last" comes after both bad branches, so it is reached only if neither ends the
  // reading of the whole tree.
  writer.setDestinationRoot(writer.direct("<< /Kids [" + PDFFixtureWriter::referenceTo(loopA) + " " +
                                          PDFFixtureWriter::referenceTo(chain) + " << /Names [(last) " + goTo(2) +
                                          "] >>] >>"));
  auto document = open();
  testing::internal::CaptureStdout();
  auto tree = document->destinationNameTree();
  const std::string output = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(tree);
  EXPECT_EQ(2u, errorLines(output));
  EXPECT_TRUE(tree->nameDictionary()->objectForKey("near"));
  EXPECT_TRUE(tree->nameDictionary()->objectForKey("last"));
  EXPECT_FALSE(tree->nameDictionary()->objectForKey("deepest"));
}

TEST_F(PDFModelFixture, ActionsReadTheirFileAndKeepTheirPageAfterTheDocumentGoes) {
  // The file of a GoToR action may be a plain string or a dictionary. In the dictionary the Mac
  // entry wins over F, so the second action names mac.pdf and not other.pdf.
  writer.setDestinationRoot(writer.direct(
      "<< /Names [(elsewhere) << /S /GoToR /F (folder/TLchapter.pdf) /D (intro) >> (mac) << /S /GoToR /F << /Type "
      "/Filespec /Mac (mac.pdf) /F (other.pdf) >> /D (x) >> (local) " +
      goTo(3) + "] >>"));
  Ref<QVPDFNameTree> tree;
  {
    // The document is flushed and then released at the end of this block, so everything checked
    // below must have been read into the tree beforehand.
    auto document = open();
    tree = document->destinationNameTree();
    document->flush();
  }
  ASSERT_TRUE(tree);
  auto elsewhere = tree->nameDictionary()->objectForKey<QVPDFAction>("elsewhere");
  ASSERT_TRUE(elsewhere && elsewhere->destination()->file());
  EXPECT_EQ("folder/TLchapter.pdf", elsewhere->destination()->file()->filename());
  EXPECT_EQ("intro", elsewhere->destination()->destinationName()->string());
  // An action leading to another file has no page here, while the local one keeps page 3, found
  // while the document was open.
  EXPECT_EQ(QVPDFNotInThisDocument, elsewhere->pageNumberInLocalDocument());
  EXPECT_FALSE(elsewhere->destination()->isInternal());
  EXPECT_EQ("mac.pdf", tree->nameDictionary()->objectForKey<QVPDFAction>("mac")->destination()->file()->filename());
  EXPECT_EQ(3, tree->nameDictionary()->objectForKey<QVPDFAction>("local")->pageNumberInLocalDocument());
}

TEST_F(PDFModelFixture, PageObjectsGiveTheirNumbers) {
  auto document = openPDFDocument(write());
  ASSERT_TRUE(document);
  auto page2 = CGPDFDocumentGetPage(document, 2);
  // The page is found from its dictionary object. An empty object and the catalog, which is a
  // dictionary but not a page, both give no match.
  EXPECT_EQ(2, pageNumberOfPDFObject(document, page2->dictionary()));
  EXPECT_EQ(QVPDFNoMatchingPage, pageNumberOfPDFObject(document, CGPDFObject()));
  EXPECT_EQ(QVPDFNoMatchingPage, pageNumberOfPDFObject(document, document->catalog()));
  testing::internal::CaptureStdout();
  // The catalog's Type entry is not a dictionary at all, and this case is also reported with an
  // error.
  EXPECT_EQ(QVPDFNoMatchingPage, pageNumberOfPDFObject(document, document->catalog().objectForKey("Type")));
  EXPECT_EQ(1u, errorLines(testing::internal::GetCapturedStdout()));
}

TEST(QVPDFFileSpecification, FilenameRoot) {
  // The root loses everything up to the first slash, then a leading TL and the .pdf ending. So
  // folder/TLchapter.pdf gives chapter, and a/b/c.pdf keeps its second folder as b/c. A name of
  // just TL leaves nothing, while a single T is too short to count as the prefix.
  const std::pair<const char*, const char*> cases[] = {
      {"folder/TLchapter.pdf", "chapter"},
      {"plain", "plain"},
      {"a.pdf/b", "b"},
      {"TL", ""},
      {"T", "T"},
      {"a/b/c.pdf", "b/c"},
  };
  for (const auto& [filename, root] : cases) {
    EXPECT_EQ(root, alloc<QVPDFFileSpecification>()->initWithFilename(filename)->filenameRoot()) << filename;
  }
}

}  // namespace
