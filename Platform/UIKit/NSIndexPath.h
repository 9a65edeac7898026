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

 private:
  NSInteger row_ = 0;
  NSInteger section_ = 0;
};
