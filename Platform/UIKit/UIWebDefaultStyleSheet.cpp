/*
 * Supplies, as one constant CSS text, the base look of plain HTML elements: which are blocks, list
 * items, table parts or hidden, and their margins, fonts and list markers.
 */
#include "Platform/UIKit/UIWebDefaultStyleSheet.h"

namespace UIWebDefaultStyleSheet {

// The pointer refers to a string literal, so it stays valid for the whole run and must not be
// freed. Margins in em follow the element's own font size: under a 16px parent, h1 is 32px with
// margins of about 21.4px. Nested lists drop their vertical margins because a rule such as "ul ul"
// is more specific than "ul".
const char* text() {
  // The raw string ends only at its closing css delimiter, so quotes and parentheses need no
  // escapes, and a C++ comment written inside would become part of the style sheet.
  return R"css(
html { display: block; position: relative; }
head, title, meta, link, style, script, template, noscript { display: none; }
body { display: block; margin: 8px; }

p, div, address, article, aside, footer, header, main, nav, section, figure, figcaption, center, form,
fieldset, details, summary, hr, pre, blockquote, dl, dt, dd, ul, ol, menu, h1, h2, h3, h4, h5, h6 {
  display: block;
}
p, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
dd { margin-left: 40px; }
center { text-align: center; }

h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; font-weight: bold; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; font-weight: bold; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; font-weight: bold; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; font-weight: bold; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; font-weight: bold; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; font-weight: bold; }

ul, ol, menu { margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul, menu { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
ol ol, ul ol { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }

table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { font-weight: bold; text-align: center; }

b, strong, dt { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
small, sub, sup { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; }
sup { vertical-align: super; }
a[href] { color: #0066CC; text-decoration: underline; }
img { display: inline-block; }
br { display: block; }
hr { border-top: 1px solid #C0C0C0; margin-top: 0.5em; margin-bottom: 0.5em; }
)css";
}

}  // namespace UIWebDefaultStyleSheet
