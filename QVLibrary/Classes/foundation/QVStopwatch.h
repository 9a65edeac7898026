#pragma once
// A stopwatch for timing key presses: notes marked with the time, and the milliseconds between
// consecutive marks. It keeps the newest marks only, so that marking every key press for a whole
// run cannot fill memory.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSDate.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class UILabel;

class QVMark : public NSObject {
  NS_CLASS(QVMark, NSObject)
 public:
  Ref<NSDate> date() const { return date_; }
  void setDate(const Ref<NSDate>& date) { date_ = date; }
  std::string note() const { return note_; }
  void setNote(const std::string& note) { note_ = note; }

 private:
  Ref<NSDate> date_;
  std::string note_;
};

class QVStopwatch : public QVNamedObject {
  NS_CLASS(QVStopwatch, QVNamedObject)
 public:
  // The marks kept: more than a long session's key presses need for timing, few enough to cost
  // nothing.
  static constexpr std::size_t kMostMarks = 1000;

  static Ref<QVStopwatch> sharedInstance();
  Ref<QVNamedObject> init() override;

  void mark(const std::string& note);
  // Empties the marks and marks "start".
  void reset();
  // "note: ms " for each mark after the first; none with fewer than two marks.
  std::optional<std::string> results() const;
  // Writes the results to standard output (and to the screen when asked).
  void log();

  std::vector<Ref<QVMark>>& markArray() { return marks_; }
  bool logToScreen() const { return logToScreen_; }
  void setLogToScreen(bool on) { logToScreen_ = on; }
  Ref<UILabel> resultsLabel() const { return resultsLabel_; }

 private:
  std::vector<Ref<QVMark>> marks_;
  bool logToScreen_ = false;
  Ref<UILabel> resultsLabel_;
};
