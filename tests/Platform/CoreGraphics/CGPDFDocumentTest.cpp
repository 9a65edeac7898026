/*
 * Builds PDF files in a scratch folder, opens them by path and checks what comes back: typed
 * values, object identity, refusal of files that are not PDF, and a page drawn into a bitmap. The
 * writer must have written its file before the document is opened. Getters return whether the type
 * fits and pass the value through a pointer, so both are checked.
 */
#include "Platform/CoreGraphics/CGPDFDocument.h"

#include <gtest/gtest.h>

#include "tests/support/BitmapFixture.h"
#include "tests/support/PDFFixtureWriter.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(CGPDFDocument, ReadsObjectsByTypeAndIdentity) {
  ScratchFolder folder;
  PDFFixtureWriter writer;
  writer.addTextPages(2);
  writer.setTitle("Grüße");
  // Puts a dictionary into the catalog with one entry for each type read below; the list ends in a
  // reference to page 2.
  writer.pdf().getRoot().replaceKey(
      "/Probe",
      writer.direct("<< /Int 7 /Real 2.5 /Name /GoTo /Bool true /List [1 (two) " + writer.pageReference(2) + "] >>"));
  writer.writeTo(folder.file("probe.pdf"));

  auto document = CGPDFDocumentCreateWithPath(folder.file("probe.pdf"));
  ASSERT_TRUE(document);
  EXPECT_EQ(2u, CGPDFDocumentGetNumberOfPages(document));
  // Pages count from 1, so in a document of two both 0 and 3 are out of range.
  EXPECT_FALSE(CGPDFDocumentGetPage(document, 0));
  EXPECT_FALSE(CGPDFDocumentGetPage(document, 3));

  std::string text;
  ASSERT_TRUE(document->info().objectForKey("Title").getString(&text));
  EXPECT_EQ("Grüße", text);

  CGPDFObject probe = document->catalog().objectForKey("Probe");
  long integer = 0;
  double number = 0;
  bool flag = false;
  EXPECT_TRUE(probe.objectForKey("Int").getInteger(&integer));
  EXPECT_EQ(7, integer);
  // A real number is not cut down to an integer; getNumber has to be used for it.
  EXPECT_FALSE(probe.objectForKey("Real").getInteger(&integer));
  EXPECT_TRUE(probe.objectForKey("Real").getNumber(&number));
  EXPECT_EQ(2.5, number);
  EXPECT_TRUE(probe.objectForKey("Name").getName(&text));
  EXPECT_EQ("GoTo", text);
  EXPECT_FALSE(probe.objectForKey("Name").getString(&text));
  EXPECT_TRUE(probe.objectForKey("Bool").getBoolean(&flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(probe.objectForKey("Missing").isNull());
  // Asking a number for a key gives a null object, so lookups can be chained without a check at
  // each step.
  EXPECT_TRUE(probe.objectForKey("Int").objectForKey("Int").isNull());

  CGPDFObject list = probe.objectForKey("List");
  ASSERT_EQ(3u, list.count());
  EXPECT_TRUE(list.objectAtIndex(3).isNull());
  EXPECT_TRUE(list.objectAtIndex(1).getString(&text));
  EXPECT_EQ("two", text);
  // A reference to a page is that very page; equal contents elsewhere are not.
  EXPECT_TRUE(list.objectAtIndex(2).isSameObjectAs(CGPDFDocumentGetPage(document, 2)->dictionary()));
  EXPECT_FALSE(list.objectAtIndex(2).isSameObjectAs(CGPDFDocumentGetPage(document, 1)->dictionary()));
  // A number written directly in a dictionary has no identity of its own, so even the same entry
  // read twice is not the same object.
  EXPECT_FALSE(probe.objectForKey("Int").isSameObjectAs(probe.objectForKey("Int")));
  EXPECT_EQ(612, CGPDFDocumentGetPage(document, 1)->mediaBox().size.width);
}

TEST(CGPDFDocument, FilesThatAreNotPDFGiveNoDocument) {
  ScratchFolder folder;
  EXPECT_FALSE(CGPDFDocumentCreateWithPath(folder.file("missing.pdf")));
  EXPECT_FALSE(CGPDFDocumentCreateWithPath(folder.write("text.pdf", "just some text\n")));
  // The path of a folder, which exists but is no file.
  EXPECT_FALSE(CGPDFDocumentCreateWithPath(folder.path()));
}

TEST(CGPDFDocument, DrawsThePageInPageSpaceWithYUpward) {
  ScratchFolder folder;
  PDFFixtureWriter writer;
  writer.addTextPages(1);
  writer.writeTo(folder.file("one.pdf"));
  auto document = CGPDFDocumentCreateWithPath(folder.file("one.pdf"));
  ASSERT_TRUE(document);

  // A quarter of the page's size, with page space set up the way the page itself counts.
  auto bitmap = makeBitmap(153, 198);
  // Moves the origin to the bottom edge and turns y upward. (72, 700) lands at x 72 / 4 = 18, y
  // 198 - 700 / 4 = 23, inside the first box counted below.
  CGContextTranslateCTM(bitmap, 0, 198);
  CGContextScaleCTM(bitmap, 0.25, -0.25);
  CGContextDrawPDFPage(bitmap, CGPDFDocumentGetPage(document, 1));

  // "Page 1" stands at (72, 700) in page space, near the top left.
  auto inkIn = [&](size_t x0, size_t y0, size_t x1, size_t y1) {
    size_t ink = 0;
    for (size_t y = y0; y < y1; ++y) {
      for (size_t x = x0; x < x1; ++x) ink += CGBitmapContextGetPixel(bitmap, x, y).a > 128 ? 1 : 0;
    }
    return ink;
  };
  EXPECT_GT(inkIn(15, 8, 80, 26), 20u);
  // Without the flip the text would stand near y 175, in this part.
  EXPECT_EQ(0u, inkIn(0, 100, 153, 198));
}

}  // namespace
