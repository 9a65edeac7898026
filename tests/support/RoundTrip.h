#pragma once
// An object through a keyed archive and back: archived with NSKeyedArchiver, read again with
// NSKeyedUnarchiver (every archiving class allowed, or only the classes named), cast to T. A
// failed archive is a failed expectation; the answer is then nil.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"

template <class T>
Ref<T> roundTrip(const Ref<NSObject>& object) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(object);
  EXPECT_TRUE(data);
  return cast<T>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
}

template <class T>
Ref<T> roundTrip(const Ref<NSObject>& object, const std::set<std::string>& allowedClassNames) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(object);
  EXPECT_TRUE(data);
  return NSKeyedUnarchiver::unarchivedObjectOfClassFromData<T>(allowedClassNames, data);
}
