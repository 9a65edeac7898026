#pragma once
// A control that stands for one key of the application's own keyboards: it answers the parameter
// text (the command or the text it types) that its next press sends. Scripts press such keys by
// that text, through the ordinary touch path.

#include <optional>
#include <string>

class UIParameterTextKey {
 public:
  virtual ~UIParameterTextKey() = default;
  // None when a press would send nothing.
  virtual std::optional<std::string> currentParameterText() const = 0;
};
