/*
 * Writes log text with the current indent and announces it to observers. Both print calls run
 * through one helper, which prefixes the spaces, sends the text to the standard-output channel and
 * then posts it as a notification. The indent is a single atomic count, so a change made on one
 * thread shows in the next line of every other.
 */
#include "QVLibrary/Classes/foundation/QVLog.h"

#include <atomic>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NSString_QVAdditions {
namespace {
std::atomic<int> logIndent{0};

std::string indentSpaces() {
  // Unbalanced outdents can take the count below zero; converted to size_t unclamped, it would ask
  // for an enormous string.
  int indent = logIndent.load();
  return std::string(indent > 0 ? static_cast<size_t>(indent) : 0, ' ');
}

void writeAndPost(const std::string& text, const char* lineEnd, const char* postedEnd) {
  std::string indented = indentSpaces() + text;
  // The channel's lock is released again before the notification goes out, so an observer may
  // write output of its own.
  QVLogOutput::writeStandardOutput(indented + lineEnd);
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVLogNotification,
                                                                    NSString::stringWithString(indented + postedEnd));
}
}  // namespace

// The limits are soft: a runaway indent or an unbalanced outdent is reported, and the count moves on.
void qvIndent() {
  // An indent of 98 passes and becomes 100; the next call reports and still moves on to 102.
  checkCondition(logIndent.load() < 100);
  logIndent += 2;
}

void qvOutdent() {
  checkCondition(logIndent.load() > 1);
  logIndent -= 2;
}

int qvIndentLevel() { return logIndent.load(); }
void qvSetIndentLevel(int indent) { logIndent = indent; }

void qvPrintLine(const std::string& text) { writeAndPost(text, "\n", "\r"); }
void qvPrint(const std::string& text) { writeAndPost(text, "", ""); }

}  // namespace NSString_QVAdditions
