/*
 * Builds text shadows from property-list data. The registration at the end ties the dictionary
 * reader to the class name, so that generic creation from property lists can find it, while
 * qvShadowWithObject takes a value that may already be a shadow.
 */
#include "QVLibrary/Classes/layout/NSShadow_QVUIAdditions.h"

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

namespace NSShadow_QVUIAdditions {

Ref<NSShadow> initQVWithDictionary(const Ref<NSDictionary>& dictionary) {
  auto shadow = alloc<NSShadow>();
  // With no dictionary the shadow keeps the platform's defaults; the zero radius and clear colour
  // below apply only to a dictionary that lacks those keys.
  if (!dictionary) return shadow;
  if (const auto offset = dictionary->objectForKey("shadowOffset"))
    shadow->setShadowOffset(NSString_QVAdditions::qvCGSizeValue(offset->description()));
  const auto radius = dictionary->objectForKey("shadowBlurRadius");
  shadow->setShadowBlurRadius(radius ? NSString(radius->description()).floatValue() : 0.0f);
  const auto color = dictionary->objectForKey("shadowColor");
  shadow->setShadowColor(color ? UIColor_QVAdditions::qvColorWithString(color->description()) : UIColor::clearColor());
  return shadow;
}

Ref<NSShadow> qvShadowWithObject(const Ref<NSObject>& object) {
  // The copy keeps later changes to the result away from the shadow passed in.
  if (const auto shadow = cast<NSShadow>(object)) return cast<NSShadow>(shadow->copy());
  if (const auto dictionary = cast<NSDictionary>(object)) return initQVWithDictionary(dictionary);
  return nullptr;
}

}  // namespace NSShadow_QVUIAdditions

// The cast is unchecked: it relies on this initialiser being called only for the dictionary kind
// it is registered under.
QV_REGISTER_PLIST_INITIALIZER(NSShadow, QVPlistKind::dictionary, [](Class, const Ref<NSObject>& v) -> Ref<NSObject> {
  return NSShadow_QVUIAdditions::initQVWithDictionary(std::static_pointer_cast<NSDictionary>(v));
});
