/*
 * Looks classes up by name at run time and makes objects from what it finds. Three local classes
 * are registered at namespace scope; the tests fetch a Class by name, call newInstance on it and
 * then ask the new object for its class. A superclass is recorded by name rather than by pointer,
 * so a leaf can be registered before its base is known.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"

namespace {
class RegistryBase : public NSObject {
  NS_CLASS(RegistryBase, NSObject)
};
class RegistryLeaf : public RegistryBase {
  NS_CLASS(RegistryLeaf, RegistryBase)
};
// The pure virtual function makes this class impossible to construct, so it covers a class that
// can be found by name but has no instance to give.
class RegistryAbstract : public NSObject {
  NS_CLASS(RegistryAbstract, NSObject)
 public:
  virtual void mustOverride() = 0;
};
}  // namespace

NS_REGISTER_CLASS(RegistryLeaf);  // registered before its base: order does not matter
NS_REGISTER_CLASS(RegistryBase);
NS_REGISTER_CLASS(RegistryAbstract);

TEST(NSClassRegistry, ClassesByNameMakeFreshInstances) {
  const Class leaf = NSClassFromString("RegistryLeaf");
  ASSERT_TRUE(leaf);
  EXPECT_EQ(NSStringFromClass(leaf), "RegistryLeaf");
  EXPECT_EQ(leaf->superclassName, "RegistryBase");
  const auto a = leaf->newInstance(), b = leaf->newInstance();
  ASSERT_TRUE(a && b);
  // Compares the two references, not their contents: a shared instance would fail here.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->className(), "RegistryLeaf");
  EXPECT_TRUE(leaf->isSubclassOfClassNamed("NSObject"));
  EXPECT_FALSE(NSClassFromString("RegistryBase")->isSubclassOfClassNamed("RegistryLeaf"));
  EXPECT_FALSE(NSClassFromString("NoSuchClass"));
  EXPECT_FALSE(NSClassFromString("RegistryAbstract")->newInstance());  // cannot be made, answers nil
  EXPECT_EQ(NSClassOfObject(a.get()), leaf);
}

TEST(NSClassRegistry, FoundationClassesAreRegistered) {
  for (const char* name : {"NSObject", "NSString", "NSMutableString", "NSNumber", "NSNull", "NSArray", "NSMutableArray",
                           "NSDictionary", "NSMutableDictionary", "NSSet", "NSMutableSet", "NSIndexSet",
                           "NSMutableIndexSet", "NSData", "NSMutableData", "NSDate", "NSValue"}) {
    const Class c = NSClassFromString(name);
    ASSERT_TRUE(c) << name;
    const auto made = c->newInstance();
    // Stops the test before className() would be called through a nil reference.
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->className(), name);
  }
  // NSObject is the root, so an empty superclass name marks the end of the walk.
  EXPECT_TRUE(NSClassFromString("NSObject")->superclassName.empty());
}

TEST(NSClassRegistry, IsKindOfClassNamedWalksTheSuperclasses) {
  const auto leaf = NSClassFromString("RegistryLeaf")->newInstance();
  EXPECT_TRUE(leaf->isKindOfClassNamed("RegistryLeaf"));
  EXPECT_TRUE(leaf->isKindOfClassNamed("RegistryBase"));
  EXPECT_TRUE(leaf->isKindOfClassNamed("NSObject"));
  EXPECT_FALSE(leaf->isKindOfClassNamed("NSString"));
  EXPECT_TRUE(NSMutableString::stringWithString("x")->isKindOfClassNamed("NSString"));
  // The walk only goes upwards: a base object is not an instance of its mutable subclass.
  EXPECT_FALSE(NSString::stringWithString("x")->isKindOfClassNamed("NSMutableString"));
}
