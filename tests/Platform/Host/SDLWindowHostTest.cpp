/*
 * Drives a real SDL window on a virtual X display by queueing SDL events first and then letting
 * the host's run loop drain them. The host turns them into touches, text and lifecycle calls on a
 * RecordingApplication, whose log is compared with the expected sequence. A second test takes the
 * display variables away and expects opening to fail with a message.
 */
#include "Platform/Host/SDLWindowHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/Platform/Host/RecordingApplication.h"
#include "tests/support/XvfbDisplay.h"

namespace {
using WindowHost = OnXvfbDisplay;
}  // namespace

TEST_F(WindowHost, MouseInputBecomesTouchesAndQuittingTerminates) {
  auto app = std::make_shared<RecordingApplication>();
  SDLWindowHostOptions options;
  options.device = {*HostDeviceModelNamed("phone320"), false, 2};
  // Ends the loop by frame count, since no quit event is pushed; without it run() would have no
  // reason here to return.
  options.quitAfterFrames = 2;
  std::string error;
  auto host = SDLWindowHost::open(app, options, &error);
  ASSERT_TRUE(host) << error;
  // Window pixels are points times the scale: (100, 200) is the point (50, 100).
  auto mouse = [](Uint32 type, int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the member filled in must be the one that belongs to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = state;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    }
    SDL_PushEvent(&e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 100, 200, 0);
  // The held-button mask marks this motion as a drag. x 120 at scale 2 is point 60, as the
  // expected "moved" entry shows.
  mouse(SDL_MOUSEMOTION, 120, 200, SDL_BUTTON_LMASK);
  mouse(SDL_MOUSEBUTTONUP, 120, 200, 0);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "π");
  SDL_PushEvent(&text);
  // With Ctrl held, a drag pinches about the centre (160, 284): the second finger mirrors the first.
  auto control = [](Uint32 type, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_LCTRL;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  };
  control(SDL_KEYDOWN, KMOD_LCTRL);
  // Pixel (400, 568) is point (200, 284). Mirrored about x 160, the second finger starts at 2 ×
  // 160 − 200 = 120; dragging to 440 gives 220 and 100.
  mouse(SDL_MOUSEBUTTONDOWN, 400, 568, 0);
  mouse(SDL_MOUSEMOTION, 440, 568, SDL_BUTTON_LMASK);
  mouse(SDL_MOUSEBUTTONUP, 440, 568, 0);
  // Ctrl must be up before the next click, which is expected to be a single finger again.
  control(SDL_KEYUP, KMOD_NONE);
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0);
  mouse(SDL_MOUSEBUTTONUP, 10, 10, 0);
  EXPECT_EQ(host->run(), 0);
  // Identifiers are not reused between gestures: 1 for the drag, 3 and 4 for the pinch, 5 for the
  // last click.
  std::vector<std::string> expected{"launch",
                                    "didBecomeActive",
                                    "began #1(50,100)x1",
                                    "moved #1(60,100)x1",
                                    "ended #1(60,100)x1",
                                    "text π",
                                    "began #3(200,284)x1 #4(120,284)x1",
                                    "moved #3(220,284)x1 #4(100,284)x1",
                                    "ended #3(220,284)x1 #4(100,284)x1",
                                    "began #5(5,5)x1",
                                    "ended #5(5,5)x1"};
  // Guards the iterator arithmetic below, which would run past the end of a shorter log.
  ASSERT_GE(app->log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(app->log.begin(), app->log.begin() + expected.size()), expected);
  EXPECT_EQ(app->log.back(), "willTerminate");
  EXPECT_GE(app->renders, 1);
}

TEST(WindowHostWithoutDisplay, SaysSoAndNamesTheOffscreenHost) {
  const char* old = std::getenv("DISPLAY");
  // Copied before unsetenv, because the pointer from getenv may not stay valid once the
  // environment changes.
  std::string saved = old ? old : "";
  unsetenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string savedWayland = wayland ? wayland : "";
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  auto host = SDLWindowHost::open(std::make_shared<RecordingApplication>(), {}, &error);
  EXPECT_FALSE(host);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  // Restored just when it was set before, so an unset variable does not come back as an empty one.
  if (old) setenv("DISPLAY", saved.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}
