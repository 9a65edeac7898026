#pragma once
// Sums over arrays of numbers, in float arithmetic from the first element on. An element's float
// value is a number's, a boxed float's or a text's leading number; any other element counts 0.

#include "Platform/Foundation/NSArray.h"

namespace NSArray_QVMathAdditions {

// 0 for an empty array.
float qvFloatSum(const Ref<NSArray>& array);
// Elements 0 to k, k cut to the last element; 0 when k is negative.
float qvFloatSumToIndex(const Ref<NSArray>& array, NSInteger k);

}  // namespace NSArray_QVMathAdditions
