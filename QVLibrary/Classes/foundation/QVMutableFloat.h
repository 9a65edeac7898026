#pragma once
// A boxed float that can change, for running values kept in collections (column widths, row heights).

#include <string>

#include "Platform/Foundation/NSObject.h"

class QVMutableFloat : public NSObject {
  NS_CLASS(QVMutableFloat, NSObject)
 public:
  Ref<QVMutableFloat> init() { return initWithFloat(0); }
  Ref<QVMutableFloat> initWithFloat(float n);
  static Ref<QVMutableFloat> floatWithFloat(float n);
  // A new box holding 0.
  static Ref<QVMutableFloat> zero() { return floatWithFloat(0); }

  float n() const { return n_; }
  void setN(float n) { n_ = n; }
  float floatValue() const { return n_; }
  // "%g" of the value.
  std::string description() const override;

 private:
  float n_ = 0;
};
