#pragma once
// The styles every page starts from before its own: which elements are blocks, list items, table
// parts or hidden, their margins, and the fonts of headings, emphasis, code and links.

namespace UIWebDefaultStyleSheet {
const char* text();
}
