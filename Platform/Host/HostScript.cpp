#include "Platform/Host/HostScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "Platform/Host/OffscreenHost.h"

namespace {
const std::map<std::string, HostKey>& keyNames() {
  static const std::map<std::string, HostKey> names{
      {"enter", HostKey::enter},
      {"backspace", HostKey::backspace},
      {"delete", HostKey::deleteForward},
      {"escape", HostKey::escape},
      {"tab", HostKey::tab},
      {"left", HostKey::left},
      {"right", HostKey::right},
      {"up", HostKey::up},
      {"down", HostKey::down},
  };
  return names;
}

struct Shape {
  size_t least, most;  // counts of numbers
};
const std::map<std::string, Shape>& numberShapes() {
  static const std::map<std::string, Shape> shapes{
      {"tap", {2, 2}},   {"press", {2, 2}}, {"move", {2, 2}}, {"release", {2, 2}},    {"drag", {4, 5}},
      {"pinch", {2, 3}}, {"wait", {1, 1}},  {"idle", {0, 0}}, {"background", {0, 0}}, {"active", {0, 0}},
  };
  return shapes;
}

// Scripts drive a real run loop; a bounded wait keeps a mistyped one from hanging a test run.
constexpr double kLongestWait = 600;
constexpr double kMostSteps = 1000;
}  // namespace

std::optional<HostScript> HostScript::parse(const std::string& text, std::string* error) {
  HostScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) -> std::optional<HostScript> {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    // The texts of type and press-key may hold "#".
    bool takesText = line.rfind("type", 0) == 0 || line.rfind("press-key", 0) == 0;
    if (auto hash = line.find('#'); hash != std::string::npos && !takesText) line.erase(hash);
    std::istringstream words(line);
    HostScriptCommand c;
    c.line = number;
    if (!(words >> c.verb)) continue;
    if (c.verb == "type" || c.verb == "press-key") {
      std::getline(words, c.text);
      if (!c.text.empty() && c.text.front() == ' ') c.text.erase(0, 1);
      if (c.text.empty()) return fail(c.verb + " needs a text");
    } else if (c.verb == "key") {
      if (!(words >> c.text) || !keyNames().count(c.text))
        return fail("key needs one of enter, backspace, delete, escape, tab, left, right, up, down");
    } else if (c.verb == "snapshot") {
      if (!(words >> c.text)) return fail("snapshot needs a file name");
    } else if (auto shape = numberShapes().find(c.verb); shape != numberShapes().end()) {
      std::string word;
      while (words >> word) {
        double v = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
          return fail("\"" + word + "\" is not a number");
        c.numbers.push_back(v);
      }
      if (c.numbers.size() < shape->second.least || c.numbers.size() > shape->second.most)
        return fail(c.verb + " takes " + std::to_string(shape->second.least) +
                    (shape->second.most > shape->second.least ? " to " + std::to_string(shape->second.most) : "") +
                    " numbers");
      if (c.verb == "wait" && (c.numbers[0] < 0 || c.numbers[0] > kLongestWait))
        return fail("wait takes 0 to 600 seconds");
      bool stepped = (c.verb == "drag" && c.numbers.size() == 5) || (c.verb == "pinch" && c.numbers.size() == 3);
      if (stepped &&
          (c.numbers.back() < 1 || c.numbers.back() > kMostSteps || c.numbers.back() != std::floor(c.numbers.back())))
        return fail("steps are a whole number from 1 to 1000");
    } else {
      return fail("unknown command \"" + c.verb + "\"");
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

bool HostScript::play(OffscreenHost& host, std::string* error) const {
  for (const auto& c : commands) {
    const auto& n = c.numbers;
    if (c.verb == "tap")
      host.tap({n[0], n[1]});
    else if (c.verb == "press")
      host.press({n[0], n[1]});
    else if (c.verb == "move")
      host.moveTo({n[0], n[1]});
    else if (c.verb == "release")
      host.release({n[0], n[1]});
    else if (c.verb == "drag")
      host.drag({n[0], n[1]}, {n[2], n[3]}, n.size() > 4 ? int(n[4]) : 8);
    else if (c.verb == "pinch")
      host.pinch(n[0], n[1], n.size() > 2 ? int(n[2]) : 8);
    else if (c.verb == "type")
      host.typeText(c.text);
    else if (c.verb == "press-key")
      host.pressKey({HostKey::parameter, c.text});
    else if (c.verb == "key")
      host.pressKey({keyNames().at(c.text), {}});
    else if (c.verb == "wait")
      host.runFor(n[0]);
    else if (c.verb == "idle")
      host.runUntilIdle();
    else if (c.verb == "background")
      host.enterBackground();
    else if (c.verb == "active")
      host.becomeActive();
    else if (c.verb == "snapshot" && !host.writeSnapshotPNG(c.text)) {
      if (error) *error = "line " + std::to_string(c.line) + ": the snapshot could not be written to " + c.text;
      return false;
    }
  }
  return true;
}
