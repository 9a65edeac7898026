/*
 * Reads texts of numbers into margin, content, margin triples and works out where each content
 * lies along the axis. A partition stores lengths and no positions: an interval is computed on
 * request by summing the components before it, so changing one component moves all later ones with
 * no further bookkeeping. Two intervals, one for each axis, combine into a rectangle.
 */
#include "QVLibrary/Classes/layout/QVLinearPartition.h"

#include <cstdio>
#include <utility>

#include "Platform/Foundation/NSNumberText.h"
#include "QVLibrary/Classes/foundation/QVTextComponents.h"

Ref<QVInterval> QVInterval::initWithOriginWidth(float origin, float width) {
  if (!super::init()) return nullptr;
  origin_ = origin;
  width_ = width;
  return self<QVInterval>();
}

Ref<QVInterval> QVInterval::intervalWithOriginWidth(float origin, float width) {
  return alloc<QVInterval>()->initWithOriginWidth(origin, width);
}

CGRect QVInterval::CGRectWithInterval(const Ref<QVInterval>& y) const {
  // A nil vertical interval gives a rectangle at y 0 with no height.
  float yOrigin = y ? y->origin() : 0, yWidth = y ? y->width() : 0;
  return CGRectMake(origin_, yOrigin, width_, yWidth);
}

std::string QVInterval::description() const {
  char buffer[64];
  // %g keeps up to six significant digits and drops trailing zeros, so a width of 20 prints as
  // "20"; two such numbers fit well within the buffer.
  std::snprintf(buffer, sizeof buffer, "(%g, %g)", origin_, width_);
  return buffer;
}

Ref<QVLinearPartitionComponent> QVLinearPartitionComponent::initWithLeftMarginContentLengthRightMargin(float left,
                                                                                                       float content,
                                                                                                       float right) {
  if (!super::init()) return nullptr;
  leftMargin_ = left;
  contentLength_ = content;
  rightMargin_ = right;
  return self<QVLinearPartitionComponent>();
}

Ref<QVLinearPartitionComponent> QVLinearPartitionComponent::initWithString(const std::string& text) {
  std::vector<std::string> pieces = QVTextComponents::componentsSeparatedByCharacters(text, ",");
  // Only the first three pieces are used: "10,60,5,9" ignores the 9, and "10,60" gets a right
  // margin of 0.
  auto piece = [&](size_t i) {
    return i < pieces.size() ? NSNumberText::floatFromDouble(NSNumberText::readDouble(pieces[i])) : 0.0f;
  };
  return initWithLeftMarginContentLengthRightMargin(piece(0), piece(1), piece(2));
}

std::string QVLinearPartitionComponent::description() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%g, %g, %g", leftMargin_, contentLength_, rightMargin_);
  return buffer;
}

Ref<QVLinearPartition> QVLinearPartition::initWithComponentArray(ComponentArray components) {
  if (!super::init()) return nullptr;
  components_ = std::move(components);
  return self<QVLinearPartition>();
}

Ref<QVLinearPartition> QVLinearPartition::initWithString(const std::string& text) {
  // "50,60,20,20" splits into four pieces and is padded with two zeros, which gives the components
  // (50, 60, 20) and (20, 0, 0).
  std::vector<std::string> pieces = QVTextComponents::componentsSeparatedByCharacters(text, ",");
  while (pieces.size() % 3 != 0) pieces.push_back("0");
  ComponentArray components;
  // The padding has made the count a multiple of three, so pieces[k + 2] stays in range.
  for (size_t k = 0; k < pieces.size(); k += 3) {
    auto value = [&](size_t i) { return static_cast<float>(NSNumberText::readInt(pieces[k + i])); };
    components.push_back(
        alloc<QVLinearPartitionComponent>()->initWithLeftMarginContentLengthRightMargin(value(0), value(1), value(2)));
  }
  return initWithComponentArray(std::move(components));
}

Ref<QVLinearPartition> QVLinearPartition::newPartitionWithString(const std::string& text) {
  return alloc<QVLinearPartition>()->initWithString(text);
}

Ref<QVLinearPartitionComponent> QVLinearPartition::componentAtIndex(NSInteger i) const {
  // This component is new and detached, so changing it leaves the partition alone; an index in
  // range answers the stored object, and changing that one does alter the partition.
  if (i < 0 || i >= count()) return alloc<QVLinearPartitionComponent>()->init();
  return components_[static_cast<size_t>(i)];
}

float QVLinearPartition::lengthThroughIndex(NSInteger k) const {
  float sum = 0;
  // A k past the end gives the length of the whole partition. Each call adds from component 0
  // again, so asking for every interval in turn takes quadratic time.
  for (NSInteger i = 0; i <= k && i < count(); ++i) sum += components_[static_cast<size_t>(i)]->totalLength();
  return sum;
}

Ref<QVInterval> QVLinearPartition::intervalAtIndex(NSInteger i) const {
  if (i < 0 || i >= count()) return QVInterval::intervalWithOriginWidth(0, 0);
  const auto& c = components_[static_cast<size_t>(i)];
  // For "50,60,20,20,60,160", component 1 begins after 50 + 60 + 20 = 130, and its left margin of
  // 20 puts the content at 150 with width 60. For component 0 the sum is 0 and only the left
  // margin counts.
  return QVInterval::intervalWithOriginWidth(lengthThroughIndex(i - 1) + c->leftMargin(), c->contentLength());
}

// Going through intervalAtIndex reuses its range check.
float QVLinearPartition::lengthAtIndex(NSInteger i) const { return intervalAtIndex(i)->width(); }
