/*
 * Holds the choices for one quantity and moves them to and from an archive. A state starts empty
 * and visible, then is filled from the older pair of names, from an archive or through the
 * setters. The coder methods must agree on their four keys, or a saved choice is lost on reading.
 */
#include "Classes/converters/HXQuantityState.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

NS_REGISTER_CLASS(HXQuantityState);

Ref<HXQuantityState> HXQuantityState::init() {
  if (!super::init()) return nullptr;
  return self<HXQuantityState>();
}

// Entries past the second are ignored, and a null entry becomes an empty name.
Ref<HXQuantityState> HXQuantityState::initWithArray(const Ref<NSArray>& names) {
  if (!init()) return nullptr;
  if (names && names->count() >= 2) {
    auto text = [&](NSUInteger i) {
      auto value = names->objectAtIndex(i);
      return value ? value->description() : std::string();
    };
    left_ = text(0);
    right_ = text(1);
  }
  return self<HXQuantityState>();
}

void HXQuantityState::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(NSString::stringWithString(left_), "leftSelectedUnit");
  coder.encodeObjectForKey(NSString::stringWithString(right_), "rightSelectedUnit");
  coder.encodeBoolForKey(hidden_, "hiddenBySpecificSetting");
  auto hidden = NSMutableSet::set();
  // The set is archived as string objects, which initWithCoder() turns back into plain text.
  for (const auto& name : hiddenUnits_) hidden->addObject(NSString::stringWithString(name));
  coder.encodeObjectForKey(hidden, "hiddenUnitNames");
}

Ref<NSObject> HXQuantityState::initWithCoder(NSCoder& coder) {
  if (!init()) return nullptr;
  if (auto left = coder.decodeObjectOfClassForKey<NSString>("leftSelectedUnit")) left_ = left->string();
  if (auto right = coder.decodeObjectOfClassForKey<NSString>("rightSelectedUnit")) right_ = right->string();
  hidden_ = coder.decodeBoolForKey("hiddenBySpecificSetting");
  if (auto hidden = coder.decodeObjectOfClassForKey<NSSet>("hiddenUnitNames")) {
    for (const auto& name : *hidden) {
      // Elements that are not strings are skipped.
      if (auto text = cast<NSString>(name)) hiddenUnits_.insert(text->string());
    }
  }
  return self<HXQuantityState>();
}

// Repeating a call changes nothing: the set holds a name once, and erasing an absent name has no
// effect. Names are kept with their exact case.
void HXQuantityState::setUnitNameToHidden(const std::string& name, bool hidden) {
  if (hidden) {
    hiddenUnits_.insert(name);
  } else {
    hiddenUnits_.erase(name);
  }
}
