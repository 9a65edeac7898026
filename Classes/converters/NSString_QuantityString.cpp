/*
 * Adds "s" without looking at the ending, so "city" would give "2 citys".
 */
#include "Classes/converters/NSString_QuantityString.h"

namespace NSString_QuantityString {

std::string quantityStringWithNameQuantity(const std::string& name, NSInteger quantity) {
  return std::to_string(quantity) + " " + name + (quantity == 1 ? "" : "s");
}

}  // namespace NSString_QuantityString
