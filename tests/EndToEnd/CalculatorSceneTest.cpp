// The program as a user meets it, run offscreen: the tabs, the calculator's keys, entry line and
// history, and what the next launch finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {
// Each test calls launch() itself, once or several times, and then drives the running program
// through the host. The launches of one test share the scratch folder, so a later launch finds
// what an earlier one stored, while each test starts with a folder of its own.
class CalculatorScene : public ::testing::Test {
 protected:
  ScratchFolder folder;
  // Members are built in declaration order, so the folder must stand before this line, which asks
  // it for a path. The host comes later and is therefore destroyed while the variable is still
  // set.
  ScopedEnvironment documents{"ORBITRIX_DOCUMENTS", folder.file("Documents")};
  std::unique_ptr<OffscreenHost> host;
  Ref<OrbitrixAppDelegate> delegate;

  void TearDown() override {
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
  }
  // Ends the running program before starting the next, as a user's quit and restart would. The
  // shared application and the model are replaced between the two, so the history a second launch
  // shows has to come from the documents folder and not from memory. The device must be a name
  // HostDeviceModelNamed knows, since its result is dereferenced at once.
  void launch(const std::string& device = "phone375") {
    if (host) host->terminate();
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    // The factory also keeps the delegate in the fixture, which lets a test reach the tab bar
    // controller. A further launch replaces it, so controllers have to be fetched again
    // afterwards.
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<OrbitrixAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed(device), false, 2});
  }
  // The texts of the visible views of a class, in dump order.
  std::vector<std::string> textsOf(const std::string& className) {
    std::vector<std::string> texts;
    for (const auto& v : host->visibleViews())
      if (v.className == className) texts.push_back(v.text);
    return texts;
  }
  // The first match in dump order, as a copy: its frame stays as it was at this moment, even if
  // later keys move the view.
  std::optional<HostViewRecord> viewOf(const std::string& className) {
    for (const auto& v : host->visibleViews())
      if (v.className == className) return v;
    return std::nullopt;
  }
  std::string entryLine() {
    auto texts = textsOf("HXInteractiveLabel");
    return texts.empty() ? "<none>" : texts.front();
  }
  // The history's lines, top to bottom: input, value, input, value...
  std::vector<std::string> historyLines() {
    std::vector<std::string> lines;
    bool inHistory = false;
    int depth = 0;
    // The dump lists a view before its subviews, so the table's subtree runs until a view at its
    // own depth or less. With the table at depth 6, views at 7 and deeper belong to it and the
    // next one at 6 ends it.
    for (const auto& v : host->visibleViews()) {
      if (v.className == "DisplayHistoryTableView")
        inHistory = true, depth = v.depth;
      else if (inHistory && v.depth <= depth)
        inHistory = false;
      if (inHistory && v.kind == "label" && !v.text.empty()) lines.push_back(v.text);
    }
    return lines;
  }
  std::vector<std::string> tabButtons() {
    std::vector<std::string> buttons;
    for (const auto& v : host->visibleViews())
      if (v.className == "UITabBarButton") buttons.push_back(v.text);
    return buttons;
  }
  void keys(const std::vector<std::string>& texts) {
    // A failed assertion leaves only this helper; the calling test goes on with its next line.
    for (const auto& t : texts) ASSERT_TRUE(host->pressKey({HostKey::parameter, t})) << t;
  }
  CGPixel pixel(const CGImageRef& shot, CGFloat x, CGFloat y) {
    // Callers give points, and the snapshot has two pixels to a point: (100, 40) reads pixel (200,
    // 80).
    return CGImageGetPixel(shot, static_cast<size_t>(x * 2), static_cast<size_t>(y * 2));
  }
};
}  // namespace

TEST_F(CalculatorScene, TheFirstLaunchShowsTheTabsAndTheCalculator) {
  struct Case {
    const char* device;
    std::vector<std::string> tabs;
  };
  for (const Case& c : {Case{"phone375", {"Calculator", "Equations", "Graph", "Reference", "More"}},
                        Case{"tablet",
                             {"Calculator", "Equations", "Graph", "Reference", "Table", "Triangle Solver",
                              "Polynomial Solvers", "More"}}}) {
    launch(c.device);
    EXPECT_EQ(tabButtons(), c.tabs) << c.device;
    // A black history, the grey entry strip, the keys below it.
    auto shot = host->snapshot();
    auto entry = viewOf("HXInteractiveLabel");
    auto keyboard = viewOf("KeyboardView");
    ASSERT_TRUE(entry && keyboard);
    // Half the entry line's top lies midway between the screen's top and the strip, inside the
    // history.
    CGPixel history = pixel(shot, 100, entry->frame.origin.y / 2);
    EXPECT_EQ(history.r + history.g + history.b, 0) << c.device;
    CGPixel strip = pixel(shot, 3, entry->frame.origin.y + 2);
    EXPECT_NEAR(strip.r, 51, 2) << c.device;
    EXPECT_NEAR(strip.g, 51, 2);
    EXPECT_GE(keyboard->frame.origin.y, CGRectGetMaxY(entry->frame)) << c.device;
    EXPECT_TRUE(host->expectText("clr"));
    // The More list holds the rest.
    ASSERT_TRUE(host->tapText("More"));
    for (const char* rest : {"Settings", "Rate/Review", "Quenlark apps", "If you like this app", "Help"})
      EXPECT_TRUE(host->expectText(rest)) << c.device << " " << rest;
  }
}

TEST_F(CalculatorScene, ANewUsersFirstSumStaysForTheNextLaunch) {
  launch();
  keys({"2", "+", "3"});
  EXPECT_EQ(entryLine(), "2+3");
  keys({"="});
  EXPECT_EQ(historyLines(), (std::vector<std::string>{"2+3", "5"}));
  EXPECT_EQ(entryLine(), "");
  launch();
  EXPECT_EQ(historyLines(), (std::vector<std::string>{"2+3", "5"})) << "before any input";
}

TEST_F(CalculatorScene, ThePreviousAnswerClearsAndTheEqualsKey) {
  launch();
  keys({"7", "=", "+", "4"});
  EXPECT_EQ(entryLine(), "ans+4");
  keys({"="});
  auto lines = historyLines();
  // Sorting leaves the order of the rows out of this check; as text, "11" comes before "7" and
  // digits before letters.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"11", "7", "7", "ans+4"}));
  // The equals key left the entry empty. A plus there gave "ans+" at once, whereas two minuses end
  // as "ans-" and not "ans--".
  keys({"-", "-"});
  EXPECT_EQ(entryLine(), "ans-") << "the second minus brings the answer";
  keys({"clr", "(", "2"});
  EXPECT_TRUE(host->expectText(")")) << "the equals key closes the parenthesis";
  keys({")"});
  EXPECT_EQ(entryLine(), "(2)");
  // Still the four lines of the two sums: closing the parenthesis evaluated nothing.
  EXPECT_EQ(historyLines().size(), 4u);
  // The count starts anew here, because other keys followed the earlier clear. Two presses leave
  // the history alone and the third empties it.
  keys({"clr", "clr"});
  EXPECT_EQ(historyLines().size(), 4u);
  keys({"clr"});
  EXPECT_TRUE(historyLines().empty()) << "the third clear in a row";
}

TEST_F(CalculatorScene, RowQuartersAndTouchesInTheEntryLine) {
  launch();
  // The 5 is typed after the sum, so the taps below must append to an entry already begun. Input
  // and value are both 12; the parentheses show which of them was typed.
  keys({"1", "2", "=", "5"});
  auto row = viewOf("DisplayHistoryCell");
  ASSERT_TRUE(row);
  CGFloat y = CGRectGetMidY(row->frame);
  host->tap(CGPointMake(row->frame.size.width * 0.1, y));
  EXPECT_EQ(entryLine(), "512") << "the left quarter types the row's input";
  host->tap(CGPointMake(row->frame.size.width * 0.9, y));
  EXPECT_EQ(entryLine(), "512(12)") << "the right quarter its value";
  host->tap(CGPointMake(row->frame.size.width * 0.5, y));
  EXPECT_EQ(entryLine(), "512(12)") << "the middle does nothing";
  // A tap at the start of the entry moves the cursor there: the next key types in front.
  keys({"clr", "1", "2", "3"});
  auto entry = viewOf("HXInteractiveLabel");
  ASSERT_TRUE(entry);
  CGFloat textRight = CGRectGetMaxX(entry->frame) - 1;
  // Five points from the left edge is well clear of the short text, which stands at the right.
  host->tap(CGPointMake(entry->frame.origin.x + 5, CGRectGetMidY(entry->frame)));
  keys({"9"});
  EXPECT_EQ(entryLine(), "9123") << "left of the text is its start";
  // A long press shows the loupe; the release removes it.
  host->press(CGPointMake(textRight - 10, CGRectGetMidY(entry->frame)));
  // The finger has to stay down for a while before the loupe appears, so time must pass between
  // press and release.
  host->runFor(0.4);
  EXPECT_TRUE(viewOf("HXMagnifyingGlassView"));
  host->release(CGPointMake(textRight - 10, CGRectGetMidY(entry->frame)));
  EXPECT_FALSE(viewOf("HXMagnifyingGlassView"));
}

TEST_F(CalculatorScene, TheConverterOpensFromTheUnitsKeyAndAgainAtTheNextLaunch) {
  launch();
  keys({"units"});
  EXPECT_TRUE(host->expectText("Units: not built yet"));
  launch();
  EXPECT_TRUE(host->expectText("Units: not built yet")) << "open when the program stopped";
  auto calculator = cast<UINavigationController>(delegate->tabBarController()->viewControllers().front());
  auto back = calculator->navigationBar()->backButton();
  // The button's centre is converted from its own coordinates to the window's, which is where the
  // host taps.
  host->tap(
      back->convertPointToView(CGPointMake(back->bounds().size.width / 2, back->bounds().size.height / 2), nullptr));
  EXPECT_TRUE(host->expectText("clr"));
  // A third launch shows that closing the converter is remembered just as opening it was.
  launch();
  EXPECT_TRUE(host->expectText("clr")) << "closed, it stays closed";
  EXPECT_FALSE(host->expectText("Units: not built yet"));
}

TEST_F(CalculatorScene, AnArchiveOfTheGuessingGameOrdersTheTabs) {
  // The archive has to be in place before the first launch, under the folder the environment
  // variable names, because the tabs are checked with no key pressed.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(NSString::stringWithString("8.0"), "versionStringOnPreviousLoadKey");
  archiver->encodeInt32ForKey(5, "Graph Mode");
  archiver->finishEncoding();
  std::filesystem::create_directories(folder.file("Documents"));
  ASSERT_TRUE(NSAtomicFile::writeBytes(folder.file("Documents/Calculator archive"), archiver->archiveBytes()));
  struct Case {
    const char* device;
    std::vector<std::string> tabs;
  };
  // On the phone Mystery and Table stand where a first launch has Equations and Reference; on the
  // tablet only Equations gives way. The tablet runs second, in the folder the phone's launch has
  // already used.
  for (const Case& c : {Case{"phone375", {"Calculator", "Mystery", "Graph", "Table", "More"}},
                        Case{"tablet",
                             {"Calculator", "Mystery", "Graph", "Reference", "Table", "Triangle Solver",
                              "Polynomial Solvers", "More"}}}) {
    launch(c.device);
    EXPECT_EQ(tabButtons(), c.tabs) << c.device;
  }
}
