/*
 * Joins components into one text and converts between character positions and component indexes.
 * The two joined texts and the non-null list are filled on first request and then reused, while
 * the position methods measure the current components on every call. Lengths are in UTF-16 units
 * throughout, so positions fit NSString ranges and not bytes.
 */
#include "QVLibrary/Classes/foundation/QVPartitionedString.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSStringUTF16.h"

NS_REGISTER_CLASS(QVPartitionedString);

Ref<QVPartitionedString> QVPartitionedString::initWithArray(const Ref<NSArray>& components) {
  if (!init()) return nullptr;
  // Nil becomes an empty array because the loops below dereference the list without a check.
  components_ = components ? components : NSArray::array();
  return self<QVPartitionedString>();
}

const std::string& QVPartitionedString::string() {
  if (!string_) {
    std::string joined;
    // A null pointer adds nothing, but an NSNull component adds its description; only
    // nonNullString leaves it out.
    for (const auto& c : *components_) joined += c ? c->description() : "";
    string_ = joined;
  }
  return *string_;
}

NSInteger QVPartitionedString::length() { return static_cast<NSInteger>(NSStringUTF16::length(string())); }

Ref<NSArray> QVPartitionedString::nonNullComponentArray() {
  if (!nonNull_) {
    auto parts = NSMutableArray::array();
    for (const auto& c : *components_) {
      if (c && !c->isKindOfClass<NSNull>()) parts->addObject(c);
    }
    nonNull_ = parts;
  }
  return nonNull_;
}

const std::string& QVPartitionedString::nonNullString() {
  if (!nonNullString_) {
    std::string joined;
    for (const auto& c : *nonNullComponentArray()) joined += c->description();
    nonNullString_ = joined;
  }
  return *nonNullString_;
}

Ref<NSObject> QVPartitionedString::componentAtIndex(NSInteger k) const {
  // An index out of range gives nil, which lengthOfComponent turns into a length of 0.
  if (k < 0 || static_cast<NSUInteger>(k) >= components_->count()) return nullptr;
  return components_->objectAtIndex<NSObject>(static_cast<NSUInteger>(k));
}

NSInteger QVPartitionedString::lengthOfComponent(NSInteger k) const {
  auto c = componentAtIndex(k);
  return c ? static_cast<NSInteger>(NSStringUTF16::length(c->description())) : 0;
}

NSInteger QVPartitionedString::componentIndexForCharacterAtIndex(NSInteger i) {
  if (i < 0 || i >= length()) return NSNotFound;
  NSInteger rest = i;
  for (NSInteger k = 0; k < static_cast<NSInteger>(components_->count()); ++k) {
    NSInteger n = lengthOfComponent(k);
    // With "ab", "" and "cd", character 2 leaves a rest of 0 after "ab"; the empty part is passed
    // over since 0 is not greater than 0, and the answer is 2.
    if (n > rest) return k;
    rest -= n;
  }
  // Reached when the current components hold fewer characters than the text cached earlier.
  return NSNotFound;
}

NSInteger QVPartitionedString::characterIndexForStartOfComponentAtIndex(NSInteger k) const {
  // For "ab" and "cd", component 1 starts at 1 + 2 = 3 and ends at 3 + 2 - 1 = 4. An empty
  // component ends one before its start. Subtract 1 before passing such a position to
  // componentIndexForCharacterAtIndex.
  NSInteger start = 1;
  for (NSInteger j = 0; j < k; ++j) start += lengthOfComponent(j);
  return start;
}

NSInteger QVPartitionedString::characterIndexForEndOfComponentAtIndex(NSInteger k) const {
  return characterIndexForStartOfComponentAtIndex(k) + lengthOfComponent(k) - 1;
}
