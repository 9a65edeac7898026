#include "Platform/Host/OffscreenHost.h"

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSStringUTF16.h"

OffscreenHost::OffscreenHost(std::shared_ptr<HostApplication> application, const HostDeviceConfiguration& device)
    : application_(application ? std::move(application) : std::make_shared<BlankHostApplication>()), device_(device) {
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

OffscreenHost::~OffscreenHost() { terminate(); }

double OffscreenHost::now() const { return RunLoopClock::currentTime(); }

bool OffscreenHost::runUntilIdle(double realTimeLimit) { return NSRunLoop::mainRunLoop()->runUntilIdle(realTimeLimit); }
void OffscreenHost::runFor(double seconds) { NSRunLoop::mainRunLoop()->runForTimeInterval(seconds); }

void OffscreenHost::tap(CGPoint point) {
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
  steps = std::max(1, steps);
  press(from);
  for (int i = 1; i <= steps; ++i) {
    CGFloat t = static_cast<CGFloat>(i) / steps;
    moveTo(CGPointMake(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
  }
  release(to);
}

void OffscreenHost::pinch(CGFloat fromDistance, CGFloat toDistance, int steps) {
  steps = std::max(1, steps);
  CGSize s = device_.screenSize();
  auto at = [&](CGFloat distance) { return CGPointMake(s.width / 2 + distance / 2, s.height / 2); };
  pointer_->press(at(fromDistance), true, now());
  runUntilIdle();
  for (int i = 1; i <= steps; ++i) {
    pointer_->move(at(fromDistance + (toDistance - fromDistance) * i / steps), now());
    runUntilIdle();
  }
  pointer_->release(at(toDistance), now());
  runUntilIdle();
}

void OffscreenHost::pressKey(const HostKeyPress& key) {
  application_->handleKeyPress(key);
  runUntilIdle();
}

void OffscreenHost::typeText(const std::string& text) {
  // One press per character, as a keyboard sends them.
  std::u16string units = NSStringUTF16::toUTF16(text);
  for (size_t i = 0; i < units.size(); ++i) {
    size_t n = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
    pressKey({HostKey::text, NSStringUTF16::fromUTF16(units.substr(i, n))});
    i += n - 1;
  }
}

void OffscreenHost::sendLifecycleEvent(HostLifecycleEvent event) {
  if (terminated_) return;
  if (event == HostLifecycleEvent::willTerminate) {
    pointer_->cancel(now());
    terminated_ = true;
  }
  application_->handleLifecycleEvent(event);
  runUntilIdle();
}

void OffscreenHost::enterBackground() {
  pointer_->cancel(now());
  sendLifecycleEvent(HostLifecycleEvent::willResignActive);
  sendLifecycleEvent(HostLifecycleEvent::didEnterBackground);
}

void OffscreenHost::becomeActive() {
  sendLifecycleEvent(HostLifecycleEvent::willEnterForeground);
  sendLifecycleEvent(HostLifecycleEvent::didBecomeActive);
}

void OffscreenHost::terminate() { sendLifecycleEvent(HostLifecycleEvent::willTerminate); }

CGImageRef OffscreenHost::snapshot() {
  buffer_->render(*application_);
  return buffer_->snapshot();
}

bool OffscreenHost::writeSnapshotPNG(const std::string& path) {
  auto png = CGImagePNGData(snapshot());
  return png && NSAtomicFile::writeBytes(path, *png);
}
