#pragma once
// Typing handed on by a view that does not keep the text itself: a label whose owner edits the
// model behind it.

#include <string>

class QVKeyInput {
 public:
  virtual ~QVKeyInput() = default;
  virtual void qvInsertText(const std::string& text) = 0;
  virtual void qvDeleteBackward() = 0;
  virtual bool qvHasText() = 0;
};
