/*
 * Decides how many level curves there are and at which heights, looking first at the on/off switch
 * and then at the mode. The text form is built from those two answers, while the editing methods
 * change the explicit list whatever the switch and mode say. Copying goes through the same encode
 * and decode pair as archiving, so a field left out of either is lost from copies too. Equality
 * and hash must be kept in step when a field is added.
 */
#include "Classes/graphing/LevelCurveHeights.h"

#include <cmath>
#include <limits>

#include "Classes/expression/EngineContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

namespace {
// These strings are the archive format, shared by encodeWithCoder and initWithCoder; changing one
// leaves that field unreadable in archives already written.
constexpr const char* kLevelCurvesKey = "LevelCurvesKey";
constexpr const char* kModeKey = "ModeKey";
constexpr const char* kHeightArrayKey = "HeightArrayKey";
constexpr const char* kStartKey = "StartKey";
constexpr const char* kDeltaKey = "DeltaKey";
constexpr const char* kNKey = "NKey";
// NaN compares unequal even to itself, so a missing height must be detected with std::isnan, as
// firstHeight does.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A missing array, an index outside it and an element that does not come back as a number all end
// as NaN, so callers need no bounds checks.
double numberAt(const Ref<NSMutableArray>& array, NSInteger i) {
  if (!array || i < 0 || static_cast<NSUInteger>(i) >= array->count()) return kNaN;
  auto number = array->objectAtIndex<NSNumber>(static_cast<NSUInteger>(i));
  return number ? number->doubleValue() : kNaN;
}
}  // namespace

Ref<LevelCurveHeights> LevelCurveHeights::init() {
  super::init();
  heightArray_ = NSMutableArray::arrayWithCapacity(kMaxExplicitHeights);
  heightArray_->addObject(NSNumber::numberWithDouble(0.0));
  return self<LevelCurveHeights>();
}

NSInteger LevelCurveHeights::curveCount() const {
  if (!levelCurves_) return 1;
  if (mode_ == 0) return n_;
  return heightArray_ ? static_cast<NSInteger>(heightArray_->count()) : 0;
}

// In a run each height is worked out from the start, not from its neighbour, so rounding errors do
// not build up: start 2 and delta 0.5 give 2 + 3 × 0.5 = 3.5 at index 3.
double LevelCurveHeights::heightAtIndex(NSInteger i) const {
  if (!levelCurves_) return i == 0 ? 0.0 : kNaN;
  if (mode_ == 1) return numberAt(heightArray_, i);
  if (mode_ == 0) return (i >= 0 && i <= n_) ? start_ + static_cast<double>(i) * delta_ : kNaN;
  return kNaN;
}

// Reads the explicit list even while another mode is active, and falls back to 0 when that list is
// missing or empty.
double LevelCurveHeights::firstHeight() const {
  const double first = numberAt(heightArray_, 0);
  return std::isnan(first) ? 0.0 : first;
}

// The new height is 0. The list is created on demand because setHeightArray can leave it null;
// kMaxExplicitHeights only sizes it here and does not stop it growing.
void LevelCurveHeights::incrementCount() {
  if (!heightArray_) heightArray_ = NSMutableArray::arrayWithCapacity(kMaxExplicitHeights);
  heightArray_->addObject(NSNumber::numberWithDouble(0.0));
}

// May remove the last remaining height, leaving an empty list, not a null one.
void LevelCurveHeights::decrementCount() {
  if (heightArray_ && heightArray_->count() > 0) heightArray_->removeLastObject();
}

bool LevelCurveHeights::setHeightAtIndexToHeight(NSInteger i, double height) {
  if (!heightArray_ || i < 0 || static_cast<NSUInteger>(i) >= heightArray_->count()) return false;
  // The array object stays the same, so a holder of the reference from heightArray() sees the new
  // height.
  heightArray_->replaceObjectAtIndexWithObject(static_cast<NSUInteger>(i), NSNumber::numberWithDouble(height));
  return true;
}

std::string LevelCurveHeights::heightsAsString() const {
  std::string text;
  const NSInteger count = curveCount();
  // Read once from the current engine context, so the same heights may give different text under
  // another context.
  const int maxDigits = EngineContext::current().maxDigitsForDecimalNotation();
  for (NSInteger i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += NSString_QVAdditions::displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(
        heightAtIndex(i), 3, false, maxDigits, false);
  }
  return text;
}

Ref<NSObject> LevelCurveHeights::copy() const {
  // A deep copy through the archive, so that the copy shares no height list.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // The fields go in at the top level, with no root object, because initWithCoder reads its keys
  // straight from the unarchiver. Encoding must be finished before the bytes are taken.
  encodeWithCoder(*archiver);
  archiver->finishEncoding();
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiver->archiveBytes());
  return alloc<LevelCurveHeights>()->initWithCoder(*unarchiver);
}

bool LevelCurveHeights::isEqual(const NSObject* other) const {
  auto heights = dynamic_cast<const LevelCurveHeights*>(other);
  if (!heights) return false;
  // Two null lists match, but a null list and an empty one do not.
  const bool sameList = heightArray_ && heights->heightArray_ ? heightArray_->isEqual(heights->heightArray_.get())
                                                              : !heightArray_ && !heights->heightArray_;
  return levelCurves_ == heights->levelCurves_ && mode_ == heights->mode_ && sameList && start_ == heights->start_ &&
         delta_ == heights->delta_ && n_ == heights->n_;
}

// Equal heights hash alike: the hash takes only fields that isEqual compares exactly (the doubles
// are left out, as 0 and -0 are equal).
std::size_t LevelCurveHeights::hash() const {
  // The hashed fields can all change, so an object must not be edited while a hashed collection
  // holds it.
  std::size_t h = heightArray_ ? heightArray_->hash() : 0;
  h = h * 31u + static_cast<std::size_t>(mode_);
  h = h * 31u + static_cast<std::size_t>(n_);
  return h * 2u + (levelCurves_ ? 1u : 0u);
}

void LevelCurveHeights::encodeWithCoder(NSCoder& coder) const {
  coder.encodeBoolForKey(levelCurves_, kLevelCurvesKey);
  coder.encodeInt32ForKey(mode_, kModeKey);
  coder.encodeObjectForKey(heightArray_, kHeightArrayKey);
  coder.encodeDoubleForKey(start_, kStartKey);
  coder.encodeDoubleForKey(delta_, kDeltaKey);
  coder.encodeInt32ForKey(n_, kNKey);
}

Ref<NSObject> LevelCurveHeights::initWithCoder(NSCoder& coder) {
  super::init();
  levelCurves_ = coder.decodeBoolForKey(kLevelCurvesKey);
  mode_ = coder.decodeInt32ForKey(kModeKey);
  // Only numbers are heights; a missing list is an empty one, so that "+" works again.
  heightArray_ = NSMutableArray::arrayWithCapacity(kMaxExplicitHeights);
  // The elements move into a fresh mutable list, so later edits work whatever kind of array was
  // archived. Skipped elements close up: a string followed by 5 leaves 5 at index 0.
  if (auto heights = coder.decodeObjectOfClassForKey<NSArray>(kHeightArrayKey)) {
    for (const auto& element : *heights) {
      if (cast<NSNumber>(element)) heightArray_->addObject(element);
    }
  }
  start_ = coder.decodeDoubleForKey(kStartKey);
  delta_ = coder.decodeDoubleForKey(kDeltaKey);
  n_ = coder.decodeInt32ForKey(kNKey);
  return self<LevelCurveHeights>();
}

NS_REGISTER_CLASS(LevelCurveHeights);

// The level-curve editor's rows bind these by key.
NS_REGISTER_PROPERTY_ACCESSORS(LevelCurveHeights, levelCurves, &LevelCurveHeights::levelCurves,
                               &LevelCurveHeights::setLevelCurves);
NS_REGISTER_PROPERTY_ACCESSORS(LevelCurveHeights, mode, &LevelCurveHeights::mode, &LevelCurveHeights::setMode);
NS_REGISTER_PROPERTY_ACCESSORS(LevelCurveHeights, start, &LevelCurveHeights::start, &LevelCurveHeights::setStart);
NS_REGISTER_PROPERTY_ACCESSORS(LevelCurveHeights, delta, &LevelCurveHeights::delta, &LevelCurveHeights::setDelta);
NS_REGISTER_PROPERTY_ACCESSORS(LevelCurveHeights, n, &LevelCurveHeights::n, &LevelCurveHeights::setN);
