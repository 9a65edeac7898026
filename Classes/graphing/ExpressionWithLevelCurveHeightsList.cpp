/*
 * Keeps one heights object per expression by padding an array with fresh ones. Padding happens at
 * set-up, when another array is taken over and when an index is read, so callers need not fill the
 * array themselves.
 */
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"

#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<ExpressionWithLevelCurveHeightsList> ExpressionWithLevelCurveHeightsList::initWithMaxN(int32_t max, NSInteger n) {
  super::initWithMaxN(max, n);
  // A negative max becomes 0 before the cast, since an unsigned conversion would turn it into a
  // huge capacity.
  levelCurveHeightsArray_ = NSMutableArray::arrayWithCapacity(max > 0 ? static_cast<NSUInteger>(max) : 0);
  padHeightsTo(n);
  return self<ExpressionWithLevelCurveHeightsList>();
}

void ExpressionWithLevelCurveHeightsList::padHeightsTo(NSInteger count) {
  while (static_cast<NSInteger>(levelCurveHeightsArray_->count()) < count) {
    levelCurveHeightsArray_->addObject(alloc<LevelCurveHeights>()->init());
  }
}

void ExpressionWithLevelCurveHeightsList::setLevelCurveHeightsArray(const Ref<NSArray>& heights) {
  auto kept = NSMutableArray::array();
  if (heights) {
    for (const auto& element : *heights) {
      // Anything else in a doctored archive becomes fresh heights at its place.
      kept->addObject(cast<LevelCurveHeights>(element) ? element : alloc<LevelCurveHeights>()->init());
    }
  }
  levelCurveHeightsArray_ = kept;
  padHeightsTo(nExpressions());
}

Ref<LevelCurveHeights> ExpressionWithLevelCurveHeightsList::levelCurveHeightsAtIndex(NSInteger i) {
  if (i < 0) return nullptr;
  // Reading can lengthen the array: asking an array of 3 for index 5 pads it to 6 and returns the
  // last of the new objects.
  padHeightsTo(i + 1);
  return levelCurveHeightsArray_->objectAtIndex<LevelCurveHeights>(static_cast<NSUInteger>(i));
}

std::string ExpressionWithLevelCurveHeightsList::descriptionWithIndex(NSInteger i) {
  auto heights = levelCurveHeightsAtIndex(i);
  return nonNilExpressionString(i) + "=" + (heights ? heights->heightsAsString() : std::string());
}

NS_REGISTER_CLASS(ExpressionWithLevelCurveHeightsList);
