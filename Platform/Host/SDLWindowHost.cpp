#include "Platform/Host/SDLWindowHost.h"

#include <SDL.h>
#include <cairo.h>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Host/HostAudio.h"
#include "Platform/Host/HostPointer.h"
#include "Platform/Host/HostScreenBuffer.h"

namespace {
constexpr Uint16 kPinchKeys = KMOD_CTRL | KMOD_ALT;
// The window has no accelerometer: this key shakes the device.
constexpr SDL_Keycode kShakeKey = SDLK_F5;
}  // namespace

struct SDLWindowHost::Impl {
  std::shared_ptr<HostApplication> application;
  SDLWindowHostOptions options;
  std::unique_ptr<HostScreenBuffer> buffer;
  std::unique_ptr<HostPointer> pointer;
  SDL_Window* window = nullptr;
  SDL_Surface* pixels = nullptr;  // the screen buffer's pixels, seen by SDL
  Uint32 wakeEvent = 0;
  int frames = 0;
  bool active = false;
  bool quitting = false;
  // Whether Ctrl or Alt is down, as of the last key event in the queue: a press is judged by the
  // keys held when it happened, not when it is handled.
  bool pinchModifier = false;

  ~Impl() {
    HostServices::setURLOpener(nullptr);
    HostServices::setScreenSaverSwitch(nullptr);
    if (pixels) SDL_FreeSurface(pixels);
    if (window) SDL_DestroyWindow(window);
    HostAudio::close();
    SDL_Quit();
  }

  double now() const { return RunLoopClock::currentTime(); }

  CGPoint pointOf(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    CGSize screen = options.device.screenSize();
    return CGPointMake(x * screen.width / std::max(1, w), y * screen.height / std::max(1, h));
  }

  void setActive(bool becomeActive) {
    if (becomeActive == active) return;
    active = becomeActive;
    if (becomeActive) {
      application->handleLifecycleEvent(HostLifecycleEvent::willEnterForeground);
      application->handleLifecycleEvent(HostLifecycleEvent::didBecomeActive);
    } else {
      pointer->cancel(now());
      application->handleLifecycleEvent(HostLifecycleEvent::willResignActive);
      application->handleLifecycleEvent(HostLifecycleEvent::didEnterBackground);
    }
  }

  void quit() {
    if (quitting) return;
    quitting = true;
    pointer->cancel(now());
    application->handleLifecycleEvent(HostLifecycleEvent::willTerminate);
    NSRunLoop::mainRunLoop()->stop();
  }

  void keyDown(const SDL_KeyboardEvent& key) {
    HostKey k;
    switch (key.keysym.sym) {
      case kShakeKey: application->handleShake(); return;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: k = HostKey::enter; break;
      case SDLK_BACKSPACE: k = HostKey::backspace; break;
      case SDLK_DELETE: k = HostKey::deleteForward; break;
      case SDLK_ESCAPE: k = HostKey::escape; break;
      case SDLK_TAB: k = HostKey::tab; break;
      case SDLK_LEFT: k = HostKey::left; break;
      case SDLK_RIGHT: k = HostKey::right; break;
      case SDLK_UP: k = HostKey::up; break;
      case SDLK_DOWN: k = HostKey::down; break;
      default: return;  // typed characters come as text input
    }
    application->handleKeyPress({k, {}});
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          pointer->press(pointOf(e.button.x, e.button.y), pinchModifier || (SDL_GetModState() & kPinchKeys) != 0,
                         now());
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK) pointer->move(pointOf(e.motion.x, e.motion.y), now());
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointer->release(pointOf(e.button.x, e.button.y), now());
        break;
      case SDL_TEXTINPUT: application->handleKeyPress({HostKey::text, e.text.text}); break;
      case SDL_KEYDOWN:
        pinchModifier = (e.key.keysym.mod & kPinchKeys) != 0;
        keyDown(e.key);
        break;
      case SDL_KEYUP: pinchModifier = (e.key.keysym.mod & kPinchKeys) != 0; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          setActive(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          pinchModifier = false;
          setActive(false);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
          present(nullptr);
        break;
      default: break;
    }
  }

  void deliverEvents() {
    SDL_Event e;
    while (!quitting && SDL_PollEvent(&e)) handle(e);
  }

  // Copies the area (all when none) of the screen buffer to the window and shows it.
  void present(const SDL_Rect* area) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    SDL_Rect whole{0, 0, pixels->w, pixels->h};
    SDL_Rect part = area ? *area : whole;
    SDL_Rect to = part;
    SDL_BlitSurface(pixels, &part, target, &to);
    SDL_UpdateWindowSurfaceRects(window, &part, 1);
  }

  // After layout and display: draw what changed and show it.
  void frame() {
    if (quitting) return;
    CGRect drawn = buffer->render(*application);
    if (!CGRectIsNull(drawn)) {
      SDL_Rect area{int(drawn.origin.x), int(drawn.origin.y), int(drawn.size.width), int(drawn.size.height)};
      present(&area);
    }
    if (options.quitAfterFrames > 0) {
      // Counted frames keep the loop turning until the count is reached, then quit as a user would.
      if (++frames >= options.quitAfterFrames) {
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
      } else {
        wake();
      }
    }
  }

  void wake() const {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  }
};

std::unique_ptr<SDLWindowHost> SDLWindowHost::open(std::shared_ptr<HostApplication> application,
                                                   const SDLWindowHostOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SDLWindowHost> {
    if (error) *error = why;
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  impl->application = application ? std::move(application) : std::make_shared<BlankHostApplication>();
  impl->options = options;
  impl->buffer = HostScreenBuffer::create(options.device);
  if (!impl->buffer) return fail("the screen of that device at that scale is too large");
  // The window shows a bitmap; it needs no graphics acceleration.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("no display is available (") + SDL_GetError() + ")");
  // Without a display SDL falls back to drivers that show nothing; a window there would run
  // unseen, so that counts as no display unless someone asked for such a driver by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER"))
    return fail("no display is available");
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  impl->buffer->pixelWidth(), impl->buffer->pixelHeight(), SDL_WINDOW_SHOWN);
  if (!impl->window) return fail(std::string("the window could not be opened (") + SDL_GetError() + ")");
  // cairo's ARGB32 is a native-endian 32-bit word, as SDL's ARGB8888; the screen is opaque, so
  // the pixels are copied, not blended.
  cairo_surface_t* buffer = impl->buffer->surface();
  impl->pixels = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(buffer), impl->buffer->pixelWidth(),
                                                    impl->buffer->pixelHeight(), 32,
                                                    cairo_image_surface_get_stride(buffer), SDL_PIXELFORMAT_ARGB8888);
  if (!impl->pixels) return fail(std::string("no pixels for the window (") + SDL_GetError() + ")");
  SDL_SetSurfaceBlendMode(impl->pixels, SDL_BLENDMODE_NONE);
  impl->wakeEvent = SDL_RegisterEvents(1);
  impl->pointer = std::make_unique<HostPointer>(*impl->application, options.device.screenSize());
  // Sounds play in the window; a machine without a sound card still gets its window, silent.
  HostAudio::open(nullptr);
  // Addresses the application opens go to the desktop's handler (SDL starts it without a shell).
  HostServices::setURLOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  // While the application keeps the device awake, so does the window: no screen saver.
  HostServices::setScreenSaverSwitch([](bool allowed) {
    if (allowed) {
      SDL_EnableScreenSaver();
    } else {
      SDL_DisableScreenSaver();
    }
  });
  return std::unique_ptr<SDLWindowHost>(new SDLWindowHost(std::move(impl)));
}

SDLWindowHost::SDLWindowHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SDLWindowHost::~SDLWindowHost() = default;

int SDLWindowHost::run() {
  Impl& host = *impl_;
  HostSetCurrentDevice(host.options.device);
  auto loop = NSRunLoop::mainRunLoop();
  auto input = loop->addInputSource({
      [&host] { host.deliverEvents(); },
      [](NSTimeInterval timeout) {
        // Waits without taking the event, which the next pass delivers.
        int ms = timeout > 3600 ? 3600 * 1000 : timeout <= 0 ? 0 : static_cast<int>(timeout * 1000) + 1;
        SDL_WaitEventTimeout(nullptr, ms);
      },
      [&host] { host.wake(); },
  });
  auto frame = loop->addBeforeWaitingObserver(NSRunLoopOrderDisplay + 100, [&host] { host.frame(); });
  host.application->launch();
  host.active = true;
  host.application->handleLifecycleEvent(HostLifecycleEvent::didBecomeActive);
  loop->run();
  loop->removeHook(frame);
  loop->removeHook(input);
  return 0;
}
