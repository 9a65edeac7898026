/*
 * Runs an application without a window and checks the input, lifecycle calls and drawing that
 * reach it. Creating the host launches and activates the application; direct calls or a played
 * script then feed it touches, text and keys, which a recording application logs as strings.
 * Scripts are parsed completely before they are played, so syntax errors are separate from
 * failures during play. Both kinds of error name the line at fault. Comparing whole logs checks
 * the order of events and also that nothing extra was sent.
 */
#include "Platform/Host/OffscreenHost.h"

#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/Host/HostScript.h"
#include "tests/Platform/Host/RecordingApplication.h"
#include "tests/support/ScratchFolder.h"

namespace {
// An upright 320 by 568 screen; the scale sets how many pixels a point takes along each axis.
HostDeviceConfiguration phone(CGFloat scale = 2) { return {*HostDeviceModelNamed("phone320"), false, scale}; }
}  // namespace

TEST(OffscreenHost, LaunchesDeliversInputAndTerminatesOnce) {
  ScopedManualRunLoopClock clock;
  auto app = std::make_shared<RecordingApplication>();
  {
    // The host lives in an inner scope, so its destructor has run before the log is compared. A
    // second willTerminate from there would show up.
    OffscreenHost host(app, phone());
    EXPECT_EQ(HostCurrentDevice().model.name, "phone320");
    host.tap({10, 20});
    // The text arrives one character at a time, and a character of several UTF-8 bytes stays
    // whole.
    host.typeText("7√");
    host.pressKey({HostKey::enter, {}});
    // One host call stands for two lifecycle steps: the application resigns active before it
    // enters the background. Coming back likewise announces the foreground before activation.
    host.enterBackground();
    host.becomeActive();
    host.terminate();
    // The tap itself is still delivered, as the last two log entries show; what has ended are the
    // lifecycle calls.
    host.tap({1, 1});  // after terminating, the application hears no more lifecycle
  }
  const std::vector<std::string> expected{
      "launch",          "didBecomeActive", "began #1(10,20)x1", "ended #1(10,20)x1",  "text 7",
      "text √",          "key 1",           "willResignActive",  "didEnterBackground", "willEnterForeground",
      "didBecomeActive", "willTerminate",   "began #3(1,1)x1",   "ended #3(1,1)x1"};
  EXPECT_EQ(app->log, expected);
}

TEST(OffscreenHost, SnapshotsTheScreenAtItsScale) {
  auto app = std::make_shared<RecordingApplication>();
  OffscreenHost host(app, phone(2));
  auto first = host.snapshot();
  ASSERT_TRUE(first);
  // 320 points at scale 2 make 640 pixels, and 568 make 1136.
  EXPECT_EQ(CGImageGetWidth(first), 640u);
  EXPECT_EQ(CGImageGetHeight(first), 1136u);
  EXPECT_EQ(CGImageGetPixel(first, 600, 1000), (CGPixel{0, 128, 255, 255}));
  EXPECT_EQ(app->renders, 1);
  host.snapshot();
  EXPECT_EQ(app->renders, 1) << "nothing changed, nothing drawn";
  // The host draws again when the application reports itself dirty. Without this flag the changed
  // red would not reach the next snapshot.
  app->dirty = true;
  app->red = 1;
  host.snapshot();
  EXPECT_EQ(app->renders, 2);

  ScratchFolder folder;
  ASSERT_TRUE(host.writeSnapshotPNG(folder.file("screen.png")));
  auto back = CGImageCreateWithPNGData(*NSAtomicFile::readBytes(folder.file("screen.png"), 1 << 24));
  ASSERT_TRUE(back);
  // The last pixel of the last row, which shows that the full image survived the PNG round trip.
  // Red went from 0 to 255 through the change above.
  EXPECT_EQ(CGImageGetPixel(back, 639, 1135), (CGPixel{255, 128, 255, 255}));
  // A missing folder makes writing fail with a result; it is not created on the way.
  EXPECT_FALSE(host.writeSnapshotPNG(folder.file("no/such/folder/screen.png")));
}

TEST(HostScript, PlaysEventsInOrder) {
  ScopedManualRunLoopClock clock;
  std::string error;
  // A # after the numbers of a drag starts a comment, but after type it belongs to the text, so
  // "1+2 # stays" is typed to its end, spaces included. Blank lines and comment lines do nothing.
  auto script = HostScript::parse(
      "# a comment\n"
      "tap 10 20\n"
      "\n"
      "drag 0 0 30 0 3   # three moves\n"
      "pinch 100 50 1\n"
      "type 1+2 # stays\n"
      "key backspace\n"
      "press-key sin(\n"
      "shake\n"
      "wait 1.5\n"
      "idle\n",
      &error);
  ASSERT_TRUE(script) << error;
  auto app = std::make_shared<RecordingApplication>();
  OffscreenHost host(app, phone(1));
  double start = RunLoopClock::currentTime();
  ASSERT_TRUE(script->play(host, &error)) << error;
  // Measured on the run loop's clock. The bound is a minimum, as the other commands may let time
  // pass too.
  EXPECT_GE(RunLoopClock::currentTime() - start, 1.5);
  // The drag goes 30 points in 3 moves, so it advances by 10. The pinch is centred on (160,284):
  // fingers 100 apart start at 160 + 50 = 210 and 160 - 50 = 110, and at 50 apart they end at 185
  // and 135. The wait and idle commands leave no entry.
  const std::vector<std::string> expected{
      "launch",
      "didBecomeActive",
      "began #1(10,20)x1",
      "ended #1(10,20)x1",
      "began #3(0,0)x1",
      "moved #3(10,0)x1",
      "moved #3(20,0)x1",
      "moved #3(30,0)x1",
      "ended #3(30,0)x1",
      "began #5(210,284)x1 #6(110,284)x1",
      "moved #5(185,284)x1 #6(135,284)x1",
      "ended #5(185,284)x1 #6(135,284)x1",
      "text 1",
      "text +",
      "text 2",
      "text  ",
      "text #",
      "text  ",
      "text s",
      "text t",
      "text a",
      "text y",
      "text s",
      "key 2",
      "key 10 sin(",
      "shake",
  };
  EXPECT_EQ(app->log, expected);
}

TEST(HostScript, RefusesBadLinesNamingThem) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"tap 1", "line 1: tap takes 2 numbers"},
      {"\ntap 1 x", "line 2: \"x\" is not a number"},
      {"drag 0 0 1 1 0", "line 1: steps are a whole number from 1 to 1000"},
      {"wait 100000", "line 1: wait takes 0 to 600 seconds"},
      {"key f1", "line 1: key needs one of"},
      {"jump 1 2", "line 1: unknown command \"jump\""},
      {"snapshot", "line 1: snapshot needs a file name"},
      {"type", "line 1: type needs a text"},
      {"tap inf 0", "\"inf\" is not a number"},
  };
  for (const auto& k : cases) {
    std::string error;
    EXPECT_FALSE(HostScript::parse(k.text, &error)) << k.text;
    EXPECT_NE(error.find(k.says), std::string::npos) << error;
  }
  std::string error;
  // Parsing accepts the path without trying it; the failure appears when the snapshot is played.
  // The tap after it must then not run.
  auto unwritable = HostScript::parse("snapshot /no/such/folder/x.png\ntap 1 1", &error);
  ASSERT_TRUE(unwritable);
  auto app = std::make_shared<RecordingApplication>();
  OffscreenHost host(app, phone(1));
  EXPECT_FALSE(unwritable->play(host, &error));
  EXPECT_EQ(error, "line 1: the snapshot could not be written to /no/such/folder/x.png");
  EXPECT_EQ(app->touches.size(), 0u) << "playing stops at the failure";
}

TEST(HostScript, ReadsQuotedTextsViewNumbersAndPinchAngles) {
  std::string error;
  // A text is either quoted, with backslash escapes, or runs on unquoted. Quotes allow a view
  // number after the text; without them tap-text takes the rest of the line, even what looks like
  // a comment.
  auto script = HostScript::parse(
      "tap-text \"Row \\\"2\\\"\" 3\n"
      "tap-text Row 2 # all of it\n"
      "hold-text \"7\" 1.5\n"
      "hold-text seven and a half 0\n"
      "press-key \"\"\n"
      "expect-text a\\b\n"
      "rotate landscape # turn\n"
      "dump-views -\n"
      "pinch 100 50 1 90\n"
      "double-tap 30 40\n",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands;
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].text, "Row \"2\"");
  EXPECT_EQ(c[0].index, std::optional<size_t>(3));
  EXPECT_EQ(c[1].text, "Row 2 # all of it");
  // No number given is kept apart from view number 0.
  EXPECT_FALSE(c[1].index);
  EXPECT_EQ(c[2].text, "7");
  EXPECT_EQ(c[2].numbers, std::vector<double>{1.5});
  // For hold-text the duration is the last word, so an unquoted text may itself contain spaces.
  EXPECT_EQ(c[3].text, "seven and a half");
  EXPECT_EQ(c[4].text, "");
  // Outside quotes a backslash is an ordinary character.
  EXPECT_EQ(c[5].text, "a\\b");
  EXPECT_EQ(c[6].text, "landscape");

  // Played on an application that has no views: the pinch runs upright, the double tap counts to two.
  auto app = std::make_shared<RecordingApplication>();
  OffscreenHost host(app, phone(1));
  HostScript moves;
  // Skips the first eight commands and keeps the pinch and the double tap, which need no view to
  // aim at.
  moves.commands.assign(c.begin() + 8, c.end());
  ASSERT_TRUE(moves.play(host, &error)) << error;
  // At 90 degrees the spread lies along y: 100 apart about 284 gives 234 and 334, then 50 apart
  // gives 259 and 309. The second press of the double tap carries x2 and a new identifier.
  const std::vector<std::string> expected{
      "launch",
      "didBecomeActive",
      "began #1(160,234)x1 #2(160,334)x1",
      "moved #1(160,259)x1 #2(160,309)x1",
      "ended #1(160,259)x1 #2(160,309)x1",
      "began #3(30,40)x1",
      "ended #3(30,40)x1",
      "began #5(30,40)x2",
      "ended #5(30,40)x2",
  };
  EXPECT_EQ(app->log, expected);
  HostScript finding;
  finding.commands.assign(c.begin(), c.begin() + 1);
  EXPECT_FALSE(finding.play(host, &error));
  // The command keeps its line number when copied into another script. The message shows the text
  // as parsed, with its inner quotes unescaped.
  EXPECT_EQ(error, "line 1: no view shows \"Row \"2\"\"");
}

TEST(HostScript, RefusesMalformedTextCommands) {
  // With three numbers, the third of a pinch is its step count, which is why 0.5 draws the message
  // about whole steps. Dates need two-digit months and days and nothing after them. View and wheel
  // numbers start at 0, so -1 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {"tap-text", "line 1: tap-text needs a text"},
      {"tap-text \"open", "line 1: the text has no closing quote"},
      {"tap-text \"a\" first", "line 1: tap-text takes a view number from 0 after the text"},
      {"tap-text \"a\" -1", "line 1: tap-text takes a view number from 0 after the text"},
      {"expect-text \"a\" 2", "line 1: nothing may follow the quoted text"},
      {"hold-text 7", "line 1: hold-text needs a text and 0 to 600 seconds"},
      {"hold-text 7 forever", "line 1: hold-text needs a text and 0 to 600 seconds"},
      {"rotate sideways", "line 1: rotate needs portrait or landscape"},
      {"dump-views", "line 1: dump-views needs a file name"},
      {"open-screen", "line 1: open-screen needs a class name"},
      {"pinch 1 2 0.5", "line 1: steps are a whole number from 1 to 1000"},
      {"pinch 1 2 3 4 5", "line 1: pinch takes 2 to 4 numbers"},
      {"double-tap 1", "line 1: double-tap takes 2 numbers"},
      {"idle now", "line 1: \"now\" is not a number"},
      {"key enter twice", "line 1: key takes no more than that"},
      {"pick Metre", "line 1: pick needs a wheel number from 0 and a text"},
      {"pick -1 Metre", "line 1: pick needs a wheel number from 0 and a text"},
      {"pick 1", "line 1: pick needs a wheel number from 0 and a text"},
      {"pick-date 2021-3-1", "line 1: pick-date needs a date as YYYY-MM-DD"},
      {"pick-date 2021-03-01x", "line 1: pick-date needs a date as YYYY-MM-DD"},
      {"pick-date", "line 1: pick-date needs a date as YYYY-MM-DD"},
  };
  for (const auto& [text, says] : cases) {
    std::string error;
    EXPECT_FALSE(HostScript::parse(text, &error)) << text;
    // The whole message must match here, unlike the earlier table, where a part is enough.
    EXPECT_EQ(error, says) << text;
  }
}
