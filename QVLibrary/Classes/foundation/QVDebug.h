#pragma once
// The library's fault-reporting aids: the banner for faulty resource data, a call-depth check and
// a best-effort report of who called.

#include <string>

#include "Platform/Foundation/NSObject.h"

class QVDebug : public NSObject {
  NS_CLASS(QVDebug, NSObject)
 public:
  // The one shared instance, created on first use and never released.
  static Ref<QVDebug> sharedDebug();
  static Ref<QVDebug> sharedInstance() { return sharedDebug(); }

  // Writes "bugs are bad!" to the system log and the boxed data-error banner with the error text
  // to the log; the program goes on.
  void failWithDataError(const std::string& errorText);
  // Reports an error condition when the current call stack has more entries than `depth`. It only
  // reports: callers that recurse on data stop at limits of their own.
  void checkForInfiniteRecursionWithDepth(unsigned depth);
  // Logs "called from " and the symbol of the caller's caller, as far as the platform can name it
  // ("?" when it cannot).
  [[gnu::noinline]] void printCaller();
};
