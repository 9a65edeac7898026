/*
 * Builds web container views from dictionaries through the container factory and checks how they
 * load, size and replace their web view. Each test holds one PageScene, which keeps the text
 * measurer, the main bundle and the output capture in place while the test runs. Views are made
 * first and the main run loop is then drained, because the shown page's path, text and height are
 * read only after loading has had its turn.
 */
#include "QVLibrary/Classes/layout/containers/QVWebViewContainerView.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/containers/QVContainerScrollView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "tests/support/ScopedMainBundle.h"
#include "tests/support/TestData.h"

namespace {

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

// Members are built top to bottom and released in reverse, so the measurer and the bundle are in
// place before the window is made and stay until the scene has let go of it.
struct PageScene {
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  ScopedMainBundle bundle{testDataPath("webcontainer")};
  QVScopedOutputCapture output;
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));

  Ref<UIView> make(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries,
                   const Ref<NSObject>& parent = nullptr) {
    // With no parent given, the view goes under the scene's window.
    return QVContainerViewFactory::newViewWithParentDictionary(parent ? parent : window,
                                                               NSDictionary::dictionaryWithEntries(entries));
  }
  static void settle() { NSRunLoop::mainRunLoop()->runUntilIdle(); }
  // Gives "" both for a missing web view and for one without a request, so comparing with "" means
  // that nothing was loaded.
  static std::string shownFile(const Ref<UIWebView>& web) {
    auto request = web ? web->request() : nullptr;
    return request ? request->URL()->path() : "";
  }
};

}  // namespace

TEST(WebViewContainerView, ScrollsAndZoomsItsPageUnlessToldNot) {
  PageScene s;
  auto page = cast<QVWebViewContainerView>(s.make({{"class", text("QVWebViewContainerView")},
                                                   {"frame", text("0 0 300 200")},
                                                   {"localHTMLFileName", text("Page")}}));
  ASSERT_TRUE(page);
  auto web = page->webView();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->superview(), page);
  EXPECT_EQ(web->frame(), CGRectMake(0, 0, 300, 200));
  EXPECT_TRUE(page->scrollAndZoomEnabled());
  EXPECT_TRUE(web->scalesPageToFit());
  EXPECT_TRUE(web->isMultipleTouchEnabled());
  // 18 is 2 + 16, flexible width plus flexible height, so the web view follows its container both
  // ways.
  EXPECT_EQ(web->autoresizingMask(), 18u);
  EXPECT_TRUE(web->scrollView()->isScrollEnabled());
  // The page shows no detected links; the platform's default is kept for a re-created web view.
  EXPECT_EQ(web->dataDetectorTypes(), UIDataDetectorTypeNone);
  EXPECT_EQ(page->webViewDataDetectorTypes(), alloc<UIWebView>()->initWithFrame(CGRectZero)->dataDetectorTypes());
  s.settle();
  EXPECT_EQ(s.shownFile(web), testDataPath("webcontainer/Page.html"));
  EXPECT_NE(web->pageText().find("The first paragraph"), std::string::npos);
  EXPECT_EQ(page->frame(), CGRectMake(0, 0, 300, 200)) << "a scrolling page keeps its container's size";

  // The container's size is the web view's.
  page->setFrame(CGRectMake(0, 0, 320, 100));
  // Layout is run by hand, so the next check does not depend on when a pass would come.
  page->layoutSubviews();
  EXPECT_EQ(web->frame(), CGRectMake(0, 0, 320, 100));
}

TEST(WebViewContainerView, AFixedPageGrowsToItsHeightAndTheScrollViewAboveFollows) {
  PageScene s;
  // The scroll view comes first because it is the page's parent. Its content height of 10 ends
  // above the page's top at 50, so the final height can only come from following the page.
  auto scroll = cast<QVContainerScrollView>(s.make(
      {{"class", text("QVContainerScrollView")}, {"frame", text("0 0 320 480")}, {"contentSize", text("320 10")}}));
  ASSERT_TRUE(scroll);
  auto page = cast<QVWebViewContainerView>(s.make({{"class", text("QVWebViewContainerView")},
                                                   {"frame", text("10 50 200 10")},
                                                   {"scrollAndZoomEnabled", text("false")},
                                                   {"localHTMLFileName", text("Page")}},
                                                  scroll));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->superview(), scroll);
  auto web = page->webView();
  EXPECT_FALSE(web->scrollView()->isScrollEnabled());
  EXPECT_FALSE(web->scalesPageToFit());
  s.settle();
  const CGFloat height = web->sizeThatFits(CGSizeZero).height;
  // The page starts 10 high; this rules out a match below with a page that never grew.
  EXPECT_GT(height, 24) << "two paragraphs at least";
  // Only the height changes: origin and width stay as given. A height of 100 would make the scroll
  // view's content 50 + 100 = 150 high.
  EXPECT_EQ(page->frame(), CGRectMake(10, 50, 200, height));
  EXPECT_EQ(web->frame().size, CGSizeMake(200, height));
  EXPECT_EQ(scroll->contentSize(), CGSizeMake(320, 50 + height));
}

TEST(WebViewContainerView, FindsPagesInNamedBundlesAndRecreatesItsWebViewOnlyForAPage) {
  PageScene s;
  auto page = cast<QVWebViewContainerView>(s.make({{"class", text("QVWebViewContainerView")},
                                                   {"frame", text("0 0 300 200")},
                                                   {"bundleName", text("Docs")},
                                                   {"localHTMLFileName", text("Inner")}}));
  ASSERT_TRUE(page);
  s.settle();
  EXPECT_EQ(s.shownFile(page->webView()), testDataPath("webcontainer/Docs.bundle/Inner.html"));
  EXPECT_EQ(page->filePathWithFileName(std::nullopt), std::nullopt);
  EXPECT_EQ(page->filePathWithFileName("Page"), std::nullopt) << "not in the bundle";
  // From Docs.bundle this path leads to the Page.html that the main bundle does hold, so the empty
  // result comes from the bundle's boundary and not from a missing file.
  EXPECT_EQ(page->filePathWithFileName("../Page"), std::nullopt) << "nothing outside it";

  // A page that is not there changes nothing.
  const auto first = page->webView();
  EXPECT_FALSE(page->recreateAndLoadDocument("Missing"));
  EXPECT_EQ(page->webView(), first);

  // The setting reaches the current web view at once and is carried over to the one created below.
  page->setWebViewDataDetectorTypes(UIDataDetectorTypeLink);
  EXPECT_EQ(first->dataDetectorTypes(), UIDataDetectorTypeLink);
  // Without a bundle name the lookup returns to the main bundle; with Docs still set, "Page" would
  // not be found and the call below would fail.
  page->setBundleName(std::nullopt);
  ASSERT_TRUE(page->recreateAndLoadDocument("Page"));
  const auto second = page->webView();
  EXPECT_NE(second, first);
  EXPECT_EQ(first->superview(), nullptr);
  EXPECT_EQ(second->superview(), page);
  EXPECT_EQ(second->frame(), page->bounds());
  EXPECT_EQ(second->dataDetectorTypes(), UIDataDetectorTypeLink);
  EXPECT_TRUE(second->delegate().lock());
  // The replaced web view must lose its delegate, or a late callback from its load could still
  // reach the page.
  EXPECT_FALSE(first->delegate().lock());
  s.settle();
  EXPECT_EQ(s.shownFile(second), testDataPath("webcontainer/Page.html"));

  // A bundle that is missing reports itself and loads nothing.
  s.output.clear();
  auto lost = cast<QVWebViewContainerView>(s.make({{"class", text("QVWebViewContainerView")},
                                                   {"bundleName", text("Nowhere")},
                                                   {"localHTMLFileName", text("Inner")}}));
  ASSERT_TRUE(lost);
  s.settle();
  EXPECT_NE(s.output.standardOutput().find("Error condition"), std::string::npos);
  EXPECT_EQ(s.shownFile(lost->webView()), "");
}
