// The orbitrix program: the calculator in a window of the chosen device, or offscreen for scripts
// (events played from a file, the screen written as a PNG).
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/Host/HostCommandLine.h"
#include "Platform/Host/HostScript.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/Host/SDLWindowHost.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
// Scripts are short lists of events.
constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;

// Reads and parses the script before the host is built, so a bad script ends the run without an
// application being made. With no script path the default script is played all the same, and the
// snapshot and shutdown follow the same way. Each failure is printed and answered with 1.
int runOffscreen(const HostCommandLine& options) {
  HostScript script;
  if (!options.scriptPath.empty()) {
    auto text = NSAtomicFile::readBytes(options.scriptPath, kMaxScriptBytes);
    if (!text) {
      std::fprintf(stderr, "orbitrix: cannot read the script %s\n", options.scriptPath.c_str());
      return 1;
    }
    std::string error;
    auto parsed = HostScript::parse(*text, &error);
    if (!parsed) {
      std::fprintf(stderr, "orbitrix: %s: %s\n", options.scriptPath.c_str(), error.c_str());
      return 1;
    }
    script = std::move(*parsed);
  }
  OffscreenHost host(HostMakeApplication(), options.device);
  std::string error;
  if (!script.play(host, &error)) {
    std::fprintf(stderr, "orbitrix: %s\n", error.c_str());
    return 1;
  }
  // Taken after the script has played, so that the picture shows where the events led, and before
  // the host is terminated.
  if (!options.snapshotPath.empty() && !host.writeSnapshotPNG(options.snapshotPath)) {
    std::fprintf(stderr, "orbitrix: cannot write the snapshot to %s\n", options.snapshotPath.c_str());
    return 1;
  }
  host.terminate();
  return 0;
}

// Copies the device and the frame limit into the window's options and opens it. A null host means
// failure, with the reason in error; otherwise the exit status is whatever run answers.
int runWindowed(const HostCommandLine& options) {
  SDLWindowHostOptions windowOptions;
  windowOptions.device = options.device;
  windowOptions.quitAfterFrames = options.quitAfterFrames;
  std::string error;
  auto host = SDLWindowHost::open(HostMakeApplication(), windowOptions, &error);
  if (!host) {
    std::fprintf(stderr,
                 "orbitrix: cannot open a window: %s.\n"
                 "To run without a display, use the offscreen host, for example:\n"
                 "  orbitrix --offscreen --snapshot screen.png [--script events.txt]\n",
                 error.c_str());
    return 1;
  }
  return host->run();
}
}  // namespace

int main(int argc, char** argv) {
  // The program's own name in argv[0] is left out, so the parser sees the options alone.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  auto options = HostCommandLine::parse(arguments, &error);
  if (!options) {
    std::fprintf(stderr, "orbitrix: %s\n%s", error.c_str(), HostCommandLine::usage().c_str());
    // Status 2 marks a bad command line, apart from the 1 that both run functions give when the
    // work itself fails.
    return 2;
  }
  if (options->help) {
    std::printf("%s", HostCommandLine::usage().c_str());
    return 0;
  }
  // Done before either run function, since both call HostMakeApplication.
  OrbitrixAppDelegate::registerHostApplication();
  QVLogOutput::writeStandardOutput("main\n");
  return options->offscreen ? runOffscreen(*options) : runWindowed(*options);
}
