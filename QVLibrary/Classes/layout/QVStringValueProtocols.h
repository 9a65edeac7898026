#pragma once
// The texts an object may offer to be measured by: the text of its value as shown
// (displayStringValue) and the text it shows in an input line (toInputDisplayString). The string
// sizers ask for them in that order; the engine's values and token lists adopt them.

#include <string>

class QVDisplayStringValue {
 public:
  virtual ~QVDisplayStringValue() = default;
  virtual std::string displayStringValue() const = 0;
};

class QVInputDisplayString {
 public:
  virtual ~QVInputDisplayString() = default;
  virtual std::string toInputDisplayString() const = 0;
};
