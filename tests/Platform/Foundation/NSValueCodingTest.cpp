#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "tests/support/RoundTrip.h"

namespace {

TEST(BoxedValueCoding, EveryKindAndIndexPathsSurviveAnArchive) {
  // Zero ranges and zero index paths are included so that a stored zero is not mistaken for a
  // missing value. The first index path is row 4 in section 2.
  auto values = NSArray::arrayWithObjects({
      NSValue::valueWithRange(NSMakeRange(3, 7)),
      NSValue::valueWithRange(NSMakeRange(0, 0)),
      NSValue::valueWithCGPoint({1.5, -2}),
      NSValue::valueWithCGSize({320, 0.25}),
      NSValue::valueWithCGRect({{1, 2}, {3, 4}}),
      NSValue::valueWithCGAffineTransform({1, 2, 3, 4, 5, 6}),
      NSIndexPath::indexPathForRowInSection(4, 2),
      NSIndexPath::indexPathForRowInSection(0, 0),
      NSIndexPath::indexPathForRowInSection(300000, 129),
  });
  auto back = roundTrip<NSArray>(values);
  ASSERT_TRUE(back);
  // The loop below indexes both arrays by the first one's count, so a shorter result has to end
  // the test here.
  ASSERT_EQ(back->count(), values->count());
  for (NSUInteger i = 0; i < values->count(); ++i) {
    EXPECT_TRUE(values->objectAtIndex(i)->isEqual(back->objectAtIndex(i))) << values->objectAtIndex(i)->description();
  }
}

// Writes the given keys under a class name, as another writer of archives might.
class Foreign : public NSObject {
 public:
  Foreign(std::string name, std::function<void(NSCoder&)> write) : name_(std::move(name)), write_(std::move(write)) {}
  // The archive takes the class name from here, which is how the unarchiver is led to decode these
  // keys as a genuine NSIndexPath or NSValue.
  const std::string& className() const override { return name_; }
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override { write_(coder); }

 private:
  std::string name_;
  std::function<void(NSCoder&)> write_;
};

TEST(BoxedValueCoding, UnknownFormsReadAsNilWithoutSpoilingTheArchive) {
  // An index path of length 1 carries its index under a key of its own instead of in a data
  // object. The 6 comes back as the section.
  auto oneIndex = alloc<Foreign>("NSIndexPath", [](NSCoder& c) {
    c.encodeIntegerForKey(1, "NSIndexPathLength");
    c.encodeIntegerForKey(6, "NSIndexPathValue");
  });
  auto truncated = alloc<Foreign>("NSIndexPath", [](NSCoder& c) {
    c.encodeIntegerForKey(2, "NSIndexPathLength");
    c.encodeObjectForKey(NSData::dataWithString("\x85"), "NSIndexPathData");
  });
  auto noData = alloc<Foreign>("NSIndexPath", [](NSCoder& c) { c.encodeIntegerForKey(2, "NSIndexPathLength"); });
  auto unknownKind = alloc<Foreign>("NSValue", [](NSCoder& c) { c.encodeIntForKey(99, "NS.special"); });
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(oneIndex, "oneIndex");
  archiver->encodeObjectForKey(truncated, "truncated");
  archiver->encodeObjectForKey(noData, "noData");
  archiver->encodeObjectForKey(unknownKind, "unknownKind");
  // Written after the malformed objects, to show that reading them leaves later keys intact.
  archiver->encodeIntegerForKey(5, "after");
  archiver->finishEncoding();
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archiver->encodedData());
  auto single = reader->decodeObjectOfClassForKey<NSIndexPath>("oneIndex");
  ASSERT_TRUE(single);
  EXPECT_EQ(single->section(), 6);
  EXPECT_FALSE(reader->decodeObjectForKey("truncated"));
  EXPECT_FALSE(reader->decodeObjectForKey("noData"));
  EXPECT_FALSE(reader->decodeObjectForKey("unknownKind"));
  // A nil result for an unknown form must not put the reader into its failed state, as that would
  // condemn the whole archive.
  EXPECT_FALSE(reader->decodingFailed());
  EXPECT_EQ(reader->decodeIntegerForKey("after"), 5);
}

}  // namespace
