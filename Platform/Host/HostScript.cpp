/*
 * Reads a script into a list of commands and plays that list against the offscreen host. Parsing
 * checks each line's words, counts and ranges, so a malformed line is refused before any event is
 * sent. Playing relies on those checks when it indexes the numbers, and reports failures that only
 * show at run time, such as a text that is not on the screen. Both name the script line in their
 * messages.
 */
#include "Platform/Host/HostScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "Platform/Foundation/NSAtomicFile.h"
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
// Verbs that take plain numbers, with the bounds that parse enforces. Play reads the numbers by
// fixed index, so lowering a minimum here needs a matching size test there.
const std::map<std::string, Shape>& numberShapes() {
  static const std::map<std::string, Shape> shapes{
      {"tap", {2, 2}},        {"press", {2, 2}},  {"move", {2, 2}},       {"release", {2, 2}},
      {"drag", {4, 5}},       {"pinch", {2, 4}},  {"wait", {1, 1}},       {"idle", {0, 0}},
      {"background", {0, 0}}, {"active", {0, 0}}, {"double-tap", {2, 2}}, {"shake", {0, 0}},
  };
  return shapes;
}

// The commands whose argument is a text, in which "#" is not a comment.
bool takesText(const std::string& verb) {
  return verb == "type" || verb == "press-key" || verb == "tap-text" || verb == "hold-text" || verb == "expect-text" ||
         verb == "tap-id" || verb == "pick";
}

// Scripts drive a real run loop; a bounded wait keeps a mistyped one from hanging a test run.
constexpr double kLongestWait = 600;
constexpr double kMostSteps = 1000;

std::optional<double> number(const std::string& word) {
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be consumed, so "12px" is refused, and so are "inf" and "nan", which
  // from_chars itself accepts.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  // A string of nothing but blanks has no first character to keep, so it is answered before the
  // subtraction.
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// A text in double quotes at the start of the argument: the text, and what follows it.
struct Quoted {
  std::string text;
  std::string rest;
};
std::optional<Quoted> unquote(const std::string& argument, std::string* why) {
  Quoted q;
  // Starts at 1 because the caller has checked that the argument begins with a quote.
  for (size_t i = 1; i < argument.size(); ++i) {
    char c = argument[i];
    // Only a quote or a backslash can be escaped; a backslash before any other character stays in
    // the text. The argument "a\"b" 2 gives the text a"b and the rest 2.
    if (c == '\\' && i + 1 < argument.size() && (argument[i + 1] == '"' || argument[i + 1] == '\\')) {
      q.text += argument[++i];
    } else if (c == '"') {
      q.rest = trimmed(argument.substr(i + 1));
      return q;
    } else {
      q.text += c;
    }
  }
  *why = "the text has no closing quote";
  return std::nullopt;
}

// Reads a text argument into the command; answers the reason when it is malformed.
std::optional<std::string> readText(HostScriptCommand& c, const std::string& argument) {
  std::string why;
  if (c.verb == "type") {
    // Kept untrimmed, because leading and trailing spaces are key presses too.
    c.text = argument;
    if (c.text.empty()) return "type needs a text";
    return std::nullopt;
  }
  std::string rest = trimmed(argument);
  if (c.verb == "hold-text") {
    // The seconds are the last word, so the split is made from the right and the text may hold
    // spaces: "Save as 1.5" gives 1.5 seconds and the text "Save as".
    auto space = rest.find_last_of(" \t");
    auto seconds = space == std::string::npos ? std::nullopt : number(rest.substr(space + 1));
    if (!seconds || *seconds < 0 || *seconds > kLongestWait) return "hold-text needs a text and 0 to 600 seconds";
    c.numbers.push_back(*seconds);
    rest = trimmed(rest.substr(0, space));
  }
  if (c.verb == "pick") {
    // The wheel's number comes first.
    auto space = rest.find_first_of(" \t");
    auto wheel = space == std::string::npos ? std::nullopt : number(rest.substr(0, space));
    // A missing blank leaves wheel empty, so the substr after this test has a valid position. The
    // upper limit keeps play's conversion to long in range.
    if (!wheel || *wheel < 0 || *wheel != std::floor(*wheel) || *wheel > 1e6)
      return "pick needs a wheel number from 0 and a text";
    c.numbers.push_back(*wheel);
    rest = trimmed(rest.substr(space + 1));
  }
  bool quoted = !rest.empty() && rest.front() == '"';
  if (quoted) {
    auto q = unquote(rest, &why);
    if (!q) return why;
    c.text = q->text;
    rest = q->rest;
    // A number is recognised only after a closing quote. Unquoted, "Row 2" is the whole text and
    // no index is set.
    if (c.verb == "tap-text" && !rest.empty()) {
      auto n = number(rest);
      if (!n || *n < 0 || *n != std::floor(*n) || *n > 1e9) return "tap-text takes a view number from 0 after the text";
      c.index = static_cast<size_t>(*n);
    } else if (!rest.empty()) {
      return "nothing may follow the quoted text";
    }
    return std::nullopt;
  }
  c.text = rest;
  // Only unquoted texts are refused when empty; a quoted empty text has already returned above,
  // which is how press-key can ask for an empty parameter text.
  if (c.text.empty()) return c.verb + " needs a text";
  return std::nullopt;
}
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
    // Counted before blank lines and comments are skipped, so that messages match the lines of the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    HostScriptCommand c;
    c.line = number;
    {
      // The verb is read from a stream of its own first, because it decides whether "#" in the
      // line starts a comment.
      std::istringstream first(line);
      if (!(first >> c.verb)) continue;
    }
    if (c.verb.front() == '#') continue;
    if (!takesText(c.verb)) {
      if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    }
    std::istringstream words(line);
    // Read again from the shortened line, since the cut may have gone through the verb: "idle#now"
    // is now "idle".
    words >> c.verb;
    if (takesText(c.verb)) {
      std::string argument;
      std::getline(words, argument);
      // Drops just the one space that separates verb and text; with two spaces after type, the
      // second is typed.
      if (!argument.empty() && argument.front() == ' ') argument.erase(0, 1);
      if (auto why = readText(c, argument)) return fail(*why);
    } else if (c.verb == "key") {
      if (!(words >> c.text) || !keyNames().count(c.text))
        return fail("key needs one of enter, backspace, delete, escape, tab, left, right, up, down");
    } else if (c.verb == "snapshot" || c.verb == "dump-views") {
      if (!(words >> c.text)) return fail(c.verb + " needs a file name");
    } else if (c.verb == "open-screen") {
      if (!(words >> c.text)) return fail("open-screen needs a class name");
    } else if (c.verb == "pick-date") {
      std::string day;
      int y = 0, m = 0, d = 0;
      char tail = 0;
      // A character after the day would make sscanf answer 4 instead of 3, and the length test
      // refuses unpadded dates such as 2024-1-5, which has 8 characters.
      if (!(words >> day) || std::sscanf(day.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3 || day.size() < 10)
        return fail("pick-date needs a date as YYYY-MM-DD");
      c.numbers = {double(y), double(m), double(d)};
    } else if (c.verb == "rotate") {
      if (!(words >> c.text) || (c.text != "portrait" && c.text != "landscape"))
        return fail("rotate needs portrait or landscape");
    } else if (auto shape = numberShapes().find(c.verb); shape != numberShapes().end()) {
      std::string word;
      while (words >> word) {
        // The line counter hides the function of the same name here, hence the leading colons.
        auto v = ::number(word);
        if (!v) return fail("\"" + word + "\" is not a number");
        c.numbers.push_back(*v);
      }
      // Must come before the tests below, which index into the numbers.
      if (c.numbers.size() < shape->second.least || c.numbers.size() > shape->second.most)
        return fail(c.verb + " takes " + std::to_string(shape->second.least) +
                    (shape->second.most > shape->second.least ? " to " + std::to_string(shape->second.most) : "") +
                    " numbers");
      if (c.verb == "wait" && (c.numbers[0] < 0 || c.numbers[0] > kLongestWait))
        return fail("wait takes 0 to 600 seconds");
      std::optional<double> steps;
      // The step count is optional and sits at a different index for each verb. Play converts it
      // to int, so it has to be whole and in range by then.
      if (c.verb == "drag" && c.numbers.size() == 5) steps = c.numbers[4];
      if (c.verb == "pinch" && c.numbers.size() >= 3) steps = c.numbers[2];
      if (steps && (*steps < 1 || *steps > kMostSteps || *steps != std::floor(*steps)))
        return fail("steps are a whole number from 1 to 1000");
    } else {
      return fail("unknown command \"" + c.verb + "\"");
    }
    std::string extra;
    // Catches words left after a one-word argument, as in "rotate portrait now". Commands with a
    // text have used up their line in readText.
    if (!takesText(c.verb) && (words >> extra)) return fail(c.verb + " takes no more than that");
    script.commands.push_back(std::move(c));
  }
  return script;
}

namespace {
bool writeDump(const std::string& file, const std::string& text) {
  // Flushed at once, so that the dump is out before the next command runs.
  if (file == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
  }
  return NSAtomicFile::writeBytes(file, text);
}
}  // namespace

bool HostScript::play(OffscreenHost& host, std::string* error) const {
  for (const auto& c : commands) {
    // Indexed without checks, on the strength of parse's counts. Left-out values are filled in
    // below: 8 steps for drag and pinch, 0 degrees for pinch.
    const auto& n = c.numbers;
    std::string why;
    // Stays true for commands whose result is not looked at: a key that nothing takes or a
    // rotation that is refused does not stop the script.
    bool ok = true;
    if (c.verb == "tap")
      host.tap({n[0], n[1]});
    else if (c.verb == "double-tap")
      host.doubleTap({n[0], n[1]});
    else if (c.verb == "shake")
      host.shake();
    else if (c.verb == "press")
      host.press({n[0], n[1]});
    else if (c.verb == "move")
      host.moveTo({n[0], n[1]});
    else if (c.verb == "release")
      host.release({n[0], n[1]});
    else if (c.verb == "drag")
      host.drag({n[0], n[1]}, {n[2], n[3]}, n.size() > 4 ? int(n[4]) : 8);
    else if (c.verb == "pinch")
      host.pinch(n[0], n[1], n.size() > 2 ? int(n[2]) : 8, n.size() > 3 ? n[3] : 0);
    else if (c.verb == "type")
      host.typeText(c.text);
    else if (c.verb == "press-key") {
      ok = host.pressKey({HostKey::parameter, c.text});
      if (!ok) why = "no key with parameter text \"" + c.text + "\"";
    } else if (c.verb == "key")
      host.pressKey({keyNames().at(c.text), {}});
    else if (c.verb == "tap-text")
      ok = host.tapText(c.text, c.index, &why);
    else if (c.verb == "hold-text")
      ok = host.holdText(c.text, n[0], &why);
    else if (c.verb == "expect-text")
      ok = host.expectText(c.text, &why);
    else if (c.verb == "tap-id")
      ok = host.tapIdentifier(c.text, &why);
    else if (c.verb == "open-screen")
      ok = host.openScreen(c.text, &why);
    else if (c.verb == "pick")
      ok = host.pick(long(n[0]), c.text, &why);
    else if (c.verb == "pick-date")
      ok = host.pickDate(long(n[0]), long(n[1]), long(n[2]), &why);
    else if (c.verb == "rotate")
      host.rotate(c.text == "landscape");
    else if (c.verb == "dump-views") {
      ok = writeDump(c.text, host.dumpViews());
      if (!ok) why = "the views could not be written to " + c.text;
    } else if (c.verb == "wait")
      host.runFor(n[0]);
    else if (c.verb == "idle")
      host.runUntilIdle();
    else if (c.verb == "background")
      host.enterBackground();
    else if (c.verb == "active")
      host.becomeActive();
    else if (c.verb == "snapshot" && !host.writeSnapshotPNG(c.text)) {
      // Reached only on failure, since the condition itself writes the file.
      ok = false;
      why = "the snapshot could not be written to " + c.text;
    }
    if (!ok) {
      if (error) *error = "line " + std::to_string(c.line) + ": " + why;
      return false;
    }
  }
  return true;
}
