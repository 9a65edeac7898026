#pragma once
// A count with a name: "1 day", "2 days", "0 days", "-1 days". The name gets a plain "s" for every
// count but 1; the date difference texts are built with it.

#include <string>

#include "Platform/Foundation/NSObject.h"

namespace NSString_QuantityString {

std::string quantityStringWithNameQuantity(const std::string& name, NSInteger quantity);

}  // namespace NSString_QuantityString
