#include "Classes/calculator/keyboard/CalculatorButton.h"

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"

NS_REGISTER_CLASS(CalculatorButton);

Ref<CalculatorButton> CalculatorButton::initWithFrame(CGRect frame) {
  if (!UIButton::initWithFrame(frame)) return nullptr;
  return self<CalculatorButton>();
}

// Keys are also made by class name (ButtonLayout), so their wiring is done here, where every
// initialiser passes.
void CalculatorButton::setUp() {
  UIButton::setUp();
  auto me = self<NSObject>();
  addTargetActionForControlEvents(
      me, [](const Ref<UIControl>& key, UIEvent*) { cast<CalculatorButton>(key)->pressed(); },
      UIControlEventTouchUpInside);
  addTargetActionForControlEvents(
      me, [](const Ref<UIControl>& key, UIEvent*) { cast<CalculatorButton>(key)->enable(); }, UIControlEventTouchDown);
  longPressRecognizer_ = alloc<UILongPressGestureRecognizer>();
  longPressRecognizer_->init();
  Weak<CalculatorButton> weakSelf = self<CalculatorButton>();
  longPressRecognizer_->addAction([weakSelf](const Ref<UIGestureRecognizer>& r) {
    if (auto key = weakSelf.lock()) key->longPress(r);
  });
  longPressRecognizer_->setMinimumPressDuration(kLongPressDuration);
  // The key's own touches go on, so that a long press the screen does not take is a press.
  longPressRecognizer_->setCancelsTouchesInView(false);
  addGestureRecognizer(longPressRecognizer_);
}

void CalculatorButton::setTitleArray(const std::vector<std::string>& titles) {
  if (&titles != &titleArray_) titleArray_ = titles;
  if (pressCount_ < 0 || static_cast<size_t>(pressCount_) >= titleArray_.size()) pressCount_ = 0;
  setTitleForState(titleString(), UIControlStateNormal);
}

void CalculatorButton::setTitleString(const std::string& titles) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t blank = titles.find(' ', start);
    pieces.push_back(titles.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  setTitleArray(pieces);
}

std::string CalculatorButton::titleString() const {
  std::string joined;
  for (size_t i = 0; i < titleArray_.size(); ++i) joined += (i ? " " : "") + titleArray_[i];
  return joined;
}

std::optional<std::string> CalculatorButton::paramText() const {
  if (pressCount_ < 0) return std::nullopt;
  const auto i = static_cast<size_t>(pressCount_);
  if (i < paramTextArray_.size() && !paramTextArray_[i].empty()) return paramTextArray_[i];
  if (i < titleArray_.size()) return titleArray_[i];
  return std::nullopt;
}

void CalculatorButton::setParamTextArrayEntryAtIndex(const std::optional<std::string>& text, size_t index) {
  if (paramTextArray_.size() <= index) paramTextArray_.resize(index + 1);
  paramTextArray_[index] = text.value_or("");
}

void CalculatorButton::updateWithKeyboardUserStateModel(const Ref<HXKeyboardUserStateModel>& state) {
  const std::string first = titleArray_.empty() ? "" : titleArray_.front();
  const auto shortForm = state ? state->secondaryDisplayTextForKeyWithTitle(first) : std::nullopt;
  // The short form may hold a blank (a constant named "my c"), so the titles are set, not split.
  if (shortForm && !shortForm->empty())
    setTitleArray({first, *shortForm});
  else
    setTitleArray({first});
  setParamTextArrayEntryAtIndex(state ? state->secondaryParamTextForKeyWithTitle(first) : std::nullopt, 1);
}

void CalculatorButton::pressed() {
  if (ignoreNextPress_) {
    ignoreNextPress_ = false;
    return;
  }
  // The delegate may rebuild the keyboard or leave the screen during the press: the key and the
  // delegate are held for the whole sequence.
  auto key = self<CalculatorButton>();
  auto delegate = delegate_.lock();
  if (!delegate || !paramText()) return;
  delegate->buttonPressedPre(key);
  delegate->buttonPressed(key);
  ++pressCount_;
  if (static_cast<size_t>(pressCount_) >= titleArray_.size()) reset();
  delegate->buttonPressedPost(key);
}

void CalculatorButton::longPress(const Ref<UIGestureRecognizer>& recognizer) {
  if (!recognizer || recognizer->state() != UIGestureRecognizerStateBegan) return;
  auto key = self<CalculatorButton>();
  auto delegate = delegate_.lock();
  if (!delegate) return;
  ignoreNextPress_ = delegate->buttonPressedLong(key);
}

void CalculatorButton::sendDeleteMessageToDelegate() {
  if (auto delegate = delegate_.lock()) delegate->qvDeleteBackward();
}
