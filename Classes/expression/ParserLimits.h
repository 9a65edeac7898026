#pragma once
// The bound on what the parser accepts, so that no entry, however deeply nested, can exhaust the
// stack of the recursive walks over a tree (evaluation, copying, descriptions, release).

#include <cstddef>

namespace ParserLimits {

// Nesting levels of a parsed tree. A level costs a few stack frames in each walk: 2000 levels take
// about 3 MB of stack in the sanitizer build (far less otherwise), well inside the main thread's
// 8 MB, and no typed entry comes near them.
inline constexpr size_t kDeepestTree = 2000;

}  // namespace ParserLimits
