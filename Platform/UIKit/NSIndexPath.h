#pragma once
// A position in a table: a section and a row within it.

#include "Platform/Foundation/NSObject.h"

class NSIndexPath : public NSObject {
  NS_CLASS(NSIndexPath, NSObject)
 public:
  static Ref<NSIndexPath> indexPathForRowInSection(NSInteger row, NSInteger section);
  NSInteger row() const { return row_; }
  NSInteger section() const { return section_; }
  NSInteger item() const { return row_; }
  // Section first, then row.
  long compare(const Ref<NSIndexPath>& other) const;

  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  std::string description() const override;

  // Archived as the platform does: the number of indexes under "NSIndexPathLength" and the
  // indexes packed as unsigned base-128 numbers under "NSIndexPathData" (a one-index path under
  // "NSIndexPathValue"). Anything else decodes to nil.
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  NSInteger row_ = 0;
  NSInteger section_ = 0;
};
