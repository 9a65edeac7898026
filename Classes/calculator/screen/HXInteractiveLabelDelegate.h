#pragma once
// What an interactive label tells its owner: where it was tapped or long-pressed, as a fractional
// position in its shown text (prefix included), that it rebuilt its text, and the typing it was
// handed.

#include "QVLibrary/Classes/foundation/QVKeyInput.h"

class HXInteractiveLabelDelegate : public QVKeyInput {
 public:
  virtual void wasTappedAtCursorPositionWithinDisplayString(double position) = 0;
  virtual void wasLongPressedAtCursorPositionWithinDisplayString(double position) = 0;
  virtual void interactiveLabelDidUpdate() = 0;
};
