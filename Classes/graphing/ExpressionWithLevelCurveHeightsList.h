#pragma once
// The implicit functions f(x, y): an expression list whose every entry has its own level-curve
// heights, entry i's at index i of the heights array.

#include <cstdint>
#include <string>

#include "Classes/expression/ExpressionList.h"
#include "Platform/Foundation/NSArray.h"

class LevelCurveHeights;

class ExpressionWithLevelCurveHeightsList : public ExpressionList {
  NS_CLASS(ExpressionWithLevelCurveHeightsList, ExpressionList)
 public:
  // The list's own set-up, then fresh heights until the array holds n of them.
  Ref<ExpressionWithLevelCurveHeightsList> initWithMaxN(int32_t max, NSInteger n);
  Ref<ExpressionWithLevelCurveHeightsList> initWithMax(int32_t max) { return initWithMaxN(max, max); }

  Ref<NSMutableArray> levelCurveHeightsArray() const { return levelCurveHeightsArray_; }
  // Takes the array (only its heights objects), padded with fresh ones up to the number of
  // entries, so that every entry has heights however short an archived array was.
  void setLevelCurveHeightsArray(const Ref<NSArray>& heights);
  // The heights of entry i; an index past the end gets fresh heights up to it. Nil below 0.
  Ref<LevelCurveHeights> levelCurveHeightsAtIndex(NSInteger i);

  // "input=heights".
  std::string descriptionWithIndex(NSInteger i);
  // Implicit functions show no name.
  std::string functionDisplayNameWithIndex(NSInteger) const { return {}; }

 private:
  void padHeightsTo(NSInteger count);

  Ref<NSMutableArray> levelCurveHeightsArray_ = NSMutableArray::array();
};
