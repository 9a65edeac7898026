#pragma once
// The options of the orbitrix program:
//   --device phone320|phone375|phone414|tablet   (default phone375)
//   --landscape                                  (default portrait)
//   --scale N                                    pixels per point, above 0 and at most 4 (default 2)
//   --offscreen                                  run with no window
//   --script FILE                                offscreen: the events to play (see HostScript.h)
//   --snapshot FILE.png                          offscreen: write the screen at the end
//   --quit-after-frames N                        windowed: quit on its own after N frames
//   --help

#include <optional>
#include <string>
#include <vector>

#include "Platform/Host/HostDevice.h"

struct HostCommandLine {
  HostDeviceConfiguration device;
  bool offscreen = false;
  std::string scriptPath;
  std::string snapshotPath;
  int quitAfterFrames = 0;
  bool help = false;

  // The options, or nothing with a message for the user in error.
  static std::optional<HostCommandLine> parse(const std::vector<std::string>& arguments, std::string* error);
  static std::string usage();
};
