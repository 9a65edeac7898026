#pragma once
// Attribute dictionaries of tokens, token lists and expression nodes. The dictionary is made on
// first write (or first ask through `attributeDictionary`) and holds mixed values: a number under
// "commas", a string under "expressionForm", an Expression under "cachedValue".

#include <optional>
#include <string>

#include "Platform/Foundation/NSObject.h"

class NSMutableDictionary;

class HXAttributesProtocol {
 public:
  virtual ~HXAttributesProtocol() = default;

  // The dictionary, created empty when there is none yet.
  virtual Ref<NSMutableDictionary> attributeDictionary() = 0;
  // The dictionary when one exists, else nil; never creates one.
  virtual Ref<NSMutableDictionary> existingAttributeDictionary() const = 0;

  // The entry of the existing dictionary, nil when none.
  Ref<NSObject> attributeForKey(const std::string& key) const;
  // A non-nil value is stored (creating the dictionary); nil removes the key's entry.
  void setAttributeForKey(const Ref<NSObject>& value, const std::string& key);

  // Typed reads of the mixed values: the description of a string or number entry, the integer
  // value of a number (or numeric string) entry.
  std::optional<std::string> attributeStringForKey(const std::string& key) const;
  std::optional<long> attributeIntegerForKey(const std::string& key) const;
};

// The storage every attribute-carrying class of the engine shares.
class HXAttributeHolder : public HXAttributesProtocol {
 public:
  Ref<NSMutableDictionary> attributeDictionary() override;
  Ref<NSMutableDictionary> existingAttributeDictionary() const override { return attributes_; }
  void setExistingAttributeDictionary(const Ref<NSMutableDictionary>& attributes) { attributes_ = attributes; }
  // A mutable (shallow) copy of the dictionary; nil stays nil.
  Ref<NSMutableDictionary> mutableCopyOfAttributes() const;

 private:
  Ref<NSMutableDictionary> attributes_;
};
