#pragma once
// Runs the application in an SDL window the size of the chosen device's screen (times the scale).
// The mouse is the finger; holding Ctrl or Alt while pressing makes the drag a two-finger pinch
// about the window's centre. Focus changes and quitting become the application's lifecycle
// events. Only this file and its source talk to SDL.

#include <memory>
#include <string>

#include "Platform/Host/HostApplication.h"
#include "Platform/Host/HostDevice.h"

struct SDLWindowHostOptions {
  HostDeviceConfiguration device = HostCurrentDevice();
  std::string title = "Orbitrix";
  // For tests: quit on its own after this many frames (0: never).
  int quitAfterFrames = 0;
};

class SDLWindowHost {
 public:
  // nullptr, with the reason in error, when no window can be opened (no display).
  static std::unique_ptr<SDLWindowHost> open(std::shared_ptr<HostApplication> application,
                                             const SDLWindowHostOptions& options, std::string* error);
  ~SDLWindowHost();
  SDLWindowHost(const SDLWindowHost&) = delete;
  SDLWindowHost& operator=(const SDLWindowHost&) = delete;

  // Launches the application and runs the main run loop until the window is closed; answers the
  // exit status.
  int run();

  struct Impl;

 private:
  explicit SDLWindowHost(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
