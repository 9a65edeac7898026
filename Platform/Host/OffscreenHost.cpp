/*
 * Runs an application with no window, turning taps, drags, keys and lifecycle changes into calls
 * on it. Most actions send their events and then run the main run loop until it is idle, so the
 * caller finds the results settled. The device, the pixel buffer and the pointer belong together
 * and are replaced together on rotation. Searches by text or identifier work on a fresh list of
 * visible views and end in an ordinary tap at a point.
 */
#include "Platform/Host/OffscreenHost.h"

#include <cmath>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/Host/HostViewDump.h"

OffscreenHost::OffscreenHost(std::shared_ptr<HostApplication> application, const HostDeviceConfiguration& device)
    : application_(application ? std::move(application) : std::make_shared<BlankHostApplication>()), device_(device) {
  // If the requested size cannot be had, a phone375 at scale 1 takes its place. The chosen device
  // is published before launch, so that the application already finds the right screen when it
  // starts.
  buffer_ = HostScreenBuffer::create(device_);
  if (!buffer_) {
    device_ = HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, 1};
    buffer_ = HostScreenBuffer::create(device_);
  }
  HostSetCurrentDevice(device_);
  pointer_ = std::make_unique<HostPointer>(*application_, device_.screenSize());
  application_->launch();
  application_->handleLifecycleEvent(HostLifecycleEvent::didBecomeActive);
  runUntilIdle();
}

// Harmless after an explicit terminate, since the event is delivered once.
OffscreenHost::~OffscreenHost() { terminate(); }

double OffscreenHost::now() const { return RunLoopClock::currentTime(); }

bool OffscreenHost::runUntilIdle(double realTimeLimit) { return NSRunLoop::mainRunLoop()->runUntilIdle(realTimeLimit); }
void OffscreenHost::runFor(double seconds) { NSRunLoop::mainRunLoop()->runForTimeInterval(seconds); }

void OffscreenHost::tap(CGPoint point) {
  // The loop does not run between press and release, so no timer can fire while the finger is
  // down, unlike a separate press and release.
  pointer_->press(point, false, now());
  pointer_->release(point, now());
  runUntilIdle();
}

void OffscreenHost::press(CGPoint point) {
  pointer_->press(point, false, now());
  runUntilIdle();
}

void OffscreenHost::moveTo(CGPoint point) {
  pointer_->move(point, now());
  runUntilIdle();
}

void OffscreenHost::release(CGPoint point) {
  pointer_->release(point, now());
  runUntilIdle();
}

void OffscreenHost::drag(CGPoint from, CGPoint to, int steps) {
  // At least one step, as the loop divides by it. From x 0 to 80 in 8 steps the moves land on 10,
  // 20 and so on to 80.
  steps = std::max(1, steps);
  press(from);
  for (int i = 1; i <= steps; ++i) {
    CGFloat t = static_cast<CGFloat>(i) / steps;
    moveTo(CGPointMake(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
  }
  release(to);
}

void OffscreenHost::pinch(CGFloat fromDistance, CGFloat toDistance, int steps, CGFloat degrees) {
  steps = std::max(1, steps);
  CGSize s = device_.screenSize();
  // The screen's y grows downwards, so a counter-clockwise turn raises the pointer's finger.
  const CGFloat radians = degrees * M_PI / 180, dx = std::cos(radians), dy = -std::sin(radians);
  auto at = [&](CGFloat distance) {
    // Half the distance from the centre, because the pointer mirrors the other finger: 100 points
    // apart on a screen 320 wide puts them at x 210 and 110.
    return CGPointMake(s.width / 2 + dx * distance / 2, s.height / 2 + dy * distance / 2);
  };
  pointer_->press(at(fromDistance), true, now());
  runUntilIdle();
  for (int i = 1; i <= steps; ++i) {
    pointer_->move(at(fromDistance + (toDistance - fromDistance) * i / steps), now());
    runUntilIdle();
  }
  pointer_->release(at(toDistance), now());
  runUntilIdle();
}

void OffscreenHost::doubleTap(CGPoint point) {
  // One time serves all four events, so the gap between the taps is 0 however slowly the host
  // runs, and the second press counts up.
  double t = now();
  pointer_->press(point, false, t);
  pointer_->release(point, t);
  pointer_->press(point, false, t);
  pointer_->release(point, t);
  runUntilIdle();
}

bool OffscreenHost::pressKey(const HostKeyPress& key) {
  bool taken = application_->handleKeyPress(key);
  runUntilIdle();
  return taken;
}

bool OffscreenHost::shake() {
  bool heard = application_->handleShake();
  runUntilIdle();
  return heard;
}

void OffscreenHost::typeText(const std::string& text) {
  // One press per character, as a keyboard sends them.
  std::u16string units = NSStringUTF16::toUTF16(text);
  for (size_t i = 0; i < units.size(); ++i) {
    // A character outside the basic plane is two UTF-16 units and must go as one press: U+1F600 is
    // D83D DE00, so n is 2 and the index skips the second unit.
    size_t n = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
    pressKey({HostKey::text, NSStringUTF16::fromUTF16(units.substr(i, n))});
    i += n - 1;
  }
}

void OffscreenHost::sendLifecycleEvent(HostLifecycleEvent event) {
  if (terminated_) return;
  if (event == HostLifecycleEvent::willTerminate) {
    // An open touch is cancelled before the application hears that it is ending. The flag is set
    // before the event is sent, so a nested call cannot send it twice.
    pointer_->cancel(now());
    terminated_ = true;
  }
  application_->handleLifecycleEvent(event);
  runUntilIdle();
}

void OffscreenHost::enterBackground() {
  // Cancelled first, so the application gets the end of the touch while it is still active.
  pointer_->cancel(now());
  sendLifecycleEvent(HostLifecycleEvent::willResignActive);
  sendLifecycleEvent(HostLifecycleEvent::didEnterBackground);
}

void OffscreenHost::becomeActive() {
  sendLifecycleEvent(HostLifecycleEvent::willEnterForeground);
  sendLifecycleEvent(HostLifecycleEvent::didBecomeActive);
}

bool OffscreenHost::rotate(bool landscape) {
  if (terminated_ || landscape == device_.landscape) return false;
  // The pointer may be replaced below, and a touch left open in the old one could no longer be
  // ended.
  pointer_->cancel(now());
  bool turned = application_->handleRotation(landscape, [&] {
    HostDeviceConfiguration turnedDevice = device_;
    turnedDevice.landscape = landscape;
    // Made before anything is changed: if it fails, the old device, buffer and pointer stay and
    // still agree with one another.
    auto buffer = HostScreenBuffer::create(turnedDevice);
    if (!buffer) return;
    device_ = turnedDevice;
    buffer_ = std::move(buffer);
    HostSetCurrentDevice(device_);
    // A new pointer is needed because it keeps the screen size for mirroring.
    pointer_ = std::make_unique<HostPointer>(*application_, device_.screenSize());
  });
  runUntilIdle();
  return turned;
}

std::vector<HostViewRecord> OffscreenHost::visibleViews() { return application_->visibleViews(); }

std::string OffscreenHost::dumpViews() { return HostViewDump::format(visibleViews()); }

std::optional<HostViewRecord> OffscreenHost::viewShowingText(const std::string& text, std::optional<size_t> index,
                                                             std::string* why) {
  auto views = visibleViews();
  auto found = HostViewDump::viewsShowingText(views, text);
  if (found.empty()) {
    if (why) *why = "no view shows \"" + text + "\"";
    return std::nullopt;
  }
  // The index counts from 0, so index 2 with two matches fails with "only 2 views show".
  if (index && *index >= found.size()) {
    if (why)
      *why = (found.size() == 1 ? std::string("only 1 view shows")
                                : "only " + std::to_string(found.size()) + " views show") +
             " \"" + text + "\"";
    return std::nullopt;
  }
  // Views are listed back to front, so the last match is the front-most.
  return views[index ? found[*index] : found.back()];
}

bool OffscreenHost::tapText(const std::string& text, std::optional<size_t> index, std::string* why) {
  auto view = viewShowingText(text, index, why);
  if (!view) return false;
  tap(HostViewDump::tapPoint(*view));
  return true;
}

bool OffscreenHost::holdText(const std::string& text, double seconds, std::string* why) {
  auto view = viewShowingText(text, std::nullopt, why);
  if (!view) return false;
  // The point is fixed before the press, so the release comes at the same place even if the view
  // moves meanwhile.
  CGPoint p = HostViewDump::tapPoint(*view);
  press(p);
  runFor(seconds);
  release(p);
  return true;
}

bool OffscreenHost::expectText(const std::string& text, std::string* why) {
  return viewShowingText(text, std::nullopt, why).has_value();
}

bool OffscreenHost::tapIdentifier(const std::string& identifier, std::string* why) {
  // The front-most, as for texts.
  auto views = visibleViews();
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    if (it->identifier != identifier) continue;
    tap(HostViewDump::tapPoint(*it));
    return true;
  }
  if (why) *why = "no view has the identifier \"" + identifier + "\"";
  return false;
}

bool OffscreenHost::openScreen(const std::string& className, std::string* why) {
  bool opened = application_->openScreen(className, why);
  // Run whether or not the screen opened, so that work already queued is done before the answer.
  runUntilIdle();
  return opened;
}

bool OffscreenHost::pick(long wheel, const std::string& text, std::string* why) {
  bool picked = application_->pickRow(wheel, text, why);
  runUntilIdle();
  return picked;
}

bool OffscreenHost::pickDate(long year, long month, long day, std::string* why) {
  bool picked = application_->pickDate(year, month, day, why);
  runUntilIdle();
  return picked;
}

void OffscreenHost::terminate() { sendLifecycleEvent(HostLifecycleEvent::willTerminate); }

bool OffscreenHost::drawPending() { return !CGRectIsNull(buffer_->render(*application_)); }

CGImageRef OffscreenHost::snapshot() {
  // Draws pending changes first; otherwise the picture would show the previous frame.
  buffer_->render(*application_);
  return buffer_->snapshot();
}

bool OffscreenHost::writeSnapshotPNG(const std::string& path) {
  auto png = CGImagePNGData(snapshot());
  // Without PNG data nothing is written and the answer is false.
  return png && NSAtomicFile::writeBytes(path, *png);
}
