#pragma once
// Which resource names and types taken from data may be looked up: a name becomes part of a file
// path, so one that could leave the folder it is looked up in, or hide a file, is refused.

#include <string_view>

namespace QVResourceNames {

// Not empty, without "/" or NUL, and not beginning with ".".
bool isSafeResourceName(std::string_view name);

}  // namespace QVResourceNames
