/*
 * Builds, orders, compares and archives positions made of a section and a row. Ordering, equality
 * and hashing read the same two fields, so paths that compare as 0 are also equal and share a
 * hash. For archiving, the pair is packed as if it were one range, section as location and row as
 * length, and decoding reverses that into the receiver or gives nullptr.
 */
#include "Platform/UIKit/NSIndexPath.h"

#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiveFormat.h"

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

std::size_t NSIndexPath::hash() const {
  // Unsigned arithmetic wraps instead of overflowing; section 2, row 5 gives 2000011.
  return static_cast<std::size_t>(section_) * 1000003u + static_cast<std::size_t>(row_);
}

Ref<NSObject> NSIndexPath::copy() const { return std::const_pointer_cast<NSObject>(self<NSObject>()); }

std::string NSIndexPath::description() const {
  return "<NSIndexPath: {length = 2, path = " + std::to_string(section_) + " - " + std::to_string(row_) + "}>";
}

void NSIndexPath::encodeWithCoder(NSCoder& coder) const {
  // The two indexes pack exactly as one range's location and length do.
  const std::string packed = NSKeyedArchiveFormat::packedRanges(
      {NSMakeRange(static_cast<NSUInteger>(section_), static_cast<NSUInteger>(row_))});
  // The length goes under its own key because decoding reads it first to choose between the two
  // stored forms.
  coder.encodeIntegerForKey(2, "NSIndexPathLength");
  coder.encodeObjectForKey(NSData::dataWithString(packed), "NSIndexPathData");
}

Ref<NSObject> NSIndexPath::initWithCoder(NSCoder& coder) {
  const NSInteger length = coder.decodeIntegerForKey("NSIndexPathLength");
  // A one-index path becomes that section with row 0, so encoding it again writes the two-index
  // form.
  if (length == 1 && coder.containsValueForKey("NSIndexPathValue")) {
    section_ = coder.decodeIntegerForKey("NSIndexPathValue");
    row_ = 0;
    return self<NSIndexPath>();
  }
  auto data = coder.decodeObjectOfClassForKey<NSData>("NSIndexPathData");
  if (length != 2 || !data) return nullptr;
  std::vector<NSRange> ranges;
  const std::string_view bytes(reinterpret_cast<const char*>(data->bytes()), data->length());
  // Two indexes must unpack to exactly one range; the fields stay untouched until that is known.
  if (!NSKeyedArchiveFormat::unpackRanges(bytes, ranges) || ranges.size() != 1) return nullptr;
  section_ = static_cast<NSInteger>(ranges[0].location);
  row_ = static_cast<NSInteger>(ranges[0].length);
  return self<NSIndexPath>();
}
