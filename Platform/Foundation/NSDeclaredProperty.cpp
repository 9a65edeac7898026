/*
 * Prints the message for a value that unbox could not convert, writing "nil" for a null pointer
 * rather than dereferencing it.
 */
#include "Platform/Foundation/NSDeclaredProperty.h"

namespace NSDeclaredProperty {

void reportUnboxing(const std::string& property, const NSObject* value, const std::string& typeCode) {
  std::fprintf(stderr, "setValue:forKey: %s (type %s) cannot take %s; it keeps its value\n", property.c_str(),
               typeCode.c_str(), value ? value->className().c_str() : "nil");
}

}  // namespace NSDeclaredProperty
