#pragma once
// Additions to index sets: a random member, members by position, and index sets written as text
// ("1 3-5 9" is {1, 3, 4, 5, 9}).

#include <string>

#include "Platform/Foundation/NSIndexSet.h"

namespace NSIndexSet_QVAdditions {

// A uniformly random member: numbers between the first and last member are drawn until one is a
// member. An empty set reports an error condition and answers NSNotFound.
NSUInteger qvRandomIndex(const Ref<NSIndexSet>& set);
// A new mutable index set from the text (see NSMutableIndexSet_QVAdditions::qvAddIndexesWithString).
Ref<NSMutableIndexSet> qvIndexSetWithString(const std::string& text);
// The n-th member counted from 0 in increasing order; NSNotFound when n >= count.
NSUInteger qvIndexAtIndex(const Ref<NSIndexSet>& set, NSUInteger n);
// How many members are smaller than the member; NSNotFound when it is not a member.
NSUInteger qvIndexOfIndex(const Ref<NSIndexSet>& set, NSUInteger member);

}  // namespace NSIndexSet_QVAdditions

namespace NSMutableIndexSet_QVAdditions {

Ref<NSMutableIndexSet> qvIndexSetWithString(const std::string& text);
// Adds the text's indexes to the set and answers it.
Ref<NSMutableIndexSet> initQVWithString(const Ref<NSMutableIndexSet>& set, const std::string& text);
// Words separated by spaces, tabs or line breaks: "a-b" adds a to b inclusive ("-4" is 0 to 4; an
// end below its start adds nothing), any other non-empty word adds its value. Numbers are read as
// integers (leading spaces, a sign and digits; no digits is 0) and saturate at the 32-bit limit;
// NSNotFound itself can never be a member, so ranges stop below it.
void qvAddIndexesWithString(const Ref<NSMutableIndexSet>& set, const std::string& text);

}  // namespace NSMutableIndexSet_QVAdditions
