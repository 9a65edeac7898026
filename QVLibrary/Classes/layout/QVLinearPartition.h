#pragma once
// A linear partition divides one axis into consecutive components, each a left margin, a content
// length and a right margin, and answers where each component's content lies. It is written as a
// text of numbers taken three at a time: "50,60,20,20,60,160" is 50 before a 60-point piece and
// 20 after it, then 20 before a second 60-point piece and 160 after it.

#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

// One extent on one axis; two make a rectangle.
class QVInterval : public NSObject {
  NS_CLASS(QVInterval, NSObject)
 public:
  Ref<QVInterval> init() { return initWithOriginWidth(0, 0); }
  Ref<QVInterval> initWithOriginWidth(float origin, float width);
  static Ref<QVInterval> intervalWithOriginWidth(float origin, float width);

  // The rectangle with this interval across and `y` down.
  CGRect CGRectWithInterval(const Ref<QVInterval>& y) const;

  float origin() const { return origin_; }
  void setOrigin(float origin) { origin_ = origin; }
  float width() const { return width_; }
  void setWidth(float width) { width_ = width; }

  std::string description() const override;

 private:
  float origin_ = 0;
  float width_ = 0;
};

class QVLinearPartitionComponent : public NSObject {
  NS_CLASS(QVLinearPartitionComponent, NSObject)
 public:
  Ref<QVLinearPartitionComponent> init() { return initWithLeftMarginContentLengthRightMargin(0, 0, 0); }
  Ref<QVLinearPartitionComponent> initWithLeftMarginContentLengthRightMargin(float left, float content, float right);
  // Up to three comma-separated numbers (left margin, content length, right margin) read as
  // floats; missing ones are 0.
  Ref<QVLinearPartitionComponent> initWithString(const std::string& text);

  float totalLength() const { return contentLength_ + (rightMargin_ + leftMargin_); }

  float leftMargin() const { return leftMargin_; }
  void setLeftMargin(float value) { leftMargin_ = value; }
  float rightMargin() const { return rightMargin_; }
  void setRightMargin(float value) { rightMargin_ = value; }
  float contentLength() const { return contentLength_; }
  void setContentLength(float value) { contentLength_ = value; }

  std::string description() const override;

 private:
  float leftMargin_ = 0;
  float rightMargin_ = 0;
  float contentLength_ = 0;
};

class QVLinearPartition : public NSObject {
  NS_CLASS(QVLinearPartition, NSObject)
 public:
  using ComponentArray = std::vector<Ref<QVLinearPartitionComponent>>;

  Ref<QVLinearPartition> init() { return initWithComponentArray({}); }
  Ref<QVLinearPartition> initWithComponentArray(ComponentArray components);
  // Comma-separated numbers, read as integers (so "20.7" is 20), three per component; a count that
  // is not a multiple of three is completed with zeros. The empty text is one component of zeros.
  Ref<QVLinearPartition> initWithString(const std::string& text);
  static Ref<QVLinearPartition> newPartitionWithString(const std::string& text);

  NSInteger count() const { return static_cast<NSInteger>(components_.size()); }
  // The component at i; outside the partition (past the end or negative), a new empty component.
  Ref<QVLinearPartitionComponent> componentAtIndex(NSInteger i) const;
  // The sum of the total lengths of components 0 to k, from component 0 upwards; 0 for k < 0.
  float lengthThroughIndex(NSInteger k) const;
  // Where component i's content lies; (0, 0) outside the partition.
  Ref<QVInterval> intervalAtIndex(NSInteger i) const;
  // Component i's content length; 0 outside the partition.
  float lengthAtIndex(NSInteger i) const;

  // A stored value that nothing sets: it is not the sum of the components (see lengthThroughIndex).
  float totalLength() const { return totalLength_; }
  void setTotalLength(float value) { totalLength_ = value; }
  const ComponentArray& componentArray() const { return components_; }
  void setComponentArray(ComponentArray components) { components_ = std::move(components); }

 private:
  float totalLength_ = 0;
  ComponentArray components_;
};
