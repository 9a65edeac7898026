// The Reference and Help tabs of the program, driven offscreen by scripts: lists, entries with
// their picture, text and page parts, the expander, a page's links and copying a text part.
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/calculator/reference/CopyPasteLabel.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Platform/Host/HostScript.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIWebView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The program offscreen, with a fresh Documents folder.
struct ProgramScene {
  ScratchFolder documents;
  ScopedEnvironment documentsFolder{"ORBITRIX_DOCUMENTS", documents.path()};
  Ref<OrbitrixAppDelegate> delegate;
  std::unique_ptr<OffscreenHost> host;

  explicit ProgramScene(const char* device = "phone375") {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<OrbitrixAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed(device), false, 1});
  }
  ~ProgramScene() {
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
  }

  std::string play(const std::string& text) {
    std::string error;
    auto script = HostScript::parse(text, &error);
    if (!script) return "parse: " + error;
    if (!script->play(*host, &error)) return error;
    return "";
  }

  // The navigation controller on screen: More's own while a tab under More shows.
  Ref<UINavigationController> selectedNavigation() const {
    auto tabs = delegate->tabBarController();
    auto more = tabs->moreNavigationController();
    if (more && more->isViewLoaded() && more->view()->window()) return more;
    return cast<UINavigationController>(tabs->selectedViewController());
  }
  // The screen in front: under More a tab's own navigation controller may stand on the stack.
  Ref<UIViewController> top() const {
    Ref<UIViewController> front = selectedNavigation()->topViewController();
    while (auto nested = cast<UINavigationController>(front)) front = nested->topViewController();
    return front;
  }

  // The rows of the visible views whose kind is "image" or whose class is the one asked.
  size_t countVisible(const std::string& className) const {
    size_t n = 0;
    for (const auto& v : host->visibleViews()) n += v.className == className;
    return n;
  }
};

TEST(ReferenceScene, AReferenceEntryShowsItsPartsOneTapAtATime) {
  ProgramScene s;
  ASSERT_EQ(s.play("idle\n"
                   "tap-text Reference\n"
                   "expect-text Quadratic Formula\n"
                   "expect-text The laws of sines and cosines, and areas\n"
                   "tap-text Quadratic Formula\n"
                   "idle\n"
                   "expect-text Derivation\n"),
            "");
  auto entry = cast<FormulaViewController>(s.top());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->title(), "Quadratic Formula");
  EXPECT_EQ(s.countVisible("UIImageView"), 1u) << s.host->dumpViews();
  ASSERT_EQ(s.play("tap-text Derivation\nidle\n"), "");
  EXPECT_EQ(entry->nPartsCurrentlyDisplayed(), 2);
  EXPECT_FALSE(entry->expanderText());
  // Both pictures, at their own size: 290 points wide, centred on the 375-point screen.
  size_t pictures = 0;
  for (const auto& v : s.host->visibleViews()) {
    if (v.className != "UIImageView") continue;
    ++pictures;
    EXPECT_EQ(v.frame.size.width, 290);
    EXPECT_EQ(v.frame.origin.x, 42.5);
  }
  EXPECT_EQ(pictures, 2u) << s.host->dumpViews();

  // Back, and into a nested list.
  ASSERT_EQ(s.play("tap-text ‹ Reference\n"
                   "tap-text Trigonometric Identities\n"
                   "expect-text Half Angle Formulas\n"
                   "tap-text Half Angle Formulas\n"
                   "idle\n"),
            "");
  auto single = cast<FormulaViewController>(s.top());
  ASSERT_TRUE(single);
  EXPECT_EQ(single->partNames(), std::vector<std::string>{"Half Angle Formulas"});
  EXPECT_EQ(single->tableViewNumberOfRowsInSection(single->myTableView(), 0), 2) << "one part, no expander";
}

TEST(ReferenceScene, ATextPartIsCopiedWithADoubleTap) {
  ProgramScene s;
  ASSERT_EQ(s.play("idle\ntap-text Reference\ntap-text Order of Operations\nidle\n"), "");
  auto entry = cast<FormulaViewController>(s.top());
  ASSERT_TRUE(entry);
  auto label = cast<CopyPasteLabel>(entry->explanationDetails().at(0));
  ASSERT_TRUE(label);
  const CGRect frame = label->convertRectToView(label->bounds(), nullptr);
  UIPasteboard::generalPasteboard()->setString("");
  s.host->doubleTap(CGPointMake(CGRectGetMidX(frame), frame.origin.y + 30));
  ASSERT_EQ(s.play("expect-text Copy\ntap-text Copy\n"), "");
  EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), label->text());
  EXPECT_NE(label->text().find("Parentheses"), std::string::npos);
}

TEST(ReferenceScene, HelpPagesAreMeasuredAndTheirLinksOpenTheDocumentScreen) {
  ProgramScene s;
  ASSERT_EQ(s.play("idle\n"
                   "tap-text More\n"
                   "tap-text Help\n"
                   "idle\n"
                   "expect-text Function Catalogues\n"
                   "expect-text The func, cnst and trig keys\n"
                   "tap-text Using the Calculator\n"
                   "idle\n"
                   "tap-text Entering Expressions\n"
                   "idle\n"),
            "");
  auto entry = cast<FormulaViewController>(s.top());
  ASSERT_TRUE(entry);
  ASSERT_EQ(entry->explanationDetails().size(), 2u);
  auto first = cast<UIWebView>(entry->explanationDetails()[0]);
  auto second = cast<UIWebView>(entry->explanationDetails()[1]);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->pageText().find("Type an expression"), std::string::npos);
  // Each row is as high as its page, which is laid out at the screen's width.
  EXPECT_EQ(first->frame().size.width, 375);
  EXPECT_EQ(entry->explanationCellHeights()[0], first->sizeThatFits(CGSizeZero).height);
  EXPECT_GT(entry->explanationCellHeights()[1], 100);

  // The second page links to another page with "pushfile:".
  std::optional<UIWebView::Link> link;
  for (const auto& l : second->links()) {
    if (l.href.starts_with("pushfile:")) link = l;
  }
  ASSERT_TRUE(link) << second->links().size() << " links in " << second->pageText();
  // The second page ends below the screen: the table scrolls it up first.
  entry->myTableView()->scrollToRowAtIndexPathAtScrollPositionAnimated(NSIndexPath::indexPathForRowInSection(2, 0),
                                                                       UITableViewScrollPositionBottom, false);
  s.host->runUntilIdle();
  const CGRect onScreen = second->convertRectToView(link->frame, nullptr);
  s.host->tap(CGPointMake(CGRectGetMidX(onScreen), CGRectGetMidY(onScreen)));
  s.host->runUntilIdle();
  auto document = cast<QVLocalWebViewController>(s.top());
  ASSERT_TRUE(document) << s.top()->className();
  EXPECT_EQ(document->filename(), "Function Catalogues");
}

}  // namespace
