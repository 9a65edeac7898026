#pragma once
// The text of the on-device console: it collects every posted log line and keeps the newest
// 10000 UTF-16 units, dropping whole lines from the start where it can. A console view wraps it
// (showing `text()` and scrolling to the bottom whenever it changes).

#include <functional>
#include <string>

#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSObject.h"

class QVDeviceConsoleText : public NSObject {
  NS_CLASS(QVDeviceConsoleText, NSObject)
 public:
  // The most text kept, in UTF-16 code units: enough for a screenful of recent lines while keeping
  // each append cheap.
  static constexpr std::size_t kMaximumLength = 10000;

  ~QVDeviceConsoleText() override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // Appends a posted line (it ends in a carriage return) and trims the start: whole lines through
  // their carriage return while the text is too long, or, with no carriage return left, the
  // oldest units beyond the limit.
  void appendLogText(const std::string& line);
  // The "QVLogNotification" handler: a notification whose object is not a string is ignored.
  void logString(const Ref<NSNotification>& notification);

  // Collecting: from the default notification centre, from any sender. A console that is removed
  // from the screen stops; destruction stops it too.
  void startCollecting();
  void stopCollecting();
  bool isCollecting() const { return collecting_; }

  // Runs after every change of the text (the view updates itself there).
  void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

 private:
  std::string text_;
  bool collecting_ = false;
  std::function<void()> changeHandler_;
};
