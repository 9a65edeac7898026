#pragma once
// The platform's nested description format of arrays and dictionaries:
//   (\n    a,\n    b\n)   and   {\n    key = value;\n}
// with four spaces per level, and the descriptions of other elements quoted where they hold anything
// but plain word characters.

#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

namespace NSCollectionDescription {

// The description of an element at the given nesting level.
std::string ofElement(const NSObject* object, unsigned level);
// A string as it appears inside a collection description: bare when it is non-empty and made only of
// letters, digits and "_$+/:.-", otherwise quoted with \" \\ \n \t escaped and units beyond ASCII
// written as \Uxxxx.
std::string quotedIfNeeded(const std::string& text);
std::string indentation(unsigned level);
// A list of elements between the two brackets, one per line, separated by commas.
std::string ofList(const std::vector<Ref<NSObject>>& elements, unsigned level, const char* open, const char* close);

}  // namespace NSCollectionDescription
