// The calculator keyboard driven end to end offscreen: keys pressed by their parameter text
// through the window, on a small screen standing in for the calculator screen (an entry line, the
// history's values and the keyboard).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/Host/HostScript.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLayoutOnFrameChangeView.h"

namespace {
// The calculator view's stand-in: the history's values at the top, the entry line above the
// keyboard, the keyboard along the bottom.
class StandInCalculatorView : public UIView, public KeyboardContainerProtocol {
  NS_CLASS(StandInCalculatorView, UIView)
 public:
  // Weak because the screen holds this view through calculatorView; a strong reference back would
  // keep both alive for good.
  Weak<ViewControllerWithKeyboard> controller;
  Ref<UILabel> entryLabel;
  Ref<UIView> historyView;
  Ref<KeyboardView> keyboard;

  int32_t entering() const override { return 0; }
  // Gives null once the screen is gone, since the weak reference can no longer be locked.
  std::shared_ptr<KeyboardDelegate> keyboardController() const override { return controller.lock(); }
  Ref<ExpressionList> target() const override { return nullptr; }

  // Worked out afresh from the model's geometry and the current bounds, so build and
  // layoutSubviews place the keyboard by the same rule and a resize needs no stored frame.
  CGRect keyboardFrame() const {
    return CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(Model::m()->keyboardGeometry(),
                                                                            bounds().size);
  }
  // Needs the view's own frame set first: the keyboard is created with a frame taken from bounds.
  // The two other views start at zero size and get their place in layoutSubviews.
  void build() {
    setBackgroundColor(UIColor::blackColor());
    historyView = alloc<UIView>()->initWithFrame(CGRectZero);
    historyView->setAccessibilityIdentifier("history");
    addSubview(historyView);
    entryLabel = alloc<UILabel>()->initWithFrame(CGRectZero);
    entryLabel->setAccessibilityIdentifier("entry");
    entryLabel->setTextColor(UIColor::whiteColor());
    entryLabel->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.2, 1));
    entryLabel->setTextAlignment(NSTextAlignmentRight);
    addSubview(entryLabel);
    keyboard = alloc<KeyboardView>()->initWithParentFrame(self<UIView>(), keyboardFrame());
  }
  // Everything hangs on the keyboard's top edge. With that edge at y = 300, the entry line covers
  // 276 to 296, which leaves a gap of 4 points, and the history fills 0 to 276.
  void layoutSubviews() override {
    CGRect k = keyboardFrame();
    keyboard->setFrame(k);
    entryLabel->setFrame(CGRectMake(10, k.origin.y - 24, bounds().size.width - 20, 20));
    historyView->setFrame(CGRectMake(0, 0, bounds().size.width, k.origin.y - 24));
  }
  void showHistory(const Ref<ExpressionList>& history) {
    // Walks a copy of the subview list, because removeFromSuperview changes the list being read.
    for (const auto& row : std::vector<Ref<UIView>>(historyView->subviews())) row->removeFromSuperview();
    for (NSInteger i = 0; i < history->nExpressions(); ++i) {
      auto expression = history->expressionAtIndex(i);
      // A missing expression or a missing value becomes an empty row rather than none, so the
      // number of rows always equals nExpressions.
      auto value = expression ? expression->expressionValueWithInfoDictionary(nullptr) : nullptr;
      // Rows are 26 high and start every 30 points: row 0 at y = 10, row 1 at y = 40.
      auto row = alloc<UILabel>()->initWithFrame(CGRectMake(10, 10 + 30 * i, bounds().size.width - 20, 26));
      row->setText(value ? value->displayStringValue() : "");
      row->setTextColor(UIColor::whiteColor());
      row->setTextAlignment(NSTextAlignmentRight);
      historyView->addSubview(row);
    }
  }
};

// The calculator screen's stand-in: "=" appends the entry to the model's history, the third
// clear empties it.
class StandInCalculatorScreen : public ViewControllerWithKeyboard {
  NS_CLASS(StandInCalculatorScreen, ViewControllerWithKeyboard)
 public:
  Ref<ExpressionWithTokenArray> entry = alloc<ExpressionWithTokenArray>()->init();
  Ref<StandInCalculatorView> calculatorView;

  // Hands out the same object that updateDisplay reads and equalsButtonPressed stores, so edits
  // made through it show up in the entry line.
  std::shared_ptr<QVInputProtocol> editingObject() override { return entry; }
  void viewDidLoad() override {
    calculatorView = alloc<StandInCalculatorView>();
    CGRect b = UIScreen::mainScreen()->bounds();
    // The view starts 20 points down and is 20 shorter, so its bottom edge still meets the
    // screen's. The frame has to be set before build, which measures bounds.
    calculatorView->initWithFrame(CGRectMake(0, 20, b.size.width, b.size.height - 20));
    calculatorView->controller = self<ViewControllerWithKeyboard>();
    calculatorView->build();
    view()->addSubview(calculatorView);
    layoutOnFrameChangeView()->setContentView(calculatorView);
    view()->setBackgroundColor(UIColor::blackColor());
  }
  void equalsButtonPressed() override {
    // An empty entry adds no history row. Otherwise the tokens go to the history before
    // clearCurrent empties the entry.
    if (entry->count() == 0) return;
    Model::m()->history()->addExpressionTokenArray(entry->tokenArray());
    clearCurrent();
  }
  void clearAll() override {
    Model::m()->history()->reset();
    // Starts the count of clears again, so emptying the history once more takes a full new run of
    // presses.
    setNClears(0);
  }
  void updateDisplay() override {
    // There is nothing to show until viewDidLoad has made the view.
    if (!calculatorView) return;
    calculatorView->entryLabel->setText(entry->toInputDisplayString());
    calculatorView->showHistory(Model::m()->history());
    calculatorView->keyboard->updateKeyTitles();
  }
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) override {
    calculatorView->keyboard->createButtons();
  }
};

class StandInAppDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(StandInAppDelegate, NSObject)
 public:
  Ref<UIWindow> window_;
  Ref<StandInCalculatorScreen> screen;
  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) override {
    window_ = alloc<UIWindow>()->init();
    screen = alloc<StandInCalculatorScreen>();
    screen->init();
    window_->setRootViewController(screen);
    window_->makeKeyAndVisible();
    return true;
  }
  Ref<UIWindow> window() const override { return window_; }
};

// The stand-in application offscreen for one test.
struct KeyboardScene {
  // Declared first, so the manual clock is in place before the host is built and is the last
  // member destroyed.
  ScopedManualRunLoopClock clock;
  Ref<StandInAppDelegate> delegate;
  std::unique_ptr<OffscreenHost> host;
  // The application and the model are reset before the host is made, so nothing from an earlier
  // test leaks in. The factory stores the delegate through this, so the scene must stay where it
  // was constructed. The device name has to be a known one, as the lookup is dereferenced
  // unchecked.
  explicit KeyboardScene(const char* device = "phone375", CGFloat scale = 1) {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<StandInAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed(device), false, scale});
  }
  ~KeyboardScene() {
    // The host goes first, while the application and model it was running on are still in place.
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
  }
  // Returns an empty string on success, "parse: " and the reason when the script can't be read, or
  // else the error of the step that failed. Tests compare against the exact text.
  std::string play(const std::string& text) {
    std::string error;
    auto script = HostScript::parse(text, &error);
    if (!script) return "parse: " + error;
    if (!script->play(*host, &error)) return error;
    return "";
  }
  // Reads the label and not the tokens, so it tells what the last updateDisplay put on screen.
  std::string entry() const { return delegate->screen->calculatorView->entryLabel->text(); }
  std::vector<std::string> history() const {
    std::vector<std::string> rows;
    for (const auto& v : delegate->screen->calculatorView->historyView->subviews())
      rows.push_back(cast<UILabel>(v)->text());
    return rows;
  }
};

// A checksum of the snapshot's pixels, to notice any change of the drawn keyboard.
uint64_t pixelChecksum(const CGImageRef& image) {
  cairo_surface_t* s = image->surface();
  // Cairo requires a flush before the pixel memory is read directly.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  uint64_t hash = 1469598103934665603ull;
  for (size_t y = 0; y < image->height(); ++y) {
    // Covers four bytes per pixel and steps by stride, leaving out any padding at the end of a
    // row. The multiplication wraps modulo 2^64, and the result depends on byte order, so moved
    // pixels change it too.
    for (size_t x = 0; x < image->width() * 4; ++x) {
      hash ^= data[y * stride + x];
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

// Writes the snapshot beside the build for a look when it changed.
std::string keepSnapshot(const CGImageRef& image, const std::string& name) {
  std::string path = std::string(ORBITRIX_BINARY_DIR) + "/" + name + ".png";
  auto png = CGImagePNGData(image);
  if (png) NSAtomicFile::writeBytes(path, *png);
  return path;
}
}  // namespace

NS_REGISTER_CLASS(StandInCalculatorView);
NS_REGISTER_PROPERTY(
    StandInCalculatorView, controller, "@",
    [](StandInCalculatorView& v) -> Ref<NSObject> { return v.controller.lock(); }, nullptr);

TEST(KeyboardScene, KeysPressedByTheirTextsCalculate) {
  KeyboardScene scene;
  EXPECT_EQ(scene.play("press-key 2\n"
                       "press-key +\n"
                       "press-key 3\n"
                       "expect-text 2+3\n"
                       "press-key =\n"
                       "expect-text 5\n"),
            "");
  EXPECT_EQ(scene.history(), std::vector<std::string>{"5"});
  EXPECT_EQ(scene.entry(), "");
  // One key, three titles in turn: e, then E in its place, then e again.
  EXPECT_EQ(scene.play("press-key e\npress-key E\npress-key e"), "");
  // The second press replaced the e with E and the third added a new e; without the replacement
  // the entry would read eEe.
  EXPECT_EQ(scene.entry(), "Ee");
  // Two clears leave the 5 in the history; the third reaches clearAll.
  EXPECT_EQ(scene.play("press-key clr\npress-key clr\nexpect-text 5\npress-key clr\n"), "");
  EXPECT_TRUE(scene.history().empty());
  // After a clear the key is back at e, so asking for E fails on the script's second line.
  EXPECT_EQ(scene.play("press-key clr\npress-key E"), "line 2: no key with parameter text \"E\"");
}

TEST(KeyboardScene, TheEqualsKeyClosesParenthesesAndALongPressTypesOnce) {
  KeyboardScene scene;
  EXPECT_EQ(scene.play("expect-text =)\n"
                       "press-key (\n"
                       "expect-text )\n"
                       "press-key 4\n"
                       "press-key )\n"
                       "expect-text =\n"
                       "press-key clr\n"
                       "hold-text 7 1.5\n"),
            "");
  EXPECT_EQ(scene.entry(), "7");
  EXPECT_EQ(scene.play("press-key \"\"\npress-key ←\npress-key del\n"), "");
  EXPECT_EQ(scene.entry(), "sqrt(") << "the root went in after the 7, the cursor went back over it, del took the 7";
  auto dump = scene.host->dumpViews();
  // Fields in the dump are separated by tabs; including them in the search matches whole fields
  // only.
  EXPECT_NE(dump.find("\tCalculatorButton\t"), std::string::npos);
  EXPECT_NE(dump.find("\tkey\te E\t#FFFFFFFF\t-"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\timage\tHXImages.bundle/squareRootKeyForeground\t"), std::string::npos) << dump;
}

TEST(KeyboardScene, PhoneAndTabletKeyboardsDrawAsReviewed) {
  struct Case {
    const char* device;
    uint64_t checksum;
  };
  // These sums hold for scale 2 and the keys pressed below; changing either calls for new ones.
  const Case cases[] = {{"phone375", 5216496638778752769ull}, {"tablet", 11702218984736888511ull}};
  for (const auto& c : cases) {
    // A fresh scene for each device, destroyed at the end of the pass, so the second starts with
    // an empty history.
    KeyboardScene scene(c.device, 2);
    ASSERT_EQ(scene.play("press-key 1\npress-key +\npress-key 2\npress-key =\npress-key (\n"), "");
    auto shot = scene.host->snapshot();
    ASSERT_TRUE(shot);
    const uint64_t sum = pixelChecksum(shot);
    // The streamed message is evaluated only when the comparison fails, so a passing run writes no
    // picture.
    EXPECT_EQ(sum, c.checksum) << c.device << ": the drawing changed; look at "
                               << keepSnapshot(shot, std::string("keyboard-") + c.device) << " and keep its checksum "
                               << sum << " once it is right";
  }
}
