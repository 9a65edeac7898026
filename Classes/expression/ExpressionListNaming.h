#pragma once
// What the token texts need of a list of user expressions: its size and the display name of an
// entry. The user-constant list answers it, so that "@k2" shows the second constant's name.

#include <string>

#include "Platform/Foundation/NSObject.h"

class ExpressionListNaming {
 public:
  virtual ~ExpressionListNaming() = default;
  virtual NSInteger count() const = 0;
  // The entry's name, or the list's prefix followed by index + 1 when it has none.
  virtual std::string fullFunctionNameWithIndex(NSInteger index) const = 0;
};
