/*
 * Records alert texts and passes them to the presenter if one is set, using one process-wide
 * state. A one-shot alert goes through alertWithText, which logs it, to mainThreadAlertWithText,
 * which records and presents it.
 */
#include "Classes/expression/UIAlertView_additions.h"

#include <mutex>
#include <set>

#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace UIAlertView_additions {
namespace {

// The engine may raise alerts from any thread, so the shared state is locked.
struct AlertState {
  std::mutex mutex;
  std::set<std::string> oneShotTextsShown;
  std::vector<std::string> shown;
  AlertPresenter presenter;
};

AlertState& state() {
  // A local static is built on first use, and C++ makes that construction thread-safe.
  static AlertState s;
  return s;
}

}  // namespace

void mainThreadAlertWithText(const std::string& text) {
  // The presenter is copied under the lock and called after its release, so a presenter that
  // raises another alert does not block on the same mutex.
  AlertPresenter presenter;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().shown.push_back(text);
    presenter = state().presenter;
  }
  if (presenter) presenter(text);
}

void alertWithText(const std::string& text) {
  QVLogOutput::writeSystemLog(text);
  mainThreadAlertWithText(text);
}

void oneShotAlertWithText(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Testing and inserting under one lock lets a single thread win when several raise the same
    // text. The lock must end before alertWithText, which takes it again.
    if (!state().oneShotTextsShown.insert(text).second) return;
  }
  alertWithText(text);
}

void setAlertPresenter(AlertPresenter presenter) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().presenter = std::move(presenter);
}

std::vector<std::string> shownAlertTexts() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().shown;
}

void resetShownAlertsForTesting() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().oneShotTextsShown.clear();
  state().shown.clear();
}

}  // namespace UIAlertView_additions
