/*
 * Measures the math object inside a half and records the size against the half itself, so the
 * record answers for the object the caller asked about.
 */
#include "Classes/layout/sizers/SizerCalculationHalf.h"

#include "Classes/matrices/CalculationHalf.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(SizerCalculationHalf);

namespace {
// Below this in either direction a half is suspect: its math object measured nothing real.
constexpr CGFloat kSmallestHalf = 10;
}  // namespace

bool SizerCalculationHalf::computeAllWithObjectStylesheet(const Ref<NSObject>& half, const Ref<QVStyleSheet>& sheet) {
  const auto calculationHalf = cast<CalculationHalf>(half);
  // An object that is not a half, or a half without a math object, is measured as null here, not
  // refused.
  const auto mathObject = calculationHalf ? calculationHalf->mathObject() : nullptr;
  CGSize size = classSizeOfObjectWithStyleSheet(mathObject, sheet);
  if (size.width < kSmallestHalf || size.height < kSmallestHalf) {
    reportErrorCondition();
    size = classSizeOfObjectWithStyleSheet(mathObject, sheet);
  }
  recordSizeObjectSheet(size, half, sheet);
  return true;
}
