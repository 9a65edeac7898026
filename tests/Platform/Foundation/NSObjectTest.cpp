/*
 * Exercises allocation, initialisation, class queries and default equality through a small
 * subclass.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSObject.h"

namespace {
class Widget : public NSObject {
  NS_CLASS(Widget, NSObject)
 public:
  Ref<Widget> initWithSize(int size) {
    // A failed base init yields null, so callers must use the returned Ref.
    if (!super::init()) return nullptr;
    size_ = size;
    return self<Widget>();
  }
  int size_ = 0;
};
}  // namespace

TEST(NSObject, AllocThenInitialiseGivesAnOwnedObject) {
  auto w = alloc<Widget>()->initWithSize(3);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size_, 3);
  EXPECT_EQ(w->className(), "Widget");
  EXPECT_TRUE(w->isKindOfClass<NSObject>());
  EXPECT_TRUE(w->isMemberOfClass<Widget>());
  EXPECT_EQ(w->self<Widget>(), w);
}

TEST(NSObject, IdentityIsTheDefaultEquality) {
  auto a = alloc<Widget>()->initWithSize(1);
  auto b = alloc<Widget>()->initWithSize(1);
  EXPECT_TRUE(a->isEqual(a));
  // Both widgets have size 1, yet differ, because the default compares identity and not content.
  EXPECT_FALSE(a->isEqual(b));
  EXPECT_TRUE(NSObjectsEqual(nullptr, nullptr));
  EXPECT_FALSE(NSObjectsEqual(a, nullptr));
  // Finding the prefix at position 0 avoids depending on the address.
  EXPECT_EQ(a->description().rfind("<Widget: 0x", 0), 0u);
}
