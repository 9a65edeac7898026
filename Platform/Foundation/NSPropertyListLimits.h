#pragma once
// Reading property-list bytes through libplist within fixed bounds. libplist copies an object
// each time it is referenced, so a binary list of a few hundred bytes whose arrays refer to one
// another can expand into billions of nodes, and it recurses once per level of nesting in both
// formats; its input is therefore measured here first and refused when it would exceed the
// bounds below. Text with a NUL inside is refused too: libplist aborts when it is read.

#include <plist/plist.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace NSPropertyListLimits {
// The largest file the system reads as a property list or archive (its own are far smaller).
inline constexpr std::size_t kMaxBytes = 64u << 20;
// Nesting of arrays and dictionaries; the system's own lists nest fewer than twenty levels.
inline constexpr int kMaxDepth = 256;
// Objects after libplist expands shared references, and the bytes of text and data among them.
inline constexpr std::size_t kMaxNodes = 1u << 20;
inline constexpr std::size_t kMaxExpandedBytes = 128u << 20;

// Whether bytes beginning "bplist00" are a well-formed binary list within the bounds.
bool binaryIsWithinLimits(std::string_view bytes);
// Whether an XML list nests within the bounds (counted conservatively, before parsing).
bool xmlIsWithinLimits(std::string_view bytes);

struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using OwnedPlist = std::unique_ptr<void, PlistFree>;

enum class Format { none, xml, binary };
// The parsed list, or null for bytes that are not a property list or exceed the bounds.
OwnedPlist parse(std::string_view bytes, Format* format = nullptr);
}  // namespace NSPropertyListLimits
