/*
 * Joins a text view to a separate collector of log lines. The collector calls back after each
 * appended line, and the view then copies the whole text and scrolls to its end. Collecting starts
 * during initialisation and stops on removal from the superview or on destruction.
 */
#include "QVLibrary/Classes/foundation/QVDeviceConsole.h"

#include <algorithm>
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVDeviceConsole);

// The collector is still null if the base initialiser failed.
QVDeviceConsole::~QVDeviceConsole() {
  if (text_) text_->stopCollecting();
}

Ref<QVDeviceConsole> QVDeviceConsole::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setEditable(false);
  text_ = alloc<QVDeviceConsoleText>();
  // The console owns the collector, which owns this handler; a strong reference here would form a
  // cycle and keep all of them alive.
  Weak<QVDeviceConsole> weak = self<QVDeviceConsole>();
  text_->setChangeHandler([weak] {
    if (auto console = weak.lock()) console->showText();
  });
  text_->startCollecting();
  return self<QVDeviceConsole>();
}

void QVDeviceConsole::logString(const Ref<NSNotification>& notification) { text_->logString(notification); }

void QVDeviceConsole::showText() {
  auto keep = self<QVDeviceConsole>();
  setText(text_->text());
  // The newest lines at the bottom stay in view (a short text stays at the top).
  setContentOffsetAnimated(CGPointMake(0, std::max(0.0, contentSize().height - bounds().size.height)), true);
  if (auto parent = superview()) parent->bringSubviewToFront(keep);
  setScrollEnabled(true);
}

void QVDeviceConsole::removeFromSuperview() {
  text_->stopCollecting();
  UITextView::removeFromSuperview();
}
