#pragma once
// The interface of an object that wraps one complex number, so that code can use either the binary
// (QVComplex) or the decimal (DecimalComplex) form.

#include <string>

#include "Classes/expression/ComplexDouble.h"

class ComplexNumberWrapperProtocol {
 public:
  virtual ~ComplexNumberWrapperProtocol() = default;
  virtual ComplexDouble z() const = 0;
  virtual bool isZero() const = 0;
  virtual std::string roundedDescription() const = 0;
};
