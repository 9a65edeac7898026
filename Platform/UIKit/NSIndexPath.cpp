#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(NSIndexPath);

Ref<NSIndexPath> NSIndexPath::indexPathForRowInSection(NSInteger row, NSInteger section) {
  auto p = alloc<NSIndexPath>();
  p->row_ = row;
  p->section_ = section;
  return p;
}

long NSIndexPath::compare(const Ref<NSIndexPath>& other) const {
  if (!other) return 1;
  if (section_ != other->section_) return section_ < other->section_ ? -1 : 1;
  if (row_ != other->row_) return row_ < other->row_ ? -1 : 1;
  return 0;
}

bool NSIndexPath::isEqual(const NSObject* other) const {
  auto p = dynamic_cast<const NSIndexPath*>(other);
  return p && p->row_ == row_ && p->section_ == section_;
}

std::size_t NSIndexPath::hash() const { return static_cast<std::size_t>(section_) * 1000003u + static_cast<std::size_t>(row_); }

Ref<NSObject> NSIndexPath::copy() const { return std::const_pointer_cast<NSObject>(self<NSObject>()); }

std::string NSIndexPath::description() const {
  return "<NSIndexPath: {length = 2, path = " + std::to_string(section_) + " - " + std::to_string(row_) + "}>";
}
