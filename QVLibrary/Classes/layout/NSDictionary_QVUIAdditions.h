#pragma once
// Device variants of property-list keys: on a device whose name suffix is S, a key ending in "-S"
// replaces the plain key, through nested dictionaries and arrays. Keys ending in another device's
// suffix stay as they are, where nothing asks for them. Also the "content" entry of a dictionary.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"

namespace NSDictionary_QVUIAdditions {

// For the current device.
Ref<NSMutableDictionary> qvDeviceCustomizedDictionary(const Ref<NSDictionary>& dictionary);
// For the device whose name suffix is given ("phone", "pad"). Longer keys are met first, so a
// suffixed key beats its plain key whatever order the dictionary holds them in.
Ref<NSMutableDictionary> qvDeviceCustomizedDictionaryWithSuffix(const Ref<NSDictionary>& dictionary,
                                                                const std::string& deviceSuffix);
// Dictionaries and arrays customised; other objects as they are.
Ref<NSObject> qvDeviceCustomizedObjectWithSuffix(const Ref<NSObject>& object, const std::string& deviceSuffix);

// The value under "content".
Ref<NSObject> qvContentObject(const Ref<NSDictionary>& dictionary);
// The same as a text: a value of another kind gives the soft-assertion line and its description.
Ref<NSString> qvContentString(const Ref<NSDictionary>& dictionary);

}  // namespace NSDictionary_QVUIAdditions

namespace NSArray_QVUIAdditions {

Ref<NSMutableArray> qvDeviceCustomizedArray(const Ref<NSArray>& array);
Ref<NSMutableArray> qvDeviceCustomizedArrayWithSuffix(const Ref<NSArray>& array, const std::string& deviceSuffix);

}  // namespace NSArray_QVUIAdditions
