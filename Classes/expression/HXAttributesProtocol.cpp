/*
 * Reads and writes the mixed-value attributes of an object through a dictionary that is created
 * only when needed. Reads and removals go through existingAttributeDictionary, so they leave an
 * object without attributes as it is; storing a value goes through attributeDictionary, which
 * creates the storage.
 */
#include "Classes/expression/HXAttributesProtocol.h"

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

Ref<NSObject> HXAttributesProtocol::attributeForKey(const std::string& key) const {
  auto attributes = existingAttributeDictionary();
  return attributes ? attributes->objectForKey<NSObject>(key) : nullptr;
}

void HXAttributesProtocol::setAttributeForKey(const Ref<NSObject>& value, const std::string& key) {
  if (value) {
    attributeDictionary()->setObjectForKey(value, key);
  } else if (auto attributes = existingAttributeDictionary()) {
    attributes->removeObjectForKey(key);
  }
}

std::optional<std::string> HXAttributesProtocol::attributeStringForKey(const std::string& key) const {
  auto value = attributeForKey(key);
  // An entry that is neither a string nor a number, such as a cached expression, answers nothing,
  // just like a missing key.
  if (auto text = cast<NSString>(value)) return text->string();
  if (auto number = cast<NSNumber>(value)) return number->description();
  return std::nullopt;
}

std::optional<long> HXAttributesProtocol::attributeIntegerForKey(const std::string& key) const {
  auto value = attributeForKey(key);
  if (auto number = cast<NSNumber>(value)) return number->integerValue();
  if (auto text = cast<NSString>(value)) return text->integerValue();
  return std::nullopt;
}

Ref<NSMutableDictionary> HXAttributeHolder::attributeDictionary() {
  if (!attributes_) attributes_ = NSMutableDictionary::dictionary();
  return attributes_;
}

Ref<NSMutableDictionary> HXAttributeHolder::mutableCopyOfAttributes() const {
  // Adding or removing keys in the copy leaves this object's dictionary alone, but the values
  // themselves are shared.
  if (!attributes_) return nullptr;
  return std::dynamic_pointer_cast<NSMutableDictionary>(attributes_->mutableCopy());
}
