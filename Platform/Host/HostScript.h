#pragma once
// A scripted list of user events for the offscreen host, one command a line ("#" starts a
// comment, except in the commands that take a text):
//   tap X Y                 press X Y | move X Y | release X Y
//   double-tap X Y          two taps at one point that always count as one double tap
//   shake                   the motion event of a shaken device, delivered to the first responder
//   drag X1 Y1 X2 Y2 [STEPS]
//   pinch FROM TO [STEPS] [DEGREES]
//                           two fingers about the centre, FROM then TO points apart, on a line
//                           turned DEGREES from the horizontal (counter-clockwise on screen; 0)
//   type TEXT               the rest of the line, a key press per character, to the first
//                           responder that takes typing
//   key NAME                enter, backspace, delete, escape, tab, left, right, up, down
//   press-key TEXT          taps the first visible key of the application's own keyboards (in
//                           dump-views order) whose current parameter text is the rest of the line
//   tap-text TEXT [N]       taps the centre of the visible part of the front-most view that shows
//                           exactly TEXT, or of the N-th such view from 0 in dump-views order
//   hold-text TEXT SECONDS  presses that view, runs the loop for SECONDS, then releases it
//   expect-text TEXT        stops unless a visible view shows exactly TEXT
//   tap-id ID               taps the front-most visible view with that accessibility identifier
//   open-screen CLASS       makes the screen of that class with init and pushes it on the
//                           selected tab's navigation controller, as a catalogue entry does
//   pick WHEEL TEXT         brings wheel WHEEL (from 0) of the front-most picker to rest on the
//                           first row that shows TEXT, as a user's spin does
//   pick-date YYYY-MM-DD    the same for the front-most date picker
//   rotate portrait|landscape
//                           turns the device where the front screen allows that orientation;
//                           otherwise nothing changes
//   dump-views FILE         writes the visible views to FILE ("-": standard output), below
//   wait SECONDS            run the loop for that long
//   idle                    run the loop until it is idle
//   background | active     leave and come back to the application
//   snapshot FILE.png
//
// The TEXT of press-key, tap-text, hold-text, expect-text, tap-id and pick is the rest of the line as
// written, or a text in double quotes (with \" and \\ inside): tap-text needs the quotes when N
// follows, and the square-root key's empty parameter text is `press-key ""`. A view shows a text as dump-views lists
// it: a label's text, a button's current title (bar and tab bar buttons too), a key's shown title, a table cell's
// labels, a navigation bar's title. A label that repeats the text of a view around it that shows one (a button's own
// title label) belongs to that view and is not counted again.
//
// dump-views writes one line per visible view of every visible window, depth first, back to
// front, seven fields separated by tabs:
//   DEPTH  CLASS  X Y W H  KIND  TEXT  COLOUR  ID
// DEPTH counts from 0 at the window; X Y W H is the frame in screen points with at most two
// decimals. KIND and TEXT: `label` and its text; `button` and its current title; `key` and the
// key's shown title (a control that answers a parameter text); `field` and the text of a text
// view; `switch` and `on` or `off`; `segments` and the selected index (-1 for none), a space, then
// the titles joined by `|` (each title is also a label of its own, which tap-text taps to pick the
// segment); `slider` and the value; `image` and the image's resource name where it has one;
// `accessory` and `checkmark`, `disclosure` or `detail`; `-` and an empty text for any other view.
// `wheel` and the wheel's number from 0, a space, then the text of its selected row (one line per wheel of a picker);
// `date` and the date picker's date as YYYY-MM-DD. COLOUR is the text
// colour of a label, button, key or field as #RRGGBBAA, else `-`; ID is the accessibility identifier, else `-`. A view
// is visible when neither it nor any ancestor is hidden or has alpha 0 and some of its frame lies on the screen, inside
// its window and inside every ancestor that clips. Tabs and newlines of texts are written as \t and \n.
//
// A script that stops says why as "line N: ...": a command that finds no view
// (`no view shows "TEXT"`, `no key with parameter text "X"`), a screen that cannot be opened,
// a file that cannot be written.

#include <optional>
#include <string>
#include <vector>

class OffscreenHost;

struct HostScriptCommand {
  std::string verb;
  std::vector<double> numbers;
  std::string text;
  std::optional<size_t> index;  // tap-text's N
  int line = 0;
};

struct HostScript {
  std::vector<HostScriptCommand> commands;

  // The script, or nothing with "line N: ..." in error.
  static std::optional<HostScript> parse(const std::string& text, std::string* error);
  // Plays every command; stops at the first that fails, answering false with the reason in error.
  bool play(OffscreenHost& host, std::string* error) const;
};
