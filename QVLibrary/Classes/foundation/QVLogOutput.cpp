/*
 * Routes two text channels, each to its sink when one is installed and to a file otherwise. One
 * mutex covers writing as well as replacing a sink or file, so a sink is not swapped while it
 * runs. The capture class installs its sinks on construction and puts the earlier ones back on
 * destruction, so nested captures must end in the reverse of the order they began.
 */
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

#include <mutex>
#include <string>
#include <utility>

namespace QVLogOutput {
namespace {

// One lock for both channels, so lines written from different threads never interleave.
std::mutex& outputMutex() {
  // Built on first use, so code that logs during static initialization finds the mutex ready.
  static std::mutex mutex;
  return mutex;
}

struct Channels {
  FILE* standardOutputFile = stdout;
  Sink standardOutputSink;
  Sink systemLogSink;
};

Channels& channels() {
  static Channels c;
  return c;
}

void writeToFile(FILE* file, std::string_view bytes) {
  // With a null file the text is dropped without a report.
  if (!file || bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fflush(file);
}

}  // namespace

void writeStandardOutput(std::string_view bytes) {
  std::lock_guard lock(outputMutex());
  Channels& c = channels();
  if (c.standardOutputSink) {
    // The sink runs with the lock held, and std::mutex is not recursive: a sink must not write to
    // either channel or replace a sink or file.
    c.standardOutputSink(bytes);
  } else {
    writeToFile(c.standardOutputFile, bytes);
  }
}

void writeSystemLog(std::string_view line) {
  std::string text(line);
  // The newline joins the text before the write, so the sink or file receives the whole line in
  // one piece.
  text += '\n';
  std::lock_guard lock(outputMutex());
  Channels& c = channels();
  if (c.systemLogSink) {
    c.systemLogSink(text);
  } else {
    writeToFile(stderr, text);
  }
}

void setStandardOutputFile(FILE* file) {
  std::lock_guard lock(outputMutex());
  channels().standardOutputFile = file;
}

Sink setStandardOutputSink(Sink sink) {
  std::lock_guard lock(outputMutex());
  return std::exchange(channels().standardOutputSink, std::move(sink));
}

Sink setSystemLogSink(Sink sink) {
  std::lock_guard lock(outputMutex());
  return std::exchange(channels().systemLogSink, std::move(sink));
}

}  // namespace QVLogOutput

QVScopedOutputCapture::QVScopedOutputCapture()
    : standardOutput_(std::make_shared<std::string>()), systemLog_(std::make_shared<std::string>()) {
  // The sinks hold shared pointers to the strings and not the capture object itself, so a copy of
  // a sink that outlives the capture still appends to a living string.
  auto out = standardOutput_;
  auto log = systemLog_;
  previousStandardOutput_ = QVLogOutput::setStandardOutputSink([out](std::string_view b) { out->append(b); });
  previousSystemLog_ = QVLogOutput::setSystemLogSink([log](std::string_view b) { log->append(b); });
}

QVScopedOutputCapture::~QVScopedOutputCapture() {
  QVLogOutput::setStandardOutputSink(std::move(previousStandardOutput_));
  QVLogOutput::setSystemLogSink(std::move(previousSystemLog_));
}

void QVScopedOutputCapture::clear() {
  // The sinks append under the output lock; clearing between writes from one thread is safe.
  standardOutput_->clear();
  systemLog_->clear();
}
