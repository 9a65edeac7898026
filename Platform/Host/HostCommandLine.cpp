/*
 * Turns the program's arguments into options, or into no result and a reason at the first one it
 * cannot accept. Arguments are read once from left to right over a set of defaults, so a repeated
 * option keeps its last value. Rules that join several options are checked after the loop.
 */
#include "Platform/Host/HostCommandLine.h"

#include <charconv>
#include <cmath>

namespace {
// Accepts only text that is a finite number from end to end. "2x" stops before the x and is
// refused, and "inf" parses but fails the finite check.
std::optional<double> number(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string deviceNames() {
  std::string names;
  for (const auto& m : HostDeviceModels()) names += (names.empty() ? "" : "|") + m.name;
  return names;
}
}  // namespace

std::string HostCommandLine::usage() {
  return "usage: orbitrix [--device " + deviceNames() +
         "] [--landscape] [--scale N]\n"
         "                [--quit-after-frames N]\n"
         "       orbitrix --offscreen [--device ...] [--landscape] [--scale N] [--script FILE] [--snapshot FILE.png]\n";
}

std::optional<HostCommandLine> HostCommandLine::parse(const std::vector<std::string>& arguments, std::string* error) {
  HostCommandLine options;
  // The lookup is dereferenced unchecked, so the device table must keep a model named "phone375".
  options.device = HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, 2};
  auto fail = [&](const std::string& why) -> std::optional<HostCommandLine> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Moves the loop's own index on, so the value is not read again as an option. It takes the
    // next argument whatever it looks like: "--device --landscape" looks for a device called
    // "--landscape".
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--landscape") {
      options.device.landscape = true;
    } else if (a == "--offscreen") {
      options.offscreen = true;
    } else if (a == "--device") {
      auto name = value();
      if (!name) return fail("--device needs a device name: " + deviceNames());
      auto model = HostDeviceModelNamed(*name);
      if (!model) return fail("unknown device \"" + *name + "\"; the devices are " + deviceNames());
      options.device.model = *model;
    } else if (a == "--scale") {
      auto text = value();
      // A missing value and an unreadable one both end up empty here and share one message.
      auto scale = text ? number(*text) : std::nullopt;
      if (!scale || *scale <= 0 || *scale > 4) return fail("--scale needs a number above 0 and at most 4");
      options.device.scale = *scale;
    } else if (a == "--script" || a == "--snapshot") {
      auto path = value();
      if (!path || path->empty()) return fail(a + " needs a file name");
      (a == "--script" ? options.scriptPath : options.snapshotPath) = *path;
    } else if (a == "--quit-after-frames") {
      auto text = value();
      auto frames = text ? number(*text) : std::nullopt;
      // The upper bound keeps the cast to int in range, and the floor test refuses fractions:
      // "2.5" fails, while "1e3" gives 1000 frames.
      if (!frames || *frames < 1 || *frames > 1e6 || *frames != std::floor(*frames))
        return fail("--quit-after-frames needs a whole number of frames, at least 1");
      options.quitAfterFrames = static_cast<int>(*frames);
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  // Checked only now, so --offscreen may come before or after the options that need it.
  if (!options.offscreen && (!options.scriptPath.empty() || !options.snapshotPath.empty()))
    return fail("--script and --snapshot work with --offscreen");
  return options;
}
