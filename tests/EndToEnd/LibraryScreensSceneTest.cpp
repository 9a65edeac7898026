// The library's screens behind the More list, driven as a user does offscreen on phone375: the
// rating tab and its honest answer to "Go to store", the list of applications and an application's
// about screen with its more-information page, Settings → About, and the links tab's page.
#include <gtest/gtest.h>

#include <string>

#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSURL.h"
#include "Platform/UIKit/UITabBarController.h"
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
bool tap(OrbitrixAppScene& scene, const std::string& text) {
  std::string why;
  const bool tapped = scene.host->tapText(text, std::nullopt, &why);
  EXPECT_TRUE(tapped) << text << ": " << why;
  return tapped;
}

bool showsTextContaining(OrbitrixAppScene& scene, const std::string& part) {
  for (const auto& view : scene.host->visibleViews())
    if (view.text.find(part) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(EndToEnd, TheMoreListOpensTheRatingScreenWhichSaysThereIsNoStore) {
  OrbitrixAppScene scene;
  ASSERT_TRUE(tap(scene, "More"));
  for (const char* row : {"Rate/Review", "Quenlark apps", "If you like this app"}) EXPECT_TRUE(scene.shows(row)) << row;

  ASSERT_TRUE(tap(scene, "Rate/Review"));
  EXPECT_TRUE(scene.shows("Go to store"));
  EXPECT_TRUE(scene.shows("Never mind"));
  EXPECT_TRUE(showsTextContaining(scene, "If Orbitrix is useful to you"));
  // The answers are drawn on their green and red backgrounds.
  auto image = scene.host->snapshot();
  int answers = 0;
  for (const auto& view : scene.host->visibleViews()) {
    if (view.kind != "button" || (view.text != "Go to store" && view.text != "Never mind")) continue;
    ++answers;
    const CGRect f = view.visibleFrame;
    const CGPixel p =
        CGImageGetPixel(image, static_cast<size_t>(f.origin.x + 4), static_cast<size_t>(CGRectGetMidY(f)));
    if (view.text == "Go to store") {
      EXPECT_GT(p.g, p.r + 30) << view.text;
    } else {
      EXPECT_GT(p.r, p.g + 60) << view.text;
    }
  }
  EXPECT_EQ(answers, 2);
  ASSERT_TRUE(tap(scene, "Go to store"));
  EXPECT_TRUE(scene.shows("Cannot open link"));
  EXPECT_TRUE(scene.shows("There is no store page for this application."));
  ASSERT_TRUE(tap(scene, "OK"));
  EXPECT_FALSE(scene.shows("Cannot open link"));
  // The screen stays, still titled for rating.
  EXPECT_TRUE(scene.shows("Go to store"));
  EXPECT_TRUE(scene.shows("Rate/Review"));
}

TEST(EndToEnd, TheApplicationsListOpensAnAboutScreenAndItsMoreInformation) {
  OrbitrixAppScene scene;
  ASSERT_TRUE(tap(scene, "More"));
  ASSERT_TRUE(tap(scene, "Quenlark apps"));
  EXPECT_TRUE(scene.shows("By Quenlark"));
  ASSERT_TRUE(tap(scene, "Orbitrix"));
  EXPECT_TRUE(scene.shows("View in Store"));
  EXPECT_TRUE(scene.shows("No Thanks"));
  EXPECT_TRUE(showsTextContaining(scene, "Orbitrix is a scientific and graphing calculator"));
  ASSERT_TRUE(tap(scene, "More info"));
  EXPECT_TRUE(showsTextContaining(scene, "Everything it computes is worked out on this computer"));
}

TEST(EndToEnd, SettingsAboutNamesTheApplicationAndItsVersion) {
  OrbitrixAppScene scene;
  ASSERT_TRUE(tap(scene, "More"));
  ASSERT_TRUE(tap(scene, "Settings"));
  bool found = false;
  for (int step = 0; step < 30 && !(found = scene.shows("About")); ++step)
    scene.host->drag(CGPointMake(187, 520), CGPointMake(187, 220));
  ASSERT_TRUE(found);
  // The section header and the row share the text; the row is the one that opens the page.
  for (size_t index = 0; index < 2 && !scene.shows("You are using the Orbitrix, version 8.0, on an Linux phone running "
                                                   "iOS 9.0.  Some updates may skip version numbers as it is kept in "
                                                   "sync with other apps.");
       ++index) {
    std::string why;
    scene.host->tapText("About", index, &why);
  }
  EXPECT_TRUE(scene.shows(
      "You are using the Orbitrix, version 8.0, on an Linux phone running iOS 9.0.  Some updates may skip version "
      "numbers as it is kept in sync with other apps."));
}

TEST(EndToEnd, TheLinksTabShowsItsBundlePageWithTextAndPicture) {
  OrbitrixAppScene scene("phone375", 2);
  ASSERT_TRUE(tap(scene, "More"));
  ASSERT_TRUE(tap(scene, "If you like this app"));
  scene.host->runUntilIdle();
  auto links = cast<QVLocalWebViewController>(scene.delegate->tabBarController()->viewControllers()[10]);
  ASSERT_TRUE(links && links->webView());
  EXPECT_NE(links->webView()->pageText().find("the best thanks is to tell people who might like it too"),
            std::string::npos);
  // Every link of the page leads to a page of the bundle.
  const auto pageLinks = links->webView()->links();
  EXPECT_FALSE(pageLinks.empty());
  for (const auto& link : pageLinks) {
    auto url = NSURL::URLWithStringRelativeToURL(link.href, links->webView()->request()->URL());
    ASSERT_TRUE(url && url->isFileURL()) << link.href;
    EXPECT_TRUE(NSBundle::mainBundle()->containsFileAtPath(url->path())) << link.href;
  }

  // The icon's orange curve and the dark text are drawn between the bars.
  const std::string png = scene.documents.file("links.png");
  ASSERT_TRUE(scene.host->writeSnapshotPNG(png));
  auto image = scene.host->snapshot();
  size_t orange = 0, dark = 0;
  for (size_t y = 64 * 2; y < 300 * 2; ++y) {
    for (size_t x = 0; x < CGImageGetWidth(image); ++x) {
      const CGPixel p = CGImageGetPixel(image, x, y);
      if (p.r > 220 && p.g > 130 && p.g < 200 && p.b < 90) ++orange;
      if (p.r < 80 && p.g < 80 && p.b < 80) ++dark;
    }
  }
  EXPECT_GT(orange, 100u);
  EXPECT_GT(dark, 500u);
}
