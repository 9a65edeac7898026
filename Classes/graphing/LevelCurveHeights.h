#pragma once
// The heights at which one implicit function f(x, y) is drawn as level curves f(x, y) = h: a single
// curve at 0 while level curves are off, a run start + k × delta (mode 0), or a list typed one by
// one (mode 1). Every field keeps its value whatever the mode, so switching loses nothing.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSObject.h"

class LevelCurveHeights : public NSObject {
  NS_CLASS(LevelCurveHeights, NSObject)
 public:
  // The most explicit heights the editor lets the user add.
  static constexpr NSInteger kMaxExplicitHeights = 11;

  // Level curves off, mode 0, one explicit height 0, start 0, delta 1, n 1.
  Ref<LevelCurveHeights> init();

  // 1 while level curves are off; n in mode 0; the number of explicit heights otherwise.
  NSInteger curveCount() const;
  // NaN wherever no curve is defined (an explicit index outside the list included).
  double heightAtIndex(NSInteger i) const;
  double firstHeight() const;
  void incrementCount();
  void decrementCount();
  // Replaces explicit height i; NO, changing nothing, for an index outside the list.
  bool setHeightAtIndexToHeight(NSInteger i, double height);
  // The heights of the curves joined by ", " with 3 decimal places; empty when there are none.
  std::string heightsAsString() const;

  bool levelCurves() const { return levelCurves_; }
  void setLevelCurves(bool on) { levelCurves_ = on; }
  int32_t mode() const { return mode_; }
  void setMode(int32_t mode) { mode_ = mode; }
  // Nil only when an archive held no list; the editor's "+" then starts a new one.
  Ref<NSMutableArray> heightArray() const { return heightArray_; }
  void setHeightArray(const Ref<NSMutableArray>& heights) { heightArray_ = heights; }
  double start() const { return start_; }
  void setStart(double start) { start_ = start; }
  double delta() const { return delta_; }
  void setDelta(double delta) { delta_ = delta; }
  int32_t n() const { return n_; }
  void setN(int32_t n) { n_ = n; }

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  bool levelCurves_ = false;
  int32_t mode_ = 0;
  Ref<NSMutableArray> heightArray_;
  double start_ = 0.0;
  double delta_ = 1.0;
  int32_t n_ = 1;
};
