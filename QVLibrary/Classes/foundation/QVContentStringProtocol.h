#pragma once
// A view that can say what text it shows.

#include <string>

class QVContentStringProtocol {
 public:
  virtual ~QVContentStringProtocol() = default;
  virtual std::string qvContentString() const = 0;
};
