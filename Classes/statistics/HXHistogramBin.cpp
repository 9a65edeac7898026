/*
 * Decides whether a value belongs to one histogram bin and prints the bin for debugging; a value
 * on a boundary belongs only if that boundary's flag is set.
 */
#include "Classes/statistics/HXHistogramBin.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"

bool HXHistogramBin::containsDouble(double value) const {
  if (value < bottom_ || value > top_) return false;
  // If both boundaries are equal, the bottom's flag decides.
  if (value == bottom_) return includesBottom_;
  if (value == top_) return includesTop_;
  return true;
}

std::string HXHistogramBin::description() const {
  const auto name = QVObjectNamer::sharedNamer()->nameForObject(std::const_pointer_cast<NSObject>(shared_from_this()));
  return NSStringWithFormat("%s %s%g, %g%s %ld", name, includesBottom_ ? "[" : "(", bottom_, top_,
                            includesTop_ ? "]" : ")", static_cast<long>(nData_));
}

NS_REGISTER_CLASS(HXHistogramBin);
