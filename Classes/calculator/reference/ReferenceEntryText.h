#pragma once
// The texts of a reference entry: "; "-separated part names, which may hold percent escapes. The
// lists title a row by the entry's first name, and the entry screen titles itself the same way.

#include <string>
#include <vector>

namespace ReferenceEntryText {

inline constexpr const char* kPartSeparator = "; ";

// The name with its percent escapes removed; as written when they do not decode.
std::string unescaped(const std::string& name);
// The part names of an entry.
std::vector<std::string> partNames(const std::string& entry);
// The first name, unescaped, up to its first ".": the title of the entry.
std::string titleOfEntry(const std::string& entry);

}  // namespace ReferenceEntryText
