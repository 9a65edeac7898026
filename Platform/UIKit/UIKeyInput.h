#pragma once
// A responder that takes typing: the host's typed text, backspace and return go to the first
// responder only when it adopts this.

#include <string>

class UIKeyInput {
 public:
  virtual ~UIKeyInput() = default;
  virtual bool hasText() const = 0;
  virtual void insertText(const std::string& text) = 0;
  virtual void deleteBackward() = 0;
};
