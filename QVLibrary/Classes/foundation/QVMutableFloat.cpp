/*
 * Creates boxed floats, the factory by way of the initializer, and describes their values.
 */
#include "QVLibrary/Classes/foundation/QVMutableFloat.h"

#include "Platform/Foundation/NSStringFormat.h"

Ref<QVMutableFloat> QVMutableFloat::initWithFloat(float n) {
  if (!super::init()) return nullptr;
  n_ = n;
  return self<QVMutableFloat>();
}

Ref<QVMutableFloat> QVMutableFloat::floatWithFloat(float n) { return alloc<QVMutableFloat>()->initWithFloat(n); }

// "%g" keeps six significant digits: 0.1f reads 0.1, and 1234567 reads 1.23457e+06.
std::string QVMutableFloat::description() const { return NSStringWithFormat("%g", static_cast<double>(n_)); }
