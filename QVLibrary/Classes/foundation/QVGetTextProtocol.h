#pragma once
// Anything that offers a text to show (a text row of the settings opens a page of it).

#include <string>

class QVGetTextProtocol {
 public:
  virtual ~QVGetTextProtocol() = default;
  virtual std::string getText() const = 0;
};
