#pragma once
// A boxed signed 32-bit integer that can change, for counters kept in dictionaries.

#include <cstdint>

#include "Platform/Foundation/NSObject.h"

class QVMutableInteger : public NSObject {
  NS_CLASS(QVMutableInteger, NSObject)
 public:
  Ref<QVMutableInteger> init() {
    if (!super::init()) return nullptr;
    n_ = 0;
    return self<QVMutableInteger>();
  }

  int32_t n() const { return n_; }
  void setN(int32_t n) { n_ = n; }

 private:
  int32_t n_ = 0;
};
