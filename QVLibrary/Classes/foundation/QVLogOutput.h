#pragma once
// Where the library's text goes. Soft assertions, log lines and banners are the program's standard
// output, byte for byte; the system log is standard error. Both can be redirected: the evaluation
// tool keeps its standard output for results, and tests capture what was written.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace QVLogOutput {

using Sink = std::function<void(std::string_view bytes)>;

// Writes bytes exactly as given (no newline added) to the standard-output channel.
void writeStandardOutput(std::string_view bytes);
// Writes one line (a newline is added) to the system log.
void writeSystemLog(std::string_view line);

// Sends the standard-output channel to a file (stdout by default; stderr for the evaluation tool).
void setStandardOutputFile(FILE* file);
// Replaces the channels by a sink; an empty function restores the file. Answers the previous sink.
Sink setStandardOutputSink(Sink sink);
Sink setSystemLogSink(Sink sink);

}  // namespace QVLogOutput

// Collects both channels into strings while it lives (tests read exactly what was written).
class QVScopedOutputCapture {
 public:
  QVScopedOutputCapture();
  ~QVScopedOutputCapture();
  QVScopedOutputCapture(const QVScopedOutputCapture&) = delete;
  QVScopedOutputCapture& operator=(const QVScopedOutputCapture&) = delete;

  const std::string& standardOutput() const { return *standardOutput_; }
  const std::string& systemLog() const { return *systemLog_; }
  void clear();

 private:
  std::shared_ptr<std::string> standardOutput_;
  std::shared_ptr<std::string> systemLog_;
  QVLogOutput::Sink previousStandardOutput_;
  QVLogOutput::Sink previousSystemLog_;
};
