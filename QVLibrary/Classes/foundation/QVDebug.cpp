/*
 * Reports faults to the log without stopping the program. The depth check and the caller report
 * both capture raw stack frames with backtrace, and the latter passes one on to be turned into a
 * readable name.
 */
#include "QVLibrary/Classes/foundation/QVDebug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// A thread's stack cannot hold a million frames, so a deeper limit can never be exceeded; the cap
// keeps the frame buffer small whatever depth a caller passes.
constexpr size_t kDeepestCountedStack = 1000000;

// "module(mangled+0x1f) [0xaddr]" gives the demangled function name when there is one.
std::string symbolText(void* frame) {
  // The array and its strings share one allocation, so a single free releases them, after the text
  // has been copied out.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(&frame, 1), &std::free);
  if (!symbols || !symbols.get()[0]) return "?";
  std::string text = symbols.get()[0];
  // The search for the plus starts at the parenthesis, so one in the module's path is not mistaken
  // for the offset. "app(_Z3foov+0x1f)" yields "_Z3foov", shown as "foo()".
  size_t open = text.find('('), plus = text.find('+', open == std::string::npos ? 0 : open);
  if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // Names that do not demangle, such as plain C functions, are returned as they stand.
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
  }
  return text.empty() ? "?" : text;
}
}  // namespace

Ref<QVDebug> QVDebug::sharedDebug() {
  static const Ref<QVDebug> shared = alloc<QVDebug>()->init()->self<QVDebug>();
  return shared;
}

void QVDebug::failWithDataError(const std::string& errorText) {
  using NSString_QVAdditions::qvPrintLine;
  // 52 is the width of the boxed lines below.
  const std::string stars(52, '*');
  QVLogOutput::writeSystemLog("bugs are bad!");
  qvPrintLine(stars);
  qvPrintLine("** The program is crashing due to a data error.   **");
  qvPrintLine("** If you are entering data, you might want to    **");
  qvPrintLine("** check the data you just entered.               **");
  qvPrintLine("** The error is described below:                  **");
  qvPrintLine(stars);
  qvPrintLine(errorText);
  qvPrintLine("");
}

void QVDebug::checkForInfiniteRecursionWithDepth(unsigned depth) {
  // One frame beyond the limit is enough to show it was passed: for depth 100, up to 101 frames
  // are fetched and 101 triggers the report. A depth of 1000000 or more cannot trigger it.
  size_t wanted = std::min<size_t>(static_cast<size_t>(depth) + 1, kDeepestCountedStack);
  std::vector<void*> frames(wanted);
  int entries = backtrace(frames.data(), static_cast<int>(wanted));
  if (entries > 0 && static_cast<size_t>(entries) > depth) reportErrorCondition();
}

void QVDebug::printCaller() {
  void* frames[3];
  int entries = backtrace(frames, 3);
  if (entries < 3) return;
  // Frame 0 is this method, 1 its caller and 2 the caller's caller. Inlining this method would
  // shift that count, so the declaration forbids it.
  NSString_QVAdditions::qvPrintLine("called from " + symbolText(frames[2]));
}
