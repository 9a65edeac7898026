/*
 * Collects time-stamped notes in order and turns neighbouring pairs into millisecond intervals.
 * mark appends and trims, reset starts a fresh run, results formats the intervals, and log sends
 * that text to standard output, the pasteboard and, when asked, a label on the key window. The
 * marks are expected oldest first, since both the trimming and the subtraction rely on that order.
 */
#include "QVLibrary/Classes/foundation/QVStopwatch.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

NS_REGISTER_CLASS(QVMark);
NS_REGISTER_CLASS(QVStopwatch);

Ref<QVStopwatch> QVStopwatch::sharedInstance() { return QVNamedObject::sharedInstanceOf<QVStopwatch>(); }

Ref<QVNamedObject> QVStopwatch::init() {
  if (!super::init()) return nullptr;
  marks_.clear();
  return self<QVNamedObject>();
}

void QVStopwatch::mark(const std::string& note) {
  auto m = alloc<QVMark>();
  m->setNote(note);
  m->setDate(NSDate::date());
  marks_.push_back(m);
  // Drops from the front so that the newest 1000 stay: with 1001 marks, one goes. The oldest kept
  // mark then serves only as the start of the first interval.
  if (marks_.size() > kMostMarks)
    marks_.erase(marks_.begin(), marks_.begin() + static_cast<long>(marks_.size() - kMostMarks));
}

void QVStopwatch::reset() {
  marks_.clear();
  mark("start");
}

std::optional<std::string> QVStopwatch::results() const {
  if (marks_.size() < 2) return std::nullopt;
  std::string text;
  // Starts at 1 because a note names the interval that ends at its mark: "start" at 0 s, "a" at
  // 0.120 s and "b" at 0.200 s give "a: 120 b: 80 ".
  for (std::size_t i = 1; i < marks_.size(); ++i) {
    double seconds =
        marks_[i]->date()->timeIntervalSinceReferenceDate() - marks_[i - 1]->date()->timeIntervalSinceReferenceDate();
    // Round half to even, the default rounding mode: 1.5 gives 2, 2.5 gives 2.
    double ms = std::nearbyint(seconds * 1000);
    // A whole number of milliseconds, written without a fraction or an exponent.
    text += NSStringWithFormat("%@: %@ ", marks_[i]->note(), NSStringWithFormat("%.0f", ms));
  }
  return text;
}

void QVStopwatch::log() {
  // The old label goes first, even when screen logging is now off, so that results do not pile up
  // or linger on the window.
  if (resultsLabel_) resultsLabel_->removeFromSuperview();
  resultsLabel_.reset();
  std::string text = results().value_or("");
  QVLogOutput::writeStandardOutput("times are in ms\n");
  QVLogOutput::writeStandardOutput(text + "\n");
  UIPasteboard::generalPasteboard()->setString(text);
  if (!logToScreen_) return;
  auto window = UIApplication::sharedApplication()->keyWindow();
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setBackgroundColor(UIColor::whiteColor());
  label->setNumberOfLines(0);
  bool pad = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad;
  label->setFont(UIFont::systemFontOfSize(pad ? 20 : 14));
  label->setText(text);
  label->sizeToFit();
  CGSize s = label->frame().size;
  label->setFrame(CGRectMake(0, 70, s.width, s.height));
  if (window) window->addSubview(label);
  resultsLabel_ = label;
}
