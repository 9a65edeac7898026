#pragma once
// What the editing objects need of the programmable keys of the main keyboard.

class KeyboardUserState {
 public:
  virtual ~KeyboardUserState() = default;
  virtual bool programmingEnabled() const = 0;
  // Whether no key carries a meaning of the user's.
  virtual bool isEmpty() const = 0;
};
