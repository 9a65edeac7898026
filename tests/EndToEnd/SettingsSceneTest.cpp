// The Settings tab driven as a user does, offscreen on phone375: More, then Settings; the angle mode
// picked from its list, the same-scale switch, a number typed into a field; the archive written on
// going to the background holds every change, and the next launch shows them.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {

CGFloat midY(const HostViewRecord& v) { return v.visibleFrame.origin.y + v.visibleFrame.size.height / 2; }
CGPoint centre(const HostViewRecord& v) {
  return CGPointMake(v.visibleFrame.origin.x + v.visibleFrame.size.width / 2, midY(v));
}

struct SettingsScene {
  std::shared_ptr<UIKitHostApplication> app;
  std::unique_ptr<OffscreenHost> host;

  // Launches the application with the archive of the documents folder.
  void launch() {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    // A launch that finds no archive reads old dataset names for the rest of its run; this test
    // runs two launches in one process.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
    app = std::make_shared<UIKitHostApplication>([] { return alloc<OrbitrixAppDelegate>(); });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, 2});
  }
  void quit() {
    host.reset();
    app.reset();
    UIApplication::sharedApplication()->resetForTesting();
  }
  bool tapText(const std::string& text) {
    std::string why;
    bool tapped = host->tapText(text, std::nullopt, &why);
    EXPECT_TRUE(tapped) << why;
    return tapped;
  }
  // Scrolls the table, a screen at a time, down and then back up, until a label shows the text
  // between the bars.
  std::optional<HostViewRecord> scrollTo(const std::string& text) {
    for (int step = 0; step < 36; ++step) {
      for (const auto& v : host->visibleViews()) {
        if (v.kind == "label" && v.text == text && v.visibleFrame.origin.y > 70 && midY(v) < 667 - 60) return v;
      }
      if (step < 12)
        host->drag(CGPointMake(187, 520), CGPointMake(187, 220));
      else
        host->drag(CGPointMake(187, 220), CGPointMake(187, 520));
    }
    ADD_FAILURE() << "no row shows \"" << text << "\"";
    return std::nullopt;
  }
  // The view of that kind on the same row as the label.
  std::optional<HostViewRecord> onRowOf(const HostViewRecord& label, const std::string& kind) {
    for (const auto& v : host->visibleViews()) {
      if (v.kind == kind && !v.text.empty() && v.text != label.text && std::abs(midY(v) - midY(label)) < 20) return v;
    }
    ADD_FAILURE() << "no " << kind << " beside \"" << label.text << "\"";
    return std::nullopt;
  }
  // The view of that kind on the row named so, scrolled into view.
  std::optional<HostViewRecord> control(const std::string& name, const std::string& kind) {
    auto label = scrollTo(name);
    return label ? onRowOf(*label, kind) : std::nullopt;
  }
  std::string kindTextBeside(const std::string& name, const std::string& kind) {
    auto v = control(name, kind);
    return v ? v->text : "";
  }
};

}  // namespace

TEST(EndToEnd, SettingsChangedOnTheSettingsTabReachTheArchiveAndTheNextLaunch) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  SettingsScene scene;
  scene.launch();
  ASSERT_TRUE(scene.tapText("More"));
  ASSERT_TRUE(scene.tapText("Settings"));
  EXPECT_TRUE(scene.host->expectText("Calculator"));  // the first section's header
  EXPECT_EQ(scene.kindTextBeside("Angles", "label"), "Radians");

  // Angles → Degrees: the list opens, the pick returns, and the polar rows are in degrees.
  ASSERT_TRUE(scene.tapText("Angles"));
  EXPECT_TRUE(scene.host->expectText("Radians"));
  ASSERT_TRUE(scene.tapText("Degrees"));
  EXPECT_TRUE(scene.host->expectText("Angles"));
  EXPECT_EQ(scene.kindTextBeside("Angles", "label"), "Degrees");
  EXPECT_TRUE(scene.scrollTo("Starting \u03b8 (degrees)"));
  EXPECT_FALSE(scene.host->expectText("Starting \u03b8 (radians)"));

  // Same scale X&Y: the switch turns on and "Max Y" gives way to its note.
  auto toggle = scene.control("Same scale X&Y", "switch");
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->text, "off");
  scene.host->tap(centre(*toggle));
  EXPECT_EQ(scene.kindTextBeside("Same scale X&Y", "switch"), "on");
  EXPECT_TRUE(scene.scrollTo("Max Y is set for same scale"));

  // 0 typed into "Number of Functions to Graph" is stored as 1.
  auto field = scene.control("Number of Functions to Graph", "field");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text, "9");
  scene.host->tap(centre(*field));
  scene.host->pressKey({HostKey::backspace, ""});
  scene.host->typeText("0");
  scene.host->pressKey({HostKey::enter, ""});
  EXPECT_EQ(scene.kindTextBeside("Number of Functions to Graph", "field"), "1");
  // Back to the More list and into Settings again: the tab keeps its screen.
  ASSERT_TRUE(scene.tapText("More"));
  ASSERT_TRUE(scene.tapText("Settings"));
  EXPECT_EQ(scene.kindTextBeside("Angles", "label"), "Degrees");

  // Going to the background writes the archive.
  scene.host->enterBackground();
  auto archive =
      alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(ScratchFolder::read(documents.file("Calculator archive")));
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->decodeInt32ForKey("Angle Mode"), 1);
  EXPECT_TRUE(archive->decodeBoolForKey("SameScaleXAndYKey"));
  EXPECT_EQ(archive->decodeIntForKey("nEquationsForFunctionGraphKey"), 1);
  EXPECT_TRUE(archive->decodeBoolForKey("settingsHaveBeenAccessedKey"));
  scene.quit();

  // The next launch shows what was chosen.
  scene.launch();
  ASSERT_TRUE(scene.tapText("More"));
  ASSERT_TRUE(scene.tapText("Settings"));
  EXPECT_EQ(scene.kindTextBeside("Angles", "label"), "Degrees");
  EXPECT_EQ(scene.kindTextBeside("Same scale X&Y", "switch"), "on");
  EXPECT_EQ(scene.kindTextBeside("Number of Functions to Graph", "field"), "1");
  scene.quit();
}

TEST(EndToEnd, TheSettingsRowsFollowTheDeviceOffscreen) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  struct Case {
    const char* device;
    std::vector<std::string> shown, absent;
    CGFloat outputModeHeight;
  };
  const Case cases[] = {
      {"phone320", {"Button click sound", "Portrait Layout", "Fonts"}, {"Portrait Display"}, 94},
      {"tablet", {"Button click sound", "Portrait Display"}, {"Portrait Layout", "Fonts"}, 50},
  };
  for (const auto& c : cases) {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    auto app = std::make_shared<UIKitHostApplication>([] { return alloc<OrbitrixAppDelegate>(); });
    OffscreenHost host(app, HostDeviceConfiguration{*HostDeviceModelNamed(c.device), false, 1});
    std::string why;
    if (host.expectText("More")) ASSERT_TRUE(host.tapText("More", std::nullopt, &why)) << why;
    ASSERT_TRUE(host.tapText("Settings", std::nullopt, &why)) << why;
    // The Output mode row's height: from its name, 2 points below its top, to the middle of the next
    // row's name, 25 points below that row's top.
    std::optional<HostViewRecord> outputMode, sigFigs;
    for (const auto& v : host.visibleViews()) {
      if (v.kind == "label" && v.text == "Output mode") outputMode = v;
      if (v.kind == "label" && v.text == "Sig figs") sigFigs = v;
    }
    ASSERT_TRUE(outputMode && sigFigs) << c.device;
    EXPECT_NEAR(midY(*sigFigs) - outputMode->visibleFrame.origin.y, c.outputModeHeight + 25 - 2, 1) << c.device;
    // Scroll to the keyboard rows.
    for (int step = 0; step < 3 && !host.expectText("Button click sound"); ++step)
      host.drag(CGPointMake(100, 400), CGPointMake(100, 150));
    for (const auto& name : c.shown) EXPECT_TRUE(host.expectText(name)) << c.device << " " << name;
    for (const auto& name : c.absent) EXPECT_FALSE(host.expectText(name)) << c.device << " " << name;
    host.terminate();
  }
  UIApplication::sharedApplication()->resetForTesting();
}
