/*
 * Gathers log lines from the notification centre into one bounded string. A posted line passes
 * through the handler to the append step, which trims the oldest text and then tells the change
 * handler.
 */
#include "QVLibrary/Classes/foundation/QVDeviceConsoleText.h"

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/QVLog.h"

QVDeviceConsoleText::~QVDeviceConsoleText() { stopCollecting(); }

void QVDeviceConsoleText::appendLogText(const std::string& line) {
  text_ += line;
  std::size_t length = NSStringUTF16::length(text_);
  // At 10020 units with a first line of 30, its return included, one pass leaves 9990 and the loop
  // ends.
  while (length > kMaximumLength) {
    std::size_t cut = text_.find('\r');
    if (cut != std::string::npos) {
      text_.erase(0, cut + 1);
    } else {
      text_ = NSStringUTF16::substringFromIndex(text_, length - kMaximumLength);
    }
    length = NSStringUTF16::length(text_);
  }
  if (changeHandler_) changeHandler_();
}

void QVDeviceConsoleText::logString(const Ref<NSNotification>& notification) {
  auto line = notification ? cast<NSString>(notification->object()) : nullptr;
  if (line) appendLogText(line->string());
}

void QVDeviceConsoleText::startCollecting() {
  // The flag keeps a single registration, so starting twice does not append each line twice.
  if (collecting_) return;
  collecting_ = true;
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(
      self<QVDeviceConsoleText>(), &QVDeviceConsoleText::logString, QVLogNotification, nullptr);
}

void QVDeviceConsoleText::stopCollecting() {
  if (!collecting_) return;
  collecting_ = false;
  NSNotificationCenter::defaultCenter()->removeObserver(this);
}
