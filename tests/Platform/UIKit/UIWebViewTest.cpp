/*
 * Drives the web view and its document with a text measurer of fixed character widths, so page
 * sizes and link positions can be worked out by hand. A load call only queues work; running the
 * main run loop until it is idle carries it out and calls the delegate. WebScene joins a window, a
 * web view and a delegate that logs events, and the tests compare that log, the page's text, its
 * links and its pixels after settling. The last test lays out documents directly, without a view.
 */
#include "Platform/UIKit/UIWebView.h"

#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIWebDocument.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/BitmapFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

namespace {
// Writes down what the web view tells it, and answers should-start as told.
class WebLog : public NSObject, public UIWebViewDelegate {
  NS_CLASS(WebLog, NSObject)
 public:
  std::vector<std::string> events;
  bool allow = true;
  // Logs the question before answering it, so a refused request still leaves one entry. Every
  // navigation type other than a link click is written as "start?".
  bool webViewShouldStartLoadWithRequestNavigationType(const Ref<UIWebView>&, const Ref<NSURLRequest>& request,
                                                       UIWebViewNavigationType type) override {
    events.push_back(std::string(type == UIWebViewNavigationTypeLinkClicked ? "click " : "start? ") +
                     request->URL()->absoluteString());
    return allow;
  }
  void webViewDidStartLoad(const Ref<UIWebView>&) override { events.push_back("started"); }
  void webViewDidFinishLoad(const Ref<UIWebView>&) override { events.push_back("finished"); }
  void webViewDidFailLoadWithError(const Ref<UIWebView>&, const Ref<NSURLError>& error) override {
    events.push_back("failed " + std::to_string(error->code()));
  }
};

struct WebScene {
  // First among the members, so the measurer is in place before the web view is built and stays
  // until after it is gone.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UIWebView> web = alloc<UIWebView>()->initWithFrame(CGRectMake(0, 0, 100, 1));
  Ref<WebLog> log = alloc<WebLog>();
  WebScene() {
    web->setDelegate(log);
    window->addSubview(web);
  }
  // Until this runs, a requested load has neither asked the delegate nor changed the page.
  void settle() { NSRunLoop::mainRunLoop()->runUntilIdle(); }
};

// Text of 10-point characters, 6 points wide and 12 high each, without the body's margins.
std::string page(const std::string& body) {
  return "<html><body style=\"margin: 0; font-size: 10px; font-family: Helvetica\">" + body + "</body></html>";
}
}  // namespace

TEST(UIWebView, LoadsAStringLaterAndMeasuresItsPageAtItsWidth) {
  WebScene s;
  // Marked as a directory, the address ends in a slash, so relative links resolve inside it. It
  // also serves as the page's own address in the question and in request().
  auto base = NSURL::fileURLWithPathIsDirectory("/pages", true);
  s.web->loadHTMLStringBaseURL(page("<p style=\"margin: 0\">aaaa bbbb</p>"), base);
  EXPECT_TRUE(s.log->events.empty());  // nothing happens inside the call
  EXPECT_TRUE(s.web->isLoading());
  s.settle();
  EXPECT_EQ(s.log->events, (std::vector<std::string>{"start? file:///pages/", "started", "finished"}));
  EXPECT_FALSE(s.web->isLoading());
  EXPECT_EQ(s.web->request()->URL()->absoluteString(), "file:///pages/");
  // "aaaa bbbb" is 54 points: two lines in 100 points? No: one line; in 30 points two.
  EXPECT_EQ(s.web->sizeThatFits(CGSizeZero), CGSizeMake(100, 12));
  s.web->setFrame(CGRectMake(0, 0, 30, 1));
  // Nine characters of 6 points fit in 100, but in 30 only one word of 24 does, giving two lines
  // of 12. The size passed in is not used; the view's own width decides.
  EXPECT_EQ(s.web->sizeThatFits(CGSizeZero), CGSizeMake(30, 24));
  // The scroll view takes its content size during layout, so the new width reaches it only after
  // this call.
  s.web->layoutIfNeeded();
  EXPECT_EQ(s.web->scrollView()->contentSize(), CGSizeMake(30, 24));
  EXPECT_EQ(s.web->stringByEvaluatingJavaScriptFromString("document.title"), "");
  // No further callbacks: one finish per load.
  s.settle();
  EXPECT_EQ(s.log->events.size(), 3u);
}

TEST(UIWebView, ARefusedRequestLoadsNothing) {
  WebScene s;
  // The question is asked while the loop runs, so the answer must be set before settling.
  s.log->allow = false;
  s.web->loadHTMLStringBaseURL(page("<p>text</p>"), nullptr);
  s.settle();
  ASSERT_EQ(s.log->events.size(), 1u);
  // Refusal leaves neither a page to measure nor a current request, and the log shows no start and
  // no failure.
  EXPECT_EQ(s.web->sizeThatFits(CGSizeZero).height, 0);
  EXPECT_EQ(s.web->request(), nullptr);
}

TEST(UIWebView, ShowsANoticeForAddressesItDoesNotFetchAndReportsAFailure) {
  struct Case {
    std::string url;
    std::string notice;
    std::vector<std::string> events;
  };
  const std::string outside = NSURL::fileURLWithPath(testDataPath("eurofxref-sample.xml"))->absoluteString();
  const Case cases[] = {
      {"https://example.org/page",
       UIWebView::kInternetNotice,
       {"start? https://example.org/page", "started", "failed -1002"}},
      {outside, UIWebView::kOtherNotice, {"start? " + outside, "started", "failed -1002"}},
      {"about:blank", "", {"start? about:blank", "started", "finished"}},
  };
  for (const auto& c : cases) {
    // A fresh scene for each case keeps one load's events and page out of the next.
    WebScene s;
    s.web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(c.url)));
    s.settle();
    EXPECT_EQ(s.log->events, c.events) << c.url;
    // An empty string is found in any text, so the blank page needs an exact comparison instead of
    // a search.
    if (c.notice.empty()) {
      EXPECT_EQ(s.web->pageText(), "") << c.url;
    } else {
      EXPECT_NE(s.web->pageText().find(c.notice), std::string::npos) << s.web->pageText();
      EXPECT_NE(s.web->pageText().find(c.url), std::string::npos) << s.web->pageText();
    }
  }
}

TEST(UIWebView, ATappedLinkAsksTheDelegateWithItsAddressResolved) {
  WebScene s;
  s.web->setFrame(CGRectMake(0, 0, 200, 100));
  s.web->loadHTMLStringBaseURL(page("<p style=\"margin: 0\">See <a href=\"Next%20Page.html\">next</a> or "
                                    "<a href=\"mailto:someone@example.org\">mail</a></p>"),
                               NSURL::fileURLWithPathIsDirectory("/pages", true));
  s.settle();
  const auto links = s.web->links();
  ASSERT_EQ(links.size(), 2u);
  // The link keeps its address as written; it is resolved against the base only when tapped.
  EXPECT_EQ(links[0].href, "Next%20Page.html");
  EXPECT_EQ(links[0].frame.origin.x, 4 * 6);  // after "See "
  EXPECT_EQ(links[0].frame.size.width, 4 * 6);

  s.log->events.clear();
  s.log->allow = false;
  auto centre = [](CGRect r) { return CGPointMake(CGRectGetMidX(r), CGRectGetMidY(r)); };
  // Link frames can serve as window points here because the web view sits at the window's origin
  // and is not scrolled.
  s.window->tapAtPoint(centre(links[1].frame), 0);
  s.window->tapAtPoint(centre(links[0].frame), 5);
  s.settle();
  // An address with its own scheme passes unchanged, while the relative one is joined to the base
  // with its %20 not escaped again. Being refused, neither is followed by "started".
  EXPECT_EQ(s.log->events,
            (std::vector<std::string>{"click mailto:someone@example.org", "click file:///pages/Next%20Page.html"}));
  // Allowed, the link loads without asking again (a file that is not there shows the notice).
  s.log->events.clear();
  s.log->allow = true;
  s.window->tapAtPoint(centre(links[0].frame), 10);
  s.settle();
  // The click question stands in for "start?", so the delegate is asked once for a tapped link,
  // not twice.
  EXPECT_EQ(s.log->events,
            (std::vector<std::string>{"click file:///pages/Next%20Page.html", "started", "failed -1002"}));
  // A tap beside the links does nothing.
  s.log->events.clear();
  // The text is 16 characters, 96 points wide and one line high, so this point is inside the view
  // but far from both links.
  s.window->tapAtPoint(CGPointMake(190, 90), 15);
  s.settle();
  EXPECT_TRUE(s.log->events.empty());
}

TEST(UIWebView, DrawsItsTextInTheColoursOfThePage) {
  WebScene s;
  s.web->setFrame(CGRectMake(0, 0, 100, 40));
  s.web->loadHTMLStringBaseURL(page("<p style=\"margin: 0; color: #FF0000\">xx</p>"), nullptr);
  s.settle();
  // Layout must follow the load and come before rendering, since only then is there a page to
  // place.
  s.window->layoutPass();
  auto ctx = makeBitmap(100, 40);
  s.window->renderRectInContext(ctx, CGRectMake(0, 0, 100, 40));
  EXPECT_PIXEL(ctx, 3, 6, 255, 0, 0, 255);        // inside the first character's box
  EXPECT_PIXEL(ctx, 50, 30, 255, 255, 255, 255);  // the page's white beside it
}

TEST(UIWebDocument, ReadsImagesAndStylesOnlyFromInsideItsBundle) {
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  ScratchFolder folder;
  // The sides differ, so a layout height of 30 can come only from the picture's height, not from
  // its width.
  auto bitmap = makeBitmap(20, 30);
  folder.write("bundle/dot.png", *CGImagePNGData(CGBitmapContextCreateImage(bitmap)));
  // The same picture as the one inside, so its place is the only reason for it to be left out; a
  // wrong path would give 0 as well.
  folder.write("outside.png", *CGImagePNGData(CGBitmapContextCreateImage(bitmap)));
  folder.write("bundle/page.css", "p { margin: 0; font-size: 20px; }");
  folder.write("outside.css", "p { font-size: 40px; }");
  auto bundle = NSBundle::bundleWithPath(folder.file("bundle"));
  auto base = NSURL::fileURLWithPathIsDirectory(folder.file("bundle"), true);
  struct Case {
    std::string body;
    CGFloat height;
  };
  const Case cases[] = {
      {"<img style=\"display: block\" src=\"dot.png\">", 30},
      {"<img style=\"display: block\" src=\"../outside.png\">", 0},
      {"<img style=\"display: block\" src=\"https://example.org/dot.png\">", 0},
  };
  for (const auto& c : cases) {
    // As a block the image adds no line of text around it, so the document's height is the image's
    // alone, or 0 when it is not read.
    UIWebDocument document("<html><body style=\"margin: 0\">" + c.body + "</body></html>", base, bundle);
    EXPECT_EQ(document.layoutAtWidthViewportHeight(100, 100), c.height) << c.body;
  }
  UIWebDocument styled(
      "<html><head><link rel=\"stylesheet\" href=\"page.css\"><link rel=\"stylesheet\" "
      "href=\"../outside.css\"></head><body style=\"margin: 0\"><p>x</p></body></html>",
      base, bundle);
  // Lines are 1.2 times the font size here, so 20 gives 24. The outside sheet comes later with the
  // same selector; if it were read, its size of 40 would win and give 48.
  EXPECT_EQ(styled.layoutAtWidthViewportHeight(100, 100), 24);  // 20-point text, one line
}
