/*
 * Picks random members of index sets, converts between a member and its position, and fills sets
 * from text. The text functions all end in qvAddIndexesWithString, which adds to the set it is
 * given and keeps what was there. Position lookups change nothing and answer NSNotFound when there
 * is no result.
 */
#include "QVLibrary/Classes/foundation/NSIndexSet_QVAdditions.h"

#include <cstdint>

#include "Platform/Foundation/NSNumberText.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTextComponents.h"

namespace NSIndexSet_QVAdditions {

NSUInteger qvRandomIndex(const Ref<NSIndexSet>& set) {
  if (!checkCondition(set && set->count() > 0)) return NSNotFound;
  const NSUInteger first = set->firstIndex(), last = set->lastIndex();
  if (first == last) return first;
  // In 64 bits: the span of a set reaching up to the 32-bit limit does not fit in 32.
  const uint64_t span = static_cast<uint64_t>(last) - first + 1;
  // Ends because the first and last index are members. Sparse sets take more draws: {0, 1000} has
  // 2 members in a span of 1001, about 500 draws on average.
  for (;;) {
    NSUInteger candidate = first + static_cast<NSUInteger>(QVRandomSource::random32() % span);
    if (set->containsIndex(candidate)) return candidate;
  }
}

Ref<NSMutableIndexSet> qvIndexSetWithString(const std::string& text) {
  return NSMutableIndexSet_QVAdditions::qvIndexSetWithString(text);
}

// Relies on ranges in increasing order. For {1, 3-5, 9} and n = 3, the first range leaves n = 2,
// which lies in the second, giving 3 + 2 = 5.
NSUInteger qvIndexAtIndex(const Ref<NSIndexSet>& set, NSUInteger n) {
  if (!set) return NSNotFound;
  for (const NSRange& range : set->ranges()) {
    if (n < range.length) return range.location + n;
    n -= range.length;
  }
  return NSNotFound;
}

NSUInteger qvIndexOfIndex(const Ref<NSIndexSet>& set, NSUInteger member) {
  if (!set || !set->containsIndex(member)) return NSNotFound;
  // The range stops just before the member, so it is not counted: 5 in {1, 3-5, 9} gives 3, the
  // inverse of qvIndexAtIndex.
  return set->countOfIndexesInRange(NSMakeRange(0, member));
}

}  // namespace NSIndexSet_QVAdditions

namespace NSMutableIndexSet_QVAdditions {

Ref<NSMutableIndexSet> qvIndexSetWithString(const std::string& text) {
  return initQVWithString(NSMutableIndexSet::indexSet(), text);
}

Ref<NSMutableIndexSet> initQVWithString(const Ref<NSMutableIndexSet>& set, const std::string& text) {
  qvAddIndexesWithString(set, text);
  return set;
}

void qvAddIndexesWithString(const Ref<NSMutableIndexSet>& set, const std::string& text) {
  if (!set) return;
  const int64_t largestMember = static_cast<int64_t>(NSNotFound) - 1;
  for (const std::string& word :
       QVTextComponents::componentsSeparatedByCharacters(text, QVTextComponents::QVWhiteSpaceSeparators)) {
    // Doubled separators yield empty words, which would otherwise be read as 0 and add index 0.
    if (word.empty()) continue;
    int64_t a, b;
    size_t dash = word.find('-');
    if (dash == std::string::npos) {
      a = b = NSNumberText::readInt(word);
    } else {
      a = NSNumberText::readInt(std::string_view(word).substr(0, dash));
      b = NSNumberText::readInt(std::string_view(word).substr(dash + 1));
    }
    // Must come before the test below: for a single word equal to NSNotFound, b drops to one less
    // than a and the word is skipped.
    if (b > largestMember) b = largestMember;
    if (a < 0 || b < a) continue;
    set->addIndexesInRange(NSMakeRange(static_cast<NSUInteger>(a), static_cast<NSUInteger>(b - a + 1)));
  }
}

}  // namespace NSMutableIndexSet_QVAdditions
