/*
 * Builds a small object graph and turns a root object into archive bytes and back, leaving the
 * checks to the caller. The string from archiveRoot is what unarchiveRoot takes, and the two meet
 * on the key "root", which must stay the same in both. Nothing is kept between calls, since each
 * makes its own archiver or unarchiver.
 */
#pragma once
// Archives for the archive tests: a sample tree of nodes and values, and one-call archiving and
// unarchiving of a root object.

#include <string>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSSet.h"
#include "tests/Platform/Foundation/ArchiveTestNode.h"

namespace KeyedArchiveTesting {

// root with children left and right, whose parents are root and who share one dictionary of
// values of every kind.
inline Ref<ArchiveTestNode> sampleTree() {
  auto root = alloc<ArchiveTestNode>()->initWithName("root ∑ “quoted”");
  root->value = -2.5e-300;
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int and
  // negating it would give a wider type.
  root->count = -2147483647 - 1;
  root->flag = true;
  auto left = root->addChild("left");
  auto right = root->addChild("right");
  left->value = 1.0 / 3.0;
  right->count = 42;
  auto nested = NSMutableString::stringWithString("grow");
  // Four separate runs once filled: 0 to 6, 8 to 10, 12 to 14, and 160000 alone. The gaps at 7 and
  // 11 keep the runs from joining.
  auto levels = NSMutableIndexSet::indexSetWithIndexesInRange(NSMakeRange(0, 7));
  levels->addIndexesInRange(NSMakeRange(8, 3));
  levels->addIndexesInRange(NSMakeRange(12, 3));
  levels->addIndex(160000);
  auto values = NSDictionary::dictionaryWithEntries({
      {"zeta", NSString::stringWithString("last letter")},
      {"alpha", NSNumber::numberWithInt(1)},
      {"numbers",
       NSArray::arrayWithObjects({NSNumber::numberWithBool(true), NSNumber::numberWithInt(3),
                                  NSNumber::numberWithLongLong(-9000000000LL), NSNumber::numberWithDouble(0.1)})},
      {"mutable", NSMutableArray::arrayWithObjects({NSString::stringWithString("x")})},
      {"null", NSNull::null()},
      {"nested", nested},
      {"data", NSData::dataWithString(std::string("\0\x01\xff", 3))},
      {"growing", NSMutableData::dataWithBytesLength("ab", 2)},
      {"when", NSDate::dateWithTimeIntervalSinceReferenceDate(123456.75)},
      {"set", NSSet::setWithObjects({NSString::stringWithString("s"), NSNumber::numberWithInt(2)})},
      {"levels", levels},
      {"range", NSIndexSet::indexSetWithIndexesInRange(NSMakeRange(3, 200))},
      {"none", NSIndexSet::indexSet()},
  });
  left->shared = values;
  right->shared = values;
  return root;
}

inline std::string archiveRoot(const Ref<NSObject>& root) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(root, "root");
  // Encoding has to be finished before the bytes are asked for.
  archiver->finishEncoding();
  return archiver->archiveBytes();
}

inline Ref<NSObject> unarchiveRoot(const std::string& bytes, bool* failed = nullptr) {
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(bytes);
  auto root = unarchiver->decodeObjectForKey("root");
  // Read after the decode, so that a failure met while decoding root is counted. A caller that
  // passes no pointer gets just the object.
  if (failed) *failed = unarchiver->decodingFailed();
  return root;
}

}  // namespace KeyedArchiveTesting
