#pragma once
// Reading the screen as scripts do: the dump-views text of the visible views, and which of them
// show a given text (see HostScript.h for the format and the rules).

#include <string>
#include <vector>

#include "Platform/Host/HostApplication.h"

namespace HostViewDump {

// One line per view: DEPTH CLASS X Y W H KIND TEXT COLOUR ID, separated by tabs.
std::string format(const std::vector<HostViewRecord>& views);
// A coordinate with at most two decimals and no trailing zeroes ("12", "12.5", "-3.25").
std::string formatNumber(double value);
// Tabs, newlines and carriage returns written as \t, \n and \r.
std::string escapeText(const std::string& text);

// The indexes, in dump order, of the views that show exactly the text. A view whose text repeats
// the text of an enclosing view that shows one (a button's own title label) is the enclosing
// view's title and is not counted again.
std::vector<size_t> viewsShowingText(const std::vector<HostViewRecord>& views, const std::string& text);
// The centre of the visible part, where scripts tap a view.
CGPoint tapPoint(const HostViewRecord& view);

}  // namespace HostViewDump
