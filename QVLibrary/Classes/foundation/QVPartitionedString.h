#pragma once
// A text made of components (usually strings; the null object marks a missing one). Its joined
// text and its non-null parts are computed once, on first use, and kept: replacing the components
// later leaves them as they were.

#include <optional>
#include <string>

#include "Platform/Foundation/NSArray.h"

class QVPartitionedString : public NSObject {
  NS_CLASS(QVPartitionedString, NSObject)
 public:
  Ref<QVPartitionedString> initWithArray(const Ref<NSArray>& components);

  Ref<NSArray> componentArray() const { return components_; }
  void setComponentArray(const Ref<NSArray>& components) { components_ = components; }
  // The components' descriptions joined without a separator.
  const std::string& string();
  // In UTF-16 units.
  NSInteger length();
  Ref<NSArray> nonNullComponentArray();
  const std::string& nonNullString();
  Ref<NSObject> componentAtIndex(NSInteger k) const;
  // The component holding character i (0-based); NSNotFound outside the text.
  NSInteger componentIndexForCharacterAtIndex(NSInteger i);
  // Where component k starts and ends, counting the first character of the text as 1.
  NSInteger characterIndexForStartOfComponentAtIndex(NSInteger k) const;
  NSInteger characterIndexForEndOfComponentAtIndex(NSInteger k) const;

 private:
  NSInteger lengthOfComponent(NSInteger k) const;
  Ref<NSArray> components_;
  std::optional<std::string> string_;
  Ref<NSArray> nonNull_;
  std::optional<std::string> nonNullString_;
};
