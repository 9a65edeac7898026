#pragma once
// Text shadows from their property-list form: {"shadowOffset": "width height",
// "shadowBlurRadius": number, "shadowColor": colour text}.

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/NSShadow.h"

namespace NSShadow_QVUIAdditions {

// A missing offset keeps the platform's default; a missing radius is 0 and a missing colour clear.
Ref<NSShadow> initQVWithDictionary(const Ref<NSDictionary>& dictionary);
// A copy of a shadow, a dictionary read as above, anything else nil.
Ref<NSShadow> qvShadowWithObject(const Ref<NSObject>& object);

}  // namespace NSShadow_QVUIAdditions
