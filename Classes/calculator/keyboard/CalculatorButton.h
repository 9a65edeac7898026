#pragma once
// One key of the calculator's keyboards. It carries several titles that repeated presses step
// through, a parameter text per title (what the press sends), the layout character it was made
// for, and a long-press detector; it reports each press to its delegate, the keyboard screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIParameterTextKey.h"

class HXKeyboardUserStateModel;
class UIGestureRecognizer;
class UILongPressGestureRecognizer;

class CalculatorButton : public UIButton, public UIParameterTextKey {
  NS_CLASS(CalculatorButton, UIButton)
 public:
  // How long a finger must stay down for a long press.
  static constexpr double kLongPressDuration = 1.2;

  Ref<CalculatorButton> initWithFrame(CGRect frame);

  // The titles; the platform title is all of them joined with blanks. Fewer titles than the press
  // count points past start the key again at its first title.
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  void setTitleArray(const std::vector<std::string>& titles);
  // The titles split at every blank, empty pieces kept: "" is one empty title.
  void setTitleString(const std::string& titles);
  std::string titleString() const;

  // The parameter text of the title the next press uses: its own entry when not empty, else the
  // title itself; none when there is neither.
  std::optional<std::string> paramText() const;
  std::optional<std::string> currentParameterText() const override { return paramText(); }
  const std::vector<std::string>& paramTextArray() const { return paramTextArray_; }
  // Pads the entries with empty texts up to the index; none stores the empty text.
  void setParamTextArrayEntryAtIndex(const std::optional<std::string>& text, size_t index);

  // The first title and the second meaning the user gave it: exactly [title, short form] when
  // there is one (never split at blanks), [title] otherwise; the second parameter text follows.
  void updateWithKeyboardUserStateModel(const Ref<HXKeyboardUserStateModel>& state);

  int32_t pressCount() const { return pressCount_; }
  void setPressCount(int32_t count) { pressCount_ = count; }
  void reset() { pressCount_ = 0; }
  bool ignoreNextPress() const { return ignoreNextPress_; }
  void setIgnoreNextPress(bool ignore) { ignoreNextPress_ = ignore; }
  char16_t buttonIdentifier() const { return buttonIdentifier_; }
  void setButtonIdentifier(char16_t identifier) { buttonIdentifier_ = identifier; }
  std::weak_ptr<CalculatorButtonDelegate> delegate() const { return delegate_; }
  void setDelegate(const std::weak_ptr<CalculatorButtonDelegate>& delegate) { delegate_ = delegate; }
  Ref<UILongPressGestureRecognizer> longPressRecognizer() const { return longPressRecognizer_; }

  // Touch-up-inside: unless a consumed long press asked to ignore it, the delegate hears pre and
  // press, the key moves to its next title (wrapping to the first), and the delegate hears post.
  void pressed();
  // Touch-down: a new touch is never ignored.
  void enable() { ignoreNextPress_ = false; }
  void longPress(const Ref<UIGestureRecognizer>& recognizer);
  void sendDeleteMessageToDelegate();

 protected:
  void setUp() override;

 private:
  std::vector<std::string> titleArray_;
  std::vector<std::string> paramTextArray_;
  int32_t pressCount_ = 0;
  std::weak_ptr<CalculatorButtonDelegate> delegate_;
  bool ignoreNextPress_ = false;
  char16_t buttonIdentifier_ = 0;
  Ref<UILongPressGestureRecognizer> longPressRecognizer_;
};
