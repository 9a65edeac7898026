// The calculator keyboard's costs: making and placing all its keys (done on every appearance,
// rotation and key definition), phone and wide tablet, with a budget of 1 ms each; and one key
// press through the window to a redrawn frame on phone375 at scale 2, against the 8 ms frame
// target of screen_redraw.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/calculator/keyboard/KeyboardView.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// The keyboard's container, as the calculator view is.
class BenchKeyboardContainer : public UIView, public KeyboardContainerProtocol {
  NS_CLASS(BenchKeyboardContainer, UIView)
 public:
  // Weak, so the container does not keep the controller alive. Scene's own screen member does
  // that, and keyboardController() returns null once the controller is gone.
  Weak<ViewControllerWithKeyboard> controller;
  int32_t entering() const override { return 0; }
  std::shared_ptr<KeyboardDelegate> keyboardController() const override { return controller.lock(); }
  Ref<ExpressionList> target() const override { return nullptr; }
};

// A screen whose display is the entry line above the keyboard.
class BenchKeyboardScreen : public ViewControllerWithKeyboard {
  NS_CLASS(BenchKeyboardScreen, ViewControllerWithKeyboard)
 public:
  Ref<ExpressionWithTokenArray> entry = alloc<ExpressionWithTokenArray>()->init();
  Ref<UILabel> entryLabel;
  Ref<KeyboardView> keyboard;
  std::shared_ptr<QVInputProtocol> editingObject() override { return entry; }
  void updateDisplay() override {
    // Both views are attached late in Scene's constructor, after screen->init(), so an update that
    // comes before then has to find them null and pass.
    if (entryLabel) entryLabel->setText(entry->toInputDisplayString());
    if (keyboard) keyboard->updateKeyTitles();
  }
};

// Builds the whole screen once, outside the timed loops. The order matters: device, then model,
// then views, since the window takes its bounds from the screen and the keyboard frame comes from
// the model's geometry.
struct Scene {
  Ref<BenchKeyboardScreen> screen = alloc<BenchKeyboardScreen>();
  Ref<UIWindow> window;
  Ref<BenchKeyboardContainer> container = alloc<BenchKeyboardContainer>();

  explicit Scene(const char* device) {
    UIScreen::configureForDevice(device, false, 2);
    Model::installFreshModelForTesting();
    screen->init();
    CGRect bounds = UIScreen::mainScreen()->bounds();
    window = alloc<UIWindow>()->initWithFrame(bounds);
    container->initWithFrame(CGRectMake(0, 20, bounds.size.width, bounds.size.height - 20));
    container->setBackgroundColor(UIColor::blackColor());
    // Set before the KeyboardView is made with this container as its parent; until then
    // keyboardController() returns null.
    container->controller = screen;
    window->addSubview(container);
    CGRect frame = CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(Model::m()->keyboardGeometry(),
                                                                                    container->bounds().size);
    screen->keyboard = alloc<KeyboardView>()->initWithParentFrame(container, frame);
    // The label's top is 24 points above the keyboard and it is 20 high, which leaves a gap of 4:
    // with the keyboard at y = 300 it spans 276 to 296.
    screen->entryLabel = alloc<UILabel>()->initWithFrame(CGRectMake(10, frame.origin.y - 24, frame.size.width, 20));
    screen->entryLabel->setTextColor(UIColor::whiteColor());
    container->addSubview(screen->entryLabel);
    window->makeKeyAndVisible();
    window->layoutPass();
  }
  // The application object is shared and outlives the scene, so it is reset before another
  // benchmark builds its window. The members still exist while this body runs.
  ~Scene() { UIApplication::sharedApplication()->resetForTesting(); }

  // Linear search; the first match wins and an absent key gives null, so callers must ask for a
  // key that the current layout has.
  Ref<CalculatorButton> key(char16_t identifier) const {
    for (const auto& k : screen->keyboard->buttonArray())
      if (k->buttonIdentifier() == identifier) return k;
    return nullptr;
  }
};

void makeAndPlaceKeys(benchmark::State& state, const char* device) {
  Scene scene(device);
  for (auto _ : state) {
    scene.screen->keyboard->createButtons();
    scene.screen->keyboard->layoutButtons();
    benchmark::DoNotOptimize(scene.screen->keyboard->buttonArray().data());
  }
  state.counters["keys"] = static_cast<double>(scene.screen->keyboard->buttonArray().size());
}

void BM_MakeAndPlacePhoneKeys(benchmark::State& state) { makeAndPlaceKeys(state, "phone375"); }
BENCHMARK(BM_MakeAndPlacePhoneKeys)->Unit(benchmark::kMicrosecond);

void BM_MakeAndPlaceWideTabletKeys(benchmark::State& state) { makeAndPlaceKeys(state, "tablet"); }
BENCHMARK(BM_MakeAndPlaceWideTabletKeys)->Unit(benchmark::kMicrosecond);

// Presses "7" and "del" in turn, each through the window's touches, then draws what changed, as
// the host does for a frame.
void BM_KeyPressToRedrawnFrame(benchmark::State& state) {
  Scene scene("phone375");
  const CGFloat scale = 2;
  CGSize size = scene.window->bounds().size;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width * scale),
                                                        static_cast<int>(size.height * scale));
  // Layout comes first so that whatever it marks dirty is drawn in the same frame. A null dirty
  // area means nothing changed, and the frame ends without drawing.
  auto draw = [&] {
    scene.window->layoutPass();
    CGRect area = scene.window->takeDirtyRect();
    if (CGRectIsNull(area)) return;
    cairo_t* cr = cairo_create(surface);
    auto context = CGContextCreateWithCairo(cr);
    // Views draw in points and the surface is in pixels, so 375 points of width cover 750 pixels.
    CGContextScaleCTM(context, scale, scale);
    scene.window->renderRectInContext(context, area);
    // The context was made around cr, so it is let go before cr is destroyed.
    context.reset();
    cairo_destroy(cr);
  };
  // The first full paint happens here, untimed, so that the loop measures only what a key press
  // changes.
  draw();
  const Ref<CalculatorButton> keys[] = {scene.key(u'7'), scene.key(u'⬅')};
  long finger = 1;
  double time = 0;
  NSInteger longest = 0;
  for (auto _ : state) {
    // Odd fingers take the delete key and even ones "7". Finger 1 therefore deletes on an empty
    // entry, finger 2 types, and finger 3 deletes again, so the entry does not grow over the run.
    auto key = keys[finger % 2];
    CGPoint centre =
        key->convertPointToView(CGPointMake(key->bounds().size.width / 2, key->bounds().size.height / 2), nullptr);
    scene.window->touchBegan(finger, centre, time);
    scene.window->touchEnded(finger, centre, time + 0.05);
    draw();
    cairo_surface_flush(surface);
    benchmark::ClobberMemory();
    // The maximum is kept because the final count depends on whether the run stopped after a "7"
    // or after a deletion.
    longest = std::max(longest, scene.screen->entry->count());
    ++finger;
    time += 1;
  }
  // 1 when the presses reached the keys: "7" typed, then deleted.
  state.counters["longestEntry"] = static_cast<double>(longest);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_KeyPressToRedrawnFrame)->Unit(benchmark::kMillisecond);
}  // namespace

NS_REGISTER_CLASS(BenchKeyboardContainer);
NS_REGISTER_PROPERTY(
    BenchKeyboardContainer, controller, "@",
    [](BenchKeyboardContainer& c) -> Ref<NSObject> { return c.controller.lock(); }, nullptr);
