/*
 * Adds up the float readings of an array's elements, the full sum being the partial sum up to the
 * last index.
 */
#include "QVLibrary/Classes/layout/NSArray_QVMathAdditions.h"

#include <algorithm>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVMutableFloat.h"

namespace NSArray_QVMathAdditions {

namespace {
float floatReading(const Ref<NSObject>& element) {
  if (const auto number = cast<NSNumber>(element)) return number->floatValue();
  if (const auto boxed = cast<QVMutableFloat>(element)) return boxed->floatValue();
  if (const auto text = cast<NSString>(element)) return text->floatValue();
  return 0;
}
}  // namespace

float qvFloatSum(const Ref<NSArray>& array) {
  // The count is made signed before 1 is taken off, so an empty array gives -1 and the sum 0.
  return array ? qvFloatSumToIndex(array, NSInteger(array->count()) - 1) : 0;
}

float qvFloatSumToIndex(const Ref<NSArray>& array, NSInteger k) {
  if (!array || k < 0) return 0;
  // For three elements and k = 5, last becomes 2.
  const NSInteger last = std::min<NSInteger>(k, NSInteger(array->count()) - 1);
  float sum = 0;
  for (NSInteger i = 0; i <= last; ++i) sum += floatReading(array->objectAtIndex(i));
  return sum;
}

}  // namespace NSArray_QVMathAdditions
