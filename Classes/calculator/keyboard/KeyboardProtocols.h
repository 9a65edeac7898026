#pragma once
// The interfaces of the keyboard road: a key reports its presses to its delegate (the screen), the
// keyboard asks its screen for the entry it edits and its container for the entering mode, and
// catalogues and other inputs hand texts and elements to the screen's input handler.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Foundation/NSObject.h"

class CalculatorButton;
class ExpressionList;
class QVInputProtocol;

// What a key tells the screen; the key calls pre, press, then advances its own title, then post.
class CalculatorButtonDelegate {
 public:
  virtual ~CalculatorButtonDelegate() = default;
  virtual void buttonPressedPre(const Ref<CalculatorButton>& key) = 0;
  virtual void buttonPressedPost(const Ref<CalculatorButton>& key) = 0;
  virtual void buttonPressed(const Ref<CalculatorButton>& key) = 0;
  // A long press; answers whether it consumed the touch (the touch-up that follows is then ignored).
  virtual bool buttonPressedLong(const Ref<CalculatorButton>& key) = 0;
  virtual void qvDeleteBackward() = 0;
};

// What the keyboard asks of the screen that owns it.
class KeyboardDelegate : public CalculatorButtonDelegate {
 public:
  virtual NSInteger currentTokenCount() = 0;
  virtual int32_t entering() const = 0;
  // The object the keys edit; none when there is none.
  virtual std::shared_ptr<QVInputProtocol> editingObject() = 0;
};

// Input of any kind: a key's parameter text, a catalogue's text, a token, an array of tokens or
// another element.
class QVUserInputHandlingProtocol {
 public:
  virtual ~QVUserInputHandlingProtocol() = default;
  virtual void qvHandleUserInputWithObject(const Ref<NSObject>& object) = 0;
};

// What a function catalogue hands back to the screen that opened it.
class FunctionSelectViewControllerDelegate {
 public:
  virtual ~FunctionSelectViewControllerDelegate() = default;
  virtual void functionSelectedWithText(const std::string& text) = 0;
};

// The view that holds a keyboard (the calculator view, the matrix-entry view): the entering mode,
// the screen whose entry the keys edit, and the list the entry belongs to. It also declares the
// property "controller" for key-value coding, through which the keyboard finds its keys' delegate.
class KeyboardContainerProtocol {
 public:
  virtual ~KeyboardContainerProtocol() = default;
  virtual int32_t entering() const = 0;
  virtual std::shared_ptr<KeyboardDelegate> keyboardController() const = 0;
  // None for the main calculator and the entering modes without a list.
  virtual Ref<ExpressionList> target() const = 0;
};
