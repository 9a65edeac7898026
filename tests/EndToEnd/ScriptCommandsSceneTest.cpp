// The script commands that read and drive the screen, played on a small tab and navigation scene.
#include <gtest/gtest.h>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Host/HostScript.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIKeyInput.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableViewController.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "tests/EndToEnd/TabNavigationScene.h"

namespace {
// What the scene's controls heard, for the checks.
std::vector<std::string>& heard() {
  // Made on first use and shared by the rotation callbacks, the gadget actions and the tests, none
  // of which need a pointer to the scene. It outlives each test, so the Scene constructor empties
  // it.
  static std::vector<std::string> log;
  return log;
}

// The rows, telling of the rotation callbacks with the width their view has then.
class ScriptRowsController : public TabSceneRowsController {
  NS_CLASS(ScriptRowsController, TabSceneRowsController)
 public:
  // Logs the width before the turn, while the view still has its old bounds: 375 on the way from
  // portrait to landscape. The orientation is written as its enum number, portrait being 1.
  void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation to, double) override {
    heard().push_back("will rotate to " + std::to_string(to) + " in " +
                      std::to_string(int(view()->bounds().size.width)));
  }
  // By now the view has its new bounds, so the same turn logs 667 here. The pair of widths shows
  // that the resize happens between the two callbacks.
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override {
    heard().push_back("did rotate from " + std::to_string(from) + " in " +
                      std::to_string(int(view()->bounds().size.width)));
  }
};

// A view that takes typing.
class TypingView : public UIView, public UIKeyInput {
  NS_CLASS(TypingView, UIView)
 public:
  std::string typed;
  // A plain UIView refuses first responder status, and without that status the typing commands
  // would not reach this view.
  bool canBecomeFirstResponder() const override { return true; }
  bool hasText() const override { return !typed.empty(); }
  void insertText(const std::string& text) override { typed += text; }
  void deleteBackward() override {
    // Calling pop_back on an empty string is undefined, so a backspace with nothing typed does
    // nothing.
    if (!typed.empty()) typed.pop_back();
  }
};

// The screen open-screen makes by name: controls for the gesture commands, and views that are not
// visible for one reason each.
class ScriptGadgetsScreen : public UIViewController {
  NS_CLASS(ScriptGadgetsScreen, UIViewController)
 public:
  // Null until viewDidLoad has run; the tests read it after open-screen has shown the screen.
  Ref<TypingView> typing;
  // The title set here is what the navigation bar shows, and the dump test looks for it as a
  // label.
  Ref<UIViewController> initByName() override {
    if (!init()) return nullptr;
    setTitle("Gadgets");
    return self<UIViewController>();
  }
  void viewDidLoad() override {
    auto v = view();
    v->setBackgroundColor(UIColor::whiteColor());
    // The target handed to every recogniser and control below. The closures ignore it and write
    // straight to the log.
    auto me = self<NSObject>();

    auto hold = UIButton::buttonWithType(UIButtonTypeSystem);
    hold->setTitleForState("Hold me", UIControlStateNormal);
    hold->setFrame(CGRectMake(20, 80, 120, 40));
    auto press = alloc<UILongPressGestureRecognizer>();
    press->initWithTargetAction(me, [](const Ref<UIGestureRecognizer>& r) {
      // A long press goes on to report further states until the finger lifts, so only the first is
      // logged, giving one entry for each hold.
      if (r->state() == UIGestureRecognizerStateBegan) heard().push_back("long press");
    });
    // The tests hold for 0.7 and 0.1 seconds, one on each side of this limit. The button's own
    // action below tells which of the two won the touch.
    press->setMinimumPressDuration(0.5);
    hold->addGestureRecognizer(press);
    hold->addTargetActionForControlEvents(
        me, [](const Ref<UIControl>&, UIEvent*) { heard().push_back("hold me up"); }, UIControlEventTouchUpInside);
    v->addSubview(hold);

    // Covers x 200 to 300 and y 80 to 180, so the test's double tap at 250, 130 lands in the
    // middle.
    auto twice = alloc<UIView>()->initWithFrame(CGRectMake(200, 80, 100, 100));
    auto doubleTap = alloc<UITapGestureRecognizer>();
    doubleTap->initWithTargetAction(me, [](const Ref<UIGestureRecognizer>& r) {
      if (r->state() == UIGestureRecognizerStateEnded) heard().push_back("double tap");
    });
    doubleTap->setNumberOfTapsRequired(2);
    twice->addGestureRecognizer(doubleTap);
    v->addSubview(twice);

    auto go = UIButton::buttonWithType(UIButtonTypeSystem);
    go->setTitleForState("Go", UIControlStateNormal);
    // The name tap-id looks for, and the last field of this button's line in the dump.
    go->setAccessibilityIdentifier("go-button");
    go->setFrame(CGRectMake(20, 140, 80, 40));
    go->addTargetActionForControlEvents(
        me, [](const Ref<UIControl>&, UIEvent*) { heard().push_back("go"); }, UIControlEventTouchUpInside);
    v->addSubview(go);

    // Two buttons with the same title, side by side at x 200 and 260. The second is added later
    // and so lies in front, which makes it the one tapped when the script gives no number.
    for (int i = 0; i < 2; ++i) {
      auto twin = UIButton::buttonWithType(UIButtonTypeSystem);
      twin->setTitleForState("Twin", UIControlStateNormal);
      twin->setFrame(CGRectMake(200 + 60 * i, 200, 50, 40));
      // The index is captured by value, because the loop variable is gone when the button is
      // tapped.
      twin->addTargetActionForControlEvents(
          me, [i](const Ref<UIControl>&, UIEvent*) { heard().push_back("twin " + std::to_string(i)); },
          UIControlEventTouchUpInside);
      v->addSubview(twin);
    }

    // The title "sin" and the parameter text "sin(" differ on purpose: press-key matches the
    // parameter text, while the dump shows the title. The parent goes to the initialiser, so no
    // addSubview call follows.
    auto key = alloc<QVParamTextButton>()->initWithParentParamText(v, "sin(");
    key->setTitleForState("sin", UIControlStateNormal);
    key->setFrame(CGRectMake(120, 140, 60, 40));
    key->addTargetActionForControlEvents(
        me, [](const Ref<UIControl>&, UIEvent*) { heard().push_back("key sin("); }, UIControlEventTouchUpInside);

    // Returns the label so that a caller can hide it or make it transparent after it has been
    // added.
    auto label = [&](const std::string& text, CGRect frame, const Ref<UIView>& parent) {
      auto l = alloc<UILabel>()->initWithFrame(frame);
      l->setText(text);
      parent->addSubview(l);
      return l;
    };
    // The tab and line break check that the dump escapes them, which keeps each view on one line.
    // The x of 20.4567 checks rounding to two decimals, printed as 20.46, while 200.5 stays as it
    // is.
    label("Tab\there\nand on", CGRectMake(20.4567, 200, 200.5, 20), v);
    label("Hidden", CGRectMake(20, 230, 100, 20), v)->setHidden(true);
    label("Transparent", CGRectMake(20, 260, 100, 20), v)->setAlpha(0);
    // Starts at x 1000, far beyond the right edge of a 375-point screen.
    label("Far", CGRectMake(1000, 260, 100, 20), v);
    // The clipping view is 50 points wide. "Clipped" starts at x 60 inside it and so is cut off
    // entirely, while "Half" starts at 25 and shows its first 25 points.
    auto clip = alloc<UIView>()->initWithFrame(CGRectMake(20, 300, 50, 50));
    clip->setClipsToBounds(true);
    v->addSubview(clip);
    label("Clipped", CGRectMake(60, 0, 80, 20), clip);
    label("Half", CGRectMake(25, 0, 80, 20), clip);

    typing = alloc<TypingView>();
    typing->initWithFrame(CGRectMake(20, 360, 100, 30));
    v->addSubview(typing);
  }
};

// Runs the scene offscreen for one test.
struct Scene {
  // Filled in by the launch closure below, so it is null until the host has started the
  // application.
  Ref<TabNavigationSceneDelegate> delegate;
  std::unique_ptr<OffscreenHost> host;
  explicit Scene(const char* device = "phone375") {
    // The application object is shared by the whole process, so what an earlier test left in it
    // has to go before a new host starts.
    UIApplication::sharedApplication()->resetForTesting();
    heard().clear();
    // The closure keeps a pointer to this scene, so the scene must stay where it was constructed.
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<TabNavigationSceneDelegate>();
      // Has to be set before the delegate is returned, because the launch that follows builds its
      // root screen with it.
      delegate->makeRoot = [] {
        auto rows = alloc<ScriptRowsController>();
        return rows->init();
      };
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed(device), false, 1});
  }
  ~Scene() {
    // The host goes first, while the shared application it runs on is still intact.
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
  }
  // Plays the script; answers the error, empty when it ran through.
  std::string play(const std::string& text) {
    // The whole text is parsed before any line is played, so a line that cannot be parsed means
    // nothing happens at all. A failure while playing leaves the effects of the earlier lines in
    // place.
    std::string error;
    auto script = HostScript::parse(text, &error);
    if (!script) return "parse: " + error;
    if (!script->play(*host, &error)) return error;
    return "";
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    // Only text ended by a line break becomes a line; anything after the last one is dropped.
    std::string dump = host->dumpViews(), line;
    for (char c : dump) {
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return out;
  }
  bool hasLine(const std::string& line) {
    auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  // Searches the dump as one string. The tests put tabs around a word to match a whole field, so
  // that "Far" cannot be found inside a longer text.
  bool mentions(const std::string& text) { return host->dumpViews().find(text) != std::string::npos; }
};
}  // namespace

// Makes the class known by name at run time, which is how open-screen finds it from the text of a
// script.
NS_REGISTER_CLASS(ScriptGadgetsScreen);

TEST(ScriptCommands, DumpViewsListsWhatIsVisibleInTheAgreedForm) {
  Scene scene;
  auto lines = scene.lines();
  ASSERT_FALSE(lines.empty());
  // The fields are separated by tabs: a number that is 0 for the window, class, frame, kind, text,
  // colour and identifier. A missing value is written as "-", but a missing text is left empty.
  EXPECT_EQ(lines.front(), "0\tUIWindow\t0 0 375 667\t-\t\t-\t-");
  // The navigation bar's title, the rows with their accessories, and the tabs.
  EXPECT_TRUE(scene.mentions("\tlabel\tRow 0\t#000000FF\t-")) << scene.host->dumpViews();
  EXPECT_TRUE(scene.mentions("\tUITableViewCellAccessory\t"));
  EXPECT_TRUE(scene.mentions("\taccessory\tcheckmark\t-\t-"));
  EXPECT_TRUE(scene.mentions("\taccessory\tdisclosure\t-\t-"));
  EXPECT_TRUE(scene.mentions("\tUITabBarButton\t"));
  EXPECT_TRUE(scene.mentions("\tbutton\tOther\t"));
  // Rows below the tab bar's top are still on the screen; rows scrolled past the table's end are not.
  EXPECT_TRUE(scene.mentions("\tRow 13\t"));
  EXPECT_FALSE(scene.mentions("\tRow 20\t"));

  ASSERT_EQ(scene.play("open-screen ScriptGadgetsScreen"), "");
  EXPECT_TRUE(scene.mentions("\tlabel\tGadgets\t"));
  EXPECT_TRUE(scene.mentions("\tUILabel\t20.46 200 200.5 20\tlabel\tTab\\there\\nand on\t#000000FF\t-"))
      << scene.host->dumpViews();
  EXPECT_TRUE(scene.mentions("\tUIButton\t20 140 80 40\tbutton\tGo\t#007AFFFF\tgo-button"));
  EXPECT_TRUE(scene.mentions("\tQVParamTextButton\t120 140 60 40\tkey\tsin\t#FFFFFFFF\t-"));
  EXPECT_TRUE(scene.mentions("\tHalf\t")) << "a view partly inside its clipping ancestor is visible";
  for (const char* unseen : {"Hidden", "Transparent", "Far", "Clipped"})
    EXPECT_FALSE(scene.mentions(std::string("\t") + unseen + "\t")) << unseen;

  // A button's title label belongs to the button: one view shows "Go".
  auto views = scene.host->visibleViews();
  // Counts over the raw list of views, where the button and its inner label both carry the text.
  // The text commands count them as one view, so asking for number 1, the second, fails below.
  size_t labels = 0;
  for (const auto& v : views) labels += v.text == "Go";
  EXPECT_EQ(labels, 2u) << "the button and its title label are both listed";
  EXPECT_EQ(scene.play("tap-text \"Go\" 1"), "line 1: only 1 view shows \"Go\"");
}

TEST(ScriptCommands, TextCommandsFindViewsByWhatTheyShow) {
  Scene scene;
  auto& nav = scene.delegate->nav_;
  EXPECT_EQ(scene.play("tap-text Row 2\n"
                       "expect-text Row 2\n"),
            "");
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  EXPECT_EQ(nav->topViewController()->title(), "Row 2");
  // The navigation bar's back button is found by its text like any other view, and tapping it pops
  // the pushed screen.
  EXPECT_EQ(scene.play("tap-text ‹ Table"), "");
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  // Of two views with one text, the front-most is tapped unless a number picks one.
  ASSERT_EQ(scene.play("open-screen ScriptGadgetsScreen\n"
                       "tap-text Twin\n"
                       "tap-text \"Twin\" 0\n"
                       "tap-text \"Twin\" 1\n"),
            "");
  // In order: no number picks the front-most button, 0 the one added first and 1 the one added
  // second.
  const std::vector<std::string> twins{"twin 1", "twin 0", "twin 1"};
  EXPECT_EQ(heard(), twins);
  // Line numbers in the errors start again at 1 with each text that is played.
  EXPECT_EQ(scene.play("tap-text \"Twin\" 2"), "line 1: only 2 views show \"Twin\"");
  EXPECT_EQ(scene.play("tap-text ‹ Table"), "");
  // Without quotes the rest of the line is the text, "#" included, so nothing matches although
  // "Row 1" is on screen.
  EXPECT_EQ(scene.play("tap-text Row 1 # not a comment in a text"),
            "line 1: no view shows \"Row 1 # not a comment in a text\"");
  EXPECT_EQ(scene.play("tap 1 1\nexpect-text Row 29"), "line 2: no view shows \"Row 29\"");
  EXPECT_EQ(scene.play("tap-text Other\nexpect-text Row 0"), "line 2: no view shows \"Row 0\"");
  // The script stopped at its second line, yet the tab chosen by the first stays selected.
  EXPECT_EQ(scene.delegate->tabs_->selectedIndex(), 1u);
}

TEST(ScriptCommands, GestureAndKeyCommandsReachTheControls) {
  Scene scene;
  ASSERT_EQ(scene.play("open-screen ScriptGadgetsScreen"), "");
  auto screen = cast<ScriptGadgetsScreen>(scene.delegate->nav_->topViewController());
  ASSERT_TRUE(screen);
  // The type and key commands go to the first responder, so the typing view has to take that role
  // before the script runs.
  ASSERT_TRUE(screen->typing->becomeFirstResponder());
  EXPECT_EQ(scene.play("hold-text Hold me 0.7\n"
                       "double-tap 250 130\n"
                       "tap-id go-button\n"
                       "press-key sin(\n"
                       "type ab\n"
                       "key backspace\n"
                       "type c\n"),
            "");
  // The long press takes the touch from the button, as recognisers do unless told otherwise.
  const std::vector<std::string> expected{"long press", "double tap", "go", "key sin("};
  EXPECT_EQ(heard(), expected);
  // "ab" loses its "b" to the backspace and then gains "c". Typing is kept in the view and adds
  // nothing to the log compared above.
  EXPECT_EQ(screen->typing->typed, "ac");

  EXPECT_EQ(scene.play("hold-text Hold me 0.1"), "");
  EXPECT_EQ(heard().back(), "hold me up") << "too short for the long press";
  EXPECT_EQ(scene.play("press-key cos("), "line 1: no key with parameter text \"cos(\"");
  EXPECT_EQ(scene.play("tap-id nothing"), "line 1: no view has the identifier \"nothing\"");
  EXPECT_EQ(scene.play("open-screen NoSuchScreen"), "line 1: no screen class \"NoSuchScreen\"");
  // The name of a class that is not a screen gets the same answer as an unknown name.
  EXPECT_EQ(scene.play("open-screen NSObject"), "line 1: no screen class \"NSObject\"");
}

TEST(ScriptCommands, RotateTurnsTheScreenWithTheRotationCallbacks) {
  Scene scene;
  EXPECT_EQ(scene.play("rotate landscape"), "");
  EXPECT_EQ(scene.lines().front(), "0\tUIWindow\t0 0 667 375\t-\t\t-\t-");
  EXPECT_EQ(scene.host->screenSize().width, 667);
  EXPECT_EQ(UIApplication::sharedApplication()->statusBarOrientation(), UIInterfaceOrientationLandscapeRight);
  // The first of these lines asks for the orientation the screen already has and calls nobody
  // back, which is why the log below holds two pairs of entries for three rotate commands.
  EXPECT_EQ(scene.play("rotate landscape\nrotate portrait"), "");
  EXPECT_EQ(scene.lines().front(), "0\tUIWindow\t0 0 375 667\t-\t\t-\t-");
  const std::vector<std::string> expected{"will rotate to 4 in 375", "did rotate from 1 in 667",
                                          "will rotate to 1 in 667", "did rotate from 4 in 375"};
  EXPECT_EQ(heard(), expected);
  // Taken after the turn back to portrait: at scale 1 the picture is as many pixels wide as the
  // screen has points.
  auto snapshot = scene.host->snapshot();
  EXPECT_EQ(CGImageGetWidth(snapshot), 375u);
}
