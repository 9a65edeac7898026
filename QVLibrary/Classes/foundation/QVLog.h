#pragma once
// The library's log: lines on standard output, indented by a process-wide count of spaces that
// changes in steps of 2, each also posted as "QVLogNotification" (its object the indented line
// ending in a carriage return) so that an on-device console can show it.

#include <string>

// The name of the notification posted for every log line.
inline constexpr const char* QVLogNotification = "QVLogNotification";

namespace NSString_QVAdditions {

// Adds 2 to the indent; at an indent of 100 or more it first reports an error condition (and still
// indents).
void qvIndent();
// Subtracts 2 from the indent; at an indent of 1 or less it first reports an error condition (and
// still outdents, so the indent can become negative; a negative indent writes no spaces).
void qvOutdent();
int qvIndentLevel();
// Sets the indent directly (a fresh start for tests).
void qvSetIndentLevel(int indent);

// Writes the indent, the text and a newline to standard output, then posts the indent, the text and
// a carriage return.
void qvPrintLine(const std::string& text);
// The same without the newline and without the carriage return.
void qvPrint(const std::string& text);

}  // namespace NSString_QVAdditions
