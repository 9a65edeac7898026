#pragma once
// The on-device view of the log: a text view that collects every posted log line, keeps the
// newest ones and shows the end of them, until it is taken off the screen.

#include "Platform/UIKit/UITextView.h"
#include "QVLibrary/Classes/foundation/QVDeviceConsoleText.h"

class QVDeviceConsole : public UITextView {
  NS_CLASS(QVDeviceConsole, UITextView)
 public:
  ~QVDeviceConsole() override;
  Ref<QVDeviceConsole> initWithFrame(CGRect frame);
  void logString(const Ref<NSNotification>& notification);
  // A console off the screen stops collecting.
  void removeFromSuperview() override;
  Ref<QVDeviceConsoleText> consoleText() const { return text_; }

 private:
  void showText();
  Ref<QVDeviceConsoleText> text_;
};
