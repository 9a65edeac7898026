/*
 * Drives the PDF page view, its metadata, the scrolling view and the page model with small PDFs
 * written to a scratch folder at run time. The fixture writes the book and makes its folder the
 * main bundle, and makeView builds page views through the container view factory from a dictionary
 * of strings, the way a layout would describe them. Page changes are then asked for by touches,
 * jumps, named destinations and posted notifications, and read back from the view's page model.
 * The sound dictionary and the first-page-turn state are shared by the whole process, so the
 * fixture resets them around its tests.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFView.h"

#include <gtest/gtest.h>

#include "Platform/AVFoundation/AVAudioPlayer.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVSound.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/screens/pdf/QVScrollingPDFView.h"
#include "tests/support/BitmapFixture.h"
#include "tests/support/PDFFixtureWriter.h"
#include "tests/support/ScopedMainBundle.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Stands in for the page-turn sound's player and records what it was asked to play.
class RecordingPlayer : public AVAudioPlayer {
  NS_CLASS(RecordingPlayer, AVAudioPlayer)
 public:
  // One entry per play() call, in order, so its size is the number of sounds asked for.
  std::vector<float> played;
  bool play() override {
    // The volume is read at the moment of the call, so it has to be set before play() to show up
    // here.
    played.push_back(volume());
    return true;
  }
  void stop() override {}
};

// A five-page book, "book.pdf", as the main bundle's only resource; page 3 is named "unit3_x".
class PDFViewFixture : public ::testing::Test {
 protected:
  PDFViewFixture() : bundle(folder.path()) {
    writer.addTextPages(5);
    // Two named destinations go in. "unit3_x" points to its page by reference, while "before"
    // gives a plain page number, -4, which no page has.
    writer.setDestinationRoot(writer.direct("<< /Names [(unit3_x) << /S /GoTo /D [" + writer.pageReference(3) +
                                            " /Fit] >> (before) << /S /GoTo /D [-4 /Fit] >>] >>"));
    writer.writeTo(folder.file("book.pdf"));
    // This state is static in the view class and outlives a test. Without the reset, whether the
    // first turn is silent would depend on which tests ran earlier.
    QVPDFView::resetFirstPageTurnForTesting();
  }
  // The sound object is shared and outlives the fixture, so a recording player left under this key
  // would be found by later tests.
  ~PDFViewFixture() override { QVSound::s()->objectDictionary()->removeObjectForKey("swoosh-ipad"); }

  // Builds a page view in the fixture's parent from default entries plus the caller's. The frame
  // of 306 by 396 at scale 0.5 holds a page of 612 by 792 points. Each call opens its own
  // document, so two views made here do not share one.
  Ref<QVPDFView> makeView(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
    auto dictionary = NSMutableDictionary::dictionaryWithEntries(
        {{"class", NSString::stringWithString("QVPDFView")},
         {"filename", NSString::stringWithString("book")},
         {"frame", NSString::stringWithString("0 0 306 396")},
         {"scaleFactor", NSString::stringWithString("0.5")},
         {"qvDocument", alloc<QVPDFDocument>()->initWithPath(folder.file("book.pdf"))}});
    // The caller's entries are set last, so one with a default's key replaces the default. A
    // default can be replaced this way but not taken out.
    for (const auto& [key, value] : entries) dictionary->setObjectForKey(value, key);
    return cast<QVPDFView>(QVContainerViewFactory::newViewWithParentDictionary(parent, dictionary));
  }
  static Ref<NSString> text(const char* value) { return NSString::stringWithString(value); }
  // Puts a recording player where the page-turn sound is looked up and returns that same object,
  // so the test can read what was played afterwards.
  Ref<RecordingPlayer> recordSound() {
    auto player = alloc<RecordingPlayer>();
    QVSound::s()->objectDictionary()->setObjectForKey(player, "swoosh-ipad");
    return player;
  }

  // Members are constructed in the order they are declared. The folder has to stay above the
  // bundle, whose constructor is given the folder's path.
  ScratchFolder folder;
  ScopedMainBundle bundle;
  PDFFixtureWriter writer;
  Ref<UIView> parent = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 320, 480));
};

TEST_F(PDFViewFixture, MetadataReadsItsKeysAndKeepsPagesNonNegative) {
  // A negative number and a text that is no number both become 0, and a number too large for 32
  // bits stops at the largest signed value instead of wrapping.
  const std::pair<const char*, uint32_t> pages[] = {{"4", 4}, {"-5", 0}, {"x", 0}, {"99999999999", 2147483647}};
  for (const auto& [page, expected] : pages) {
    auto metadata = alloc<QVPDFViewMetadata>()->initWithDictionary(
        NSDictionary::dictionaryWithEntries({{"pageNumber", NSString::stringWithString(page)}}));
    EXPECT_EQ(expected, metadata->pageNumber()) << page;
  }
  auto metadata = alloc<QVPDFViewMetadata>()->initWithDictionary(
      NSDictionary::dictionaryWithEntries({{"filename", text("f")},
                                           {"scaleFactor", text("1.5")},
                                           {"acceptsSwipes", text("YES")},
                                           {"dx", text("3")},
                                           {"dy", text("-2")},
                                           {"frame", text("1 2 30 40")}}));
  // The copy goes through the same checks as the original, so a field that copying leaves out
  // fails below.
  auto copied = cast<QVPDFViewMetadata>(metadata->copy());
  for (const auto& m : {metadata, copied}) {
    EXPECT_EQ("f", m->filename()->string());
    EXPECT_EQ(1.5f, m->scaleFactor());
    EXPECT_TRUE(m->acceptsSwipes());
    EXPECT_EQ(3.0f, m->dx());
    EXPECT_EQ(-2.0f, m->dy());
    EXPECT_TRUE(CGRectEqualToRect(CGRectMake(1, 2, 30, 40), m->frame()));
  }
  // A null dictionary is accepted and gives a null filename, zeros and false.
  auto empty = alloc<QVPDFViewMetadata>()->initWithDictionary(nullptr);
  EXPECT_FALSE(empty->filename());
  EXPECT_EQ(0.0f, empty->scaleFactor());
  EXPECT_FALSE(empty->acceptsSwipes());
}

TEST_F(PDFViewFixture, SwipesTurnPagesWithinTheBookAndTheFirstTurnIsSilent) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  // Touches enter through the window, so the parent has to be in it before a swipe can reach the
  // view.
  window->addSubview(parent);
  auto view = makeView({{"acceptsSwipes", text("1")}, {"soundEnabled", text("1")}});
  ASSERT_TRUE(view);
  auto player = recordSound();
  auto swipe = [&](CGFloat fromX, CGFloat toX) {
    // Time is kept between calls and moves on 10 seconds for each swipe, so the time stamps keep
    // rising and two strokes are never close enough to be taken as one. A stroke covers 150 points
    // in 0.15 seconds.
    static double time = 0;
    time += 10;
    window->touchBegan(1, CGPointMake(fromX, 200), time);
    window->touchMoved(1, CGPointMake(toX, 200), time + 0.1);
    window->touchEnded(1, CGPointMake(toX, 200), time + 0.15);
  };
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  swipe(250, 100);  // left: forward, the first turn of the run and so silent
  EXPECT_EQ(2u, view->pageModel()->pageNumber());
  EXPECT_TRUE(player->played.empty());
  swipe(250, 100);
  EXPECT_EQ(3u, view->pageModel()->pageNumber());
  EXPECT_EQ(std::vector<float>{0.05f}, player->played);
  view->jumpToPage(1);
  swipe(100, 250);  // right: back, and page 1 has nothing before it
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  view->jumpToPage(5);
  swipe(250, 100);  // the last page stays, without a sound
  EXPECT_EQ(5u, view->pageModel()->pageNumber());
  // The second swipe gave the first of these three sounds. The two jumps and the two swipes at the
  // ends of the book account for the other two.
  EXPECT_EQ(3u, player->played.size());

  view->setAcceptSwipes(false);
  EXPECT_TRUE(view->gestureRecognizers().empty());
  EXPECT_FALSE(view->leftSwipeGestureRecognizer());
  // With swipes on, this stroke would go back from page 5 to page 4.
  swipe(100, 250);
  EXPECT_EQ(5u, view->pageModel()->pageNumber());
}

TEST_F(PDFViewFixture, PagesAreKeptWithinTheBook) {
  auto view = makeView({{"pageNumber", text("0")}});
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  EXPECT_EQ(1u, makeView({})->pageModel()->pageNumber());
  EXPECT_EQ(5u, view->pageCount());
  // Targets are held to 1 to 5. The last one is 2 to the power 40, whose low 32 bits are all zero:
  // narrowed before the limit is applied it would become 0 and land on page 1 instead of 5.
  const std::pair<int64_t, uint32_t> jumps[] = {{3, 3}, {-1, 1}, {0, 1}, {9, 5}, {int64_t{1} << 40, 5}};
  for (const auto& [target, page] : jumps) {
    view->jumpToPage(target);
    EXPECT_EQ(page, view->pageModel()->pageNumber()) << target;
  }
  view->jumpToDestinationNamed("unit3_x");
  EXPECT_EQ(3u, view->pageModel()->pageNumber());
  view->jumpToDestinationNamed("before");  // a destination page below 1
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  // The view is moved off page 1 first, so that an unknown name is seen to go to page 1 and not
  // just to leave the page as it was.
  view->jumpToPage(4);
  view->jumpToDestinationNamed("nowhere");
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  EXPECT_EQ("Unit 3", view->qvDocument()->shortDestinationNameForPageNumber(3)->string());
}

TEST_F(PDFViewFixture, AMissingResourceLeavesABlankUsableView) {
  testing::internal::CaptureStdout();
  // The factory is called directly because makeView would supply the book's own document, and the
  // missing file would then not matter.
  auto view = cast<QVPDFView>(QVContainerViewFactory::newViewWithParentDictionary(
      parent, NSDictionary::dictionaryWithEntries({{"class", text("QVPDFView")}, {"filename", text("no such book")}})));
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(QVErrorConditionText));
  ASSERT_TRUE(view);
  EXPECT_EQ(0u, view->pageCount());
  view->nextPage();
  EXPECT_FALSE(view->pdfPage());
  auto bitmap = makeBitmap(20, 20);
  // There is no check on the pixels. Drawing without a page only has to return normally.
  view->renderInContext(bitmap, view->bounds());
}

TEST_F(PDFViewFixture, DestinationsForThisFileJumpAndOthersAreIgnored) {
  auto view = makeView({});
  auto post = [](const Ref<NSObject>& object) {
    NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVPDFDestinationNotification, object);
  };
  // Makes a destination for the given file. A null file leaves it without a file specification,
  // which the view must not take to mean its own document.
  auto destination = [](const char* file, const char* name) {
    auto d = alloc<QVPDFDestination>()->initWithFileSpecification(
        file ? alloc<QVPDFFileSpecification>()->initWithFilename(file) : nullptr);
    d->setDestinationName(NSString::stringWithString(name));
    return d;
  };
  post(destination("other.pdf", "unit3_x"));
  post(destination(nullptr, "unit3_x"));
  EXPECT_EQ(1u, view->pageModel()->pageNumber());
  // go() is not told about any view, yet the view moves. The bare file name is enough to match a
  // document opened by its full path.
  destination("book.pdf", "unit3_x")->go();
  EXPECT_EQ(3u, view->pageModel()->pageNumber());
  testing::internal::CaptureStdout();
  // An object of the wrong class is reported on standard output and leaves the page alone.
  post(NSString::stringWithString("not a destination"));
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(QVErrorConditionText));
  EXPECT_EQ(3u, view->pageModel()->pageNumber());
}

TEST_F(PDFViewFixture, EveryThirdRedisplayReopensTheDocumentShortlyAfter) {
  ScopedManualRunLoopClock clock;
  auto view = makeView({});  // its first page load is the first redisplay
  auto document = view->qvDocument();
  auto opened = document->pdfDocumentRef();
  // Moves the clock just past the flush delay and then runs one pass of the run loop, which is
  // where a timer that has come due fires. Both steps are needed.
  auto settle = [&] {
    clock.advance(QVPDFView::flushDelay + 0.01);
    NSRunLoop::mainRunLoop()->runOnePass();
  };
  view->redisplay();
  settle();
  EXPECT_EQ(opened, document->pdfDocumentRef());
  // Each round starts with a redisplay whose count is a multiple of three. The document stays the
  // same until the delay has passed, and the two redisplays that end the round bring no reopening.
  for (int round = 0; round < 3; ++round) {
    view->redisplay();  // the 3rd, 6th and 9th
    EXPECT_EQ(opened, document->pdfDocumentRef());
    settle();
    EXPECT_NE(opened, document->pdfDocumentRef()) << round;
    opened = document->pdfDocumentRef();
    view->redisplay();
    view->redisplay();
    settle();
    EXPECT_EQ(opened, document->pdfDocumentRef());
  }
  // A view gone before its timer fires leaves the document alone.
  view->redisplay();
  // One redisplay from loading, one before the loop, nine in it and one after it make twelve. That
  // is a multiple of three, so a reopening is due when the view goes away.
  EXPECT_EQ(12u, view->redisplayCount());
  // The parent holds the view as well, so the view has to leave it before dropping the local
  // reference can end its life.
  view->removeFromSuperview();
  view.reset();
  settle();
  EXPECT_EQ(opened, document->pdfDocumentRef());
}

TEST_F(PDFViewFixture, DrawsThePageScaledWithItsTopAtTheTop) {
  auto view = makeView({});
  auto bitmap = makeBitmap(306, 396);
  view->renderInContext(bitmap, view->bounds());
  // Counts the pixels that are more than half opaque in rows y0 up to but not including y1, with
  // row 0 at the top.
  auto inkIn = [&](size_t y0, size_t y1) {
    size_t ink = 0;
    for (size_t y = y0; y < y1; ++y) {
      for (size_t x = 0; x < 306; ++x) ink += CGBitmapContextGetPixel(bitmap, x, y).a > 128 ? 1 : 0;
    }
    return ink;
  };
  // "Page 1" at (72, 700) of a 792-point page, at half size: about 36 to 60 points from the top.
  EXPECT_GT(inkIn(20, 60), 50u);
  // PDF heights run upwards from the bottom of the page. Without the flip, the text's baseline
  // would fall near row 350 (700 at half size) and leave ink in this range.
  EXPECT_EQ(0u, inkIn(100, 396));
}

TEST_F(PDFViewFixture, ScrollingViewLaysOutOnePageViewPerPage) {
  auto scroller = alloc<UIScrollView>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto dictionary = NSDictionary::dictionaryWithEntries({{"class", text("QVScrollingPDFView")},
                                                         {"filename", text("book")},
                                                         {"frame", text("10 20 306 396")},
                                                         {"pageSize", text("306 800")},
                                                         {"offsetPerPDFPage", text("0 800")},
                                                         {"scaleFactor", text("0.5")}});
  auto view = cast<QVScrollingPDFView>(QVContainerViewFactory::newViewWithParentDictionary(scroller, dictionary));
  ASSERT_TRUE(view);
  ASSERT_EQ(5u, view->subviewArray().size());
  for (size_t i = 0; i < 5; ++i) {
    auto page = cast<QVPDFView>(view->subviewArray()[i]);
    ASSERT_TRUE(page);
    // Pages step by offsetPerPDFPage from the frame's origin, so the fifth one starts at 20 + 4 *
    // 800 = 3220.
    EXPECT_TRUE(CGRectEqualToRect(CGRectMake(10, 20 + 800.0 * i, 306, 396), page->frame())) << i;
    EXPECT_EQ(i + 1, page->pageModel()->pageNumber());
    EXPECT_EQ(view->qvDocument(), page->qvDocument());
    ASSERT_TRUE(page->pageNumberLabel());
    EXPECT_EQ(std::to_string(i + 1), page->pageNumberLabel()->text());
  }
  // The height is the page count times the page height, 4000. It is not the bottom of the last
  // page view, which is 3220 + 396 = 3616.
  EXPECT_EQ(5 * 800.0, scroller->contentSize().height);
  EXPECT_EQ(306.0, scroller->contentSize().width);
}

TEST_F(PDFViewFixture, ScrollingViewFindsOnlyFilesInsideTheBundle) {
  ScratchFolder outside;
  PDFFixtureWriter other;
  other.addTextPages(2);
  other.writeTo(outside.file("loose.pdf"));
  // Goes up one level from the bundle's folder and down into the other scratch folder. The
  // extension is left off, as in the plain name "book".
  const std::string relativeOutside = "../" + std::filesystem::path(outside.path()).filename().string() + "/loose";
  EXPECT_EQ(folder.file("book.pdf"), QVScrollingPDFView::bundlePathForPDFFilename("book"));
  EXPECT_EQ(folder.file("book.pdf"), QVScrollingPDFView::bundlePathForPDFFilename(folder.file("book.pdf")));
  testing::internal::CaptureStdout();
  EXPECT_EQ("", QVScrollingPDFView::bundlePathForPDFFilename(relativeOutside));
  // This file does exist, so the empty result comes from where it lies and not from a failed
  // lookup.
  EXPECT_EQ("", QVScrollingPDFView::bundlePathForPDFFilename(outside.file("loose.pdf")));
  testing::internal::GetCapturedStdout();

  auto scroller = alloc<UIScrollView>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  testing::internal::CaptureStdout();
  auto view = cast<QVScrollingPDFView>(QVContainerViewFactory::newViewWithParentDictionary(
      scroller, NSDictionary::dictionaryWithEntries({{"class", text("QVScrollingPDFView")},
                                                     {"filename", NSString::stringWithString(relativeOutside)},
                                                     {"pageSize", text("306 800")}})));
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(view);
  // The view is still made when its file is refused, but it has no page views and adds nothing to
  // the scroller's content.
  EXPECT_TRUE(view->subviewArray().empty());
  EXPECT_EQ(0.0, scroller->contentSize().height);
}

TEST(QVPDFPageModel, LinksOfAPage) {
  ScratchFolder folder;
  PDFFixtureWriter writer;
  writer.addTextPages(3);
  auto pages = writer.pdf().getAllPages();
  // Three annotations give two links. The first Rect has its corners swapped and comes out as
  // origin (100, 200), size 200 by 200. The second annotation has no action and is left out. The
  // third Rect has only two numbers, and the absent ones count as 0.
  pages[0].replaceKey("/Annots",
                      writer.direct("[<< /Rect [300 400 100 200] /A << /S /GoTo /D [" + writer.pageReference(3) +
                                    " /Fit] >> >> << /Rect [0 0 1 1] >> << /Rect [5 6] /A << /S /URI >> >>]"));
  pages[1].replaceKey("/Annots", writer.direct("[<< /Rect [0 0 10 10] /A << /S /GoTo >> >> << /Rect [0 0 (x) 1] >>]"));
  writer.writeTo(folder.file("links.pdf"));
  auto document = CGPDFDocumentCreateWithPath(folder.file("links.pdf"));
  ASSERT_TRUE(document);

  auto links = linkArrayForPage(document, 1);
  ASSERT_TRUE(links);
  ASSERT_EQ(2u, links->size());
  EXPECT_TRUE(CGRectEqualToRect(CGRectMake(100, 200, 200, 200), (*links)[0]->frame()));
  // The action holds a reference to a page object, which is resolved to its number in the
  // document, counting from 1.
  EXPECT_EQ(3, (*links)[0]->action()->pageNumberInLocalDocument());
  EXPECT_TRUE(CGRectEqualToRect(CGRectMake(0, 0, 5, 6), (*links)[1]->frame()));
  EXPECT_EQ("URI", (*links)[1]->action()->name());
  EXPECT_FALSE(linkArrayForPage(document, 2));  // a malformed Rect voids the page's links
  EXPECT_FALSE(linkArrayForPage(document, 3));  // no annotations at all

  auto model = alloc<QVPDFPageModel>()->initWithQVDocumentPageNumber(
      alloc<QVPDFDocument>()->initWithPath(folder.file("links.pdf")), 1);
  EXPECT_EQ(2u, model->linkArray()->size());
  // Changing the page has to renew the links too, or page 1's two links would still be there.
  model->setPageNumber(3);
  EXPECT_FALSE(model->linkArray());
}

}  // namespace
