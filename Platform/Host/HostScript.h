#pragma once
// A scripted list of user events for the offscreen host, one command a line ("#" starts a
// comment):
//   tap X Y                 press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 [STEPS]
//   pinch FROM TO [STEPS]   two fingers about the centre, FROM then TO points apart
//   type TEXT               the rest of the line, a key press per character
//   key NAME                enter, backspace, delete, escape, tab, left, right, up, down
//   press-key TEXT          the application's key whose parameter text is the rest of the line
//   wait SECONDS            run the loop for that long
//   idle                    run the loop until it is idle
//   background | active     leave and come back to the application
//   snapshot FILE.png

#include <optional>
#include <string>
#include <vector>

class OffscreenHost;

struct HostScriptCommand {
  std::string verb;
  std::vector<double> numbers;
  std::string text;
  int line = 0;
};

struct HostScript {
  std::vector<HostScriptCommand> commands;

  // The script, or nothing with "line N: ..." in error.
  static std::optional<HostScript> parse(const std::string& text, std::string* error);
  // Plays every command; stops at the first that fails (a snapshot that cannot be written),
  // answering false with the reason in error.
  bool play(OffscreenHost& host, std::string* error) const;
};
