#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVMutableFloat.h"
#include "QVLibrary/Classes/foundation/QVMutableInteger.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"

using namespace NSArray_QVAdditions;
using namespace NSMutableArray_QVAdditions;

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<NSString> S(const std::string& s) { return NSString::stringWithString(s); }

Ref<NSMutableArray> strings(std::initializer_list<const char*> texts) {
  auto a = NSMutableArray::array();
  for (const char* t : texts) a->addObject(S(t));
  return a;
}

// The elements' descriptions, with the null object as "null".
std::vector<std::string> texts(const Ref<NSArray>& a) {
  std::vector<std::string> v;
  for (const auto& o : *a) v.push_back(NSIsNullOrNil(o) ? "null" : o->description());
  return v;
}

// An object that cannot be copied.
class Plain : public NSObject {
  NS_CLASS(Plain, NSObject)
};

class Touch : public NSObject, public QVStableIdentity {
  NS_CLASS(Touch, NSObject)
 public:
  uint64_t qvStableIdentity() const override { return id; }
  uint64_t id = 0;
};

class Named : public NSObject {
  NS_CLASS(Named, NSObject)
 public:
  std::string name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  std::string name_;
};
NS_REGISTER_CLASS(Named);
NS_REGISTER_PROPERTY_ACCESSORS(Named, name, &Named::name, &Named::setName);

Ref<Named> named(const std::string& n) {
  auto o = alloc<Named>()->init()->self<Named>();
  o->setName(n);
  return o;
}

class FixedSource : public QVRandomSource {
 public:
  explicit FixedSource(std::vector<uint32_t> values) : values_(std::move(values)) {}
  uint32_t nextUInt32() override { return values_[next_++ % values_.size()]; }

 private:
  std::vector<uint32_t> values_;
  size_t next_ = 0;
};
}  // namespace

TEST(NSArrayQVAdditions, NumericListsOfStrings) {
  EXPECT_EQ(texts(zeroArrayWithLength(3)), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(zeroArrayWithLength(0)->count(), 0u);
  EXPECT_EQ(zeroArrayWithLength(-2)->count(), 0u);
  EXPECT_EQ(texts(constantDoubleArrayWithLengthValue(2, 0.1)), (std::vector<std::string>{"0.1", "0.1"}));
  EXPECT_EQ(texts(constantDoubleArrayWithLengthValue(1, 1e20)), (std::vector<std::string>{"1e+20"}));
  EXPECT_EQ(texts(integerArrayWithLengthBlock(4, [](NSInteger i) { return int(i * i) - 1; })),
            (std::vector<std::string>{"-1", "0", "3", "8"}));

  auto mixed = NSArray::arrayWithObjects({S("2.5"), NSNumber::numberWithDouble(-0.25), S(" 7px"), NSNull::null()});
  EXPECT_EQ(qvFloatAtIndex(mixed, 0), 2.5f);
  EXPECT_EQ(qvFloatAtIndex(mixed, 1), -0.25f);
  EXPECT_EQ(qvFloatAtIndex(mixed, 2), 7.0f);
  EXPECT_EQ(qvFloatAtIndex(mixed, 3), 0.0f);
  EXPECT_EQ(qvRange(mixed), NSMakeRange(0, 4));
}

TEST(NSArrayQVAdditions, JoiningAndFiltering) {
  EXPECT_EQ(qvStringByJoiningComponentsWithSeparator(strings({"a", "b", "c"}), ", "), "a, b, c");
  EXPECT_EQ(qvStringByJoiningComponentsWithSeparator(NSArray::array(), ", "), "");
  auto kept = qvFilteredArrayUsingBlock(strings({"ab", "c", "de", "f"}),
                                        [](const Ref<NSObject>& o) { return o->description().size() == 2; });
  EXPECT_TRUE(kept->isKindOfClass<NSMutableArray>());
  EXPECT_EQ(texts(kept), (std::vector<std::string>{"ab", "de"}));
}

TEST(NSArrayQVAdditions, RandomObjectUsesTheSharedSourceAndAnEmptyArrayAnswersNil) {
  auto previous = QVRandomSource::setShared(std::make_shared<FixedSource>(std::vector<uint32_t>{0, 4, 4294967295u}));
  auto a = strings({"a", "b", "c"});
  EXPECT_EQ(qvRandomObject(a)->description(), "a");
  EXPECT_EQ(qvRandomObject(a)->description(), "b");
  EXPECT_EQ(qvRandomObject(a)->description(), "a");  // 4294967295 mod 3 = 0
  QVRandomSource::setShared(previous);

  QVScopedOutputCapture capture;
  EXPECT_EQ(qvRandomObject(NSArray::array()), nullptr);
  EXPECT_EQ(capture.standardOutput(), kLine);
}

TEST(NSArrayQVAdditions, DeepMutableCopyCopiesNestedCollectionsAndKeepsWhatCannotBeCopied) {
  auto plain = alloc<Plain>()->init();
  auto inner = strings({"x"});
  auto dictionary = NSMutableDictionary::dictionaryWithEntries({{"k", inner}});
  auto original = NSArray::arrayWithObjects({S("s"), inner, dictionary, plain, NSNumber::numberWithInt(3)});
  auto copy = copyQVDeepMutable(original);

  ASSERT_EQ(copy->count(), 5u);
  EXPECT_TRUE(copy->objectAtIndex(0)->isKindOfClass<NSMutableString>()) << "strings take their mutable copy";
  auto innerCopy = copy->objectAtIndex<NSMutableArray>(1);
  ASSERT_TRUE(innerCopy);
  EXPECT_NE(innerCopy, inner);
  auto dictionaryCopy = copy->objectAtIndex<NSMutableDictionary>(2);
  ASSERT_TRUE(dictionaryCopy);
  EXPECT_NE(dictionaryCopy, dictionary);
  EXPECT_NE(dictionaryCopy->objectForKey("k"), inner) << "values of nested dictionaries are copied too";
  EXPECT_TRUE(dictionaryCopy->objectForKey("k")->isKindOfClass<NSMutableArray>());
  EXPECT_EQ(copy->objectAtIndex(3), plain) << "an object that cannot be copied is kept";
  EXPECT_TRUE(copy->objectAtIndex(4)->isEqual(NSNumber::numberWithInt(3)));

  innerCopy->addObject(S("y"));
  EXPECT_EQ(inner->count(), 1u);
}

TEST(NSArrayQVAdditions, IndexOfObjectWithStringValueForKey) {
  QVScopedOutputCapture capture;
  auto a = NSArray::arrayWithObjects({alloc<Plain>()->init(), NSDictionary::dictionaryWithEntries({{"name", S("b")}}),
                                      named("a"), named("b"), named("b")});
  EXPECT_EQ(qvIndexOfObjectWithStringValueForKey(a, "b", "name"), 3u);
  EXPECT_EQ(qvIndexOfObjectWithStringValueForKey(a, "a", "name"), 2u);
  EXPECT_EQ(qvIndexOfObjectWithStringValueForKey(a, "c", "name"), static_cast<NSUInteger>(NSNotFound));
  EXPECT_EQ(qvIndexOfObjectWithStringValueForKey(a, "b", "title"), static_cast<NSUInteger>(NSNotFound));
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST(NSArrayQVAdditions, SortedByStableIdentityIsTheSameOnEveryCall) {
  std::vector<Ref<Touch>> touches;
  for (uint64_t id : {30, 10, 20}) {
    touches.push_back(alloc<Touch>()->init()->self<Touch>());
    touches.back()->id = id;
  }
  auto forward = NSArray::arrayWithVector(touches);
  auto backward = NSArray::arrayWithObjects({touches[2], touches[1], touches[0]});
  for (const auto& a : {forward, backward}) {
    auto sorted = qvSortedArrayByAddress(a);
    ASSERT_EQ(sorted->count(), 3u);
    EXPECT_EQ(sorted->objectAtIndex(0), touches[1]);
    EXPECT_EQ(sorted->objectAtIndex(1), touches[2]);
    EXPECT_EQ(sorted->objectAtIndex(2), touches[0]);
  }
  // Objects without an identity keep one order whatever order they come in.
  auto a = alloc<Plain>()->init(), b = alloc<Plain>()->init();
  EXPECT_TRUE(qvSortedArrayByAddress(NSArray::arrayWithObjects({a, b}))
                  ->isEqualToArray(qvSortedArrayByAddress(NSArray::arrayWithObjects({b, a}))));
}

TEST(NSMutableArrayQVAdditions, QueuePaddingAndInsertion) {
  auto queue = strings({"a", "b", "c"});
  qvAddObjectWithMax(queue, S("d"), 3);
  EXPECT_EQ(texts(queue), (std::vector<std::string>{"b", "c", "d"}));
  qvAddObjectWithMax(queue, S("e"), 0);
  EXPECT_EQ(queue->count(), 0u) << "max 0 keeps nothing and ends";
  qvAddObjectWithMax(queue, S("f"), -1);
  EXPECT_EQ(queue->count(), 0u);

  struct Case {
    std::initializer_list<const char*> before;
    std::vector<std::string> after;
  } cases[] = {
      {{}, {"null", "null", "null", "x"}},
      {{"a", "b", "c"}, {"a", "b", "c", "x"}},
      {{"a", "b", "c", "d"}, {"a", "b", "c", "x"}},
      {{"a", "b", "c", "d", "e"}, {"a", "b", "c", "x", "e"}},
  };
  for (const auto& c : cases) {
    auto a = strings(c.before);
    qvSetObjectAtIndex(a, S("x"), 3);
    EXPECT_EQ(texts(a), c.after);
  }

  auto target = strings({"a", "d"});
  insertObjectsFromArrayAtIndex(target, strings({"b", "c"}), 1);
  EXPECT_EQ(texts(target), (std::vector<std::string>{"a", "b", "c", "d"}));
  insertObjectsFromArrayAtIndex(target, target, 0);
  EXPECT_EQ(texts(target), (std::vector<std::string>{"a", "b", "c", "d", "a", "b", "c", "d"}));

  auto padded = NSArray::arrayWithObjects({S("a"), NSNull::null()});
  EXPECT_EQ(qvObjectAtIndexMappingNullToNil(padded, 0)->description(), "a");
  EXPECT_EQ(qvObjectAtIndexMappingNullToNil(padded, 1), nullptr);
}

TEST(NSDictionaryQVAdditions, DictionaryFromText) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> entries;  // in order; "null" for the null object
  } cases[] = {
      {"frame a=1 b", {{"frame", "null"}, {"a", "1"}, {"b", "null"}}},
      {"a=1=2 a=3", {{"a", "3"}}},
      {"", {{"", "null"}}},
      {"x  y", {{"x", "null"}, {"", "null"}, {"y", "null"}}},
      {"k=\tv=\nw=2", {{"k", ""}, {"v", ""}, {"w", "2"}}},
      {"=5", {{"", "5"}}},
  };
  for (const auto& c : cases) {
    auto d = NSDictionary_QVAdditions::qvDictionaryWithString(c.text);
    EXPECT_TRUE(d->isKindOfClass<NSMutableDictionary>());
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& [k, v] : *d) got.emplace_back(k->description(), NSIsNullOrNil(v) ? "null" : v->description());
    EXPECT_EQ(got, c.entries) << '"' << c.text << '"';
  }
}

TEST(NSDictionaryQVAdditions, FloatForKey) {
  auto d =
      NSDictionary::dictionaryWithEntries({{"size", S("12.5")}, {"n", NSNumber::numberWithInt(3)}, {"bad", S("x")}});
  EXPECT_EQ(NSDictionary_QVAdditions::qvFloatForKey(d, "size"), 12.5f);
  EXPECT_EQ(NSDictionary_QVAdditions::qvFloatForKey(d, "n"), 3.0f);
  EXPECT_EQ(NSDictionary_QVAdditions::qvFloatForKey(d, "bad"), 0.0f);
  float absent = NSDictionary_QVAdditions::qvFloatForKey(d, "absent");
  EXPECT_TRUE(std::isinf(absent) && absent < 0);
}

TEST(NSDictionaryQVAdditions, DeepCopies) {
  auto plain = alloc<Plain>()->init();
  auto list = strings({"a"});
  auto sub =
      NSMutableDictionary::dictionaryWithEntries({{"list", list}, {"s", NSMutableString::stringWithString("t")}});
  auto d = NSMutableDictionary::dictionaryWithEntries({{"sub", sub}, {"plain", plain}, {"list", list}});

  auto deep = NSDictionary_QVAdditions::copyQVDeep(d);
  EXPECT_FALSE(deep->isKindOfClass<NSMutableDictionary>());
  auto deepSub = deep->objectForKey<NSDictionary>("sub");
  ASSERT_TRUE(deepSub);
  EXPECT_NE(deepSub, sub);
  EXPECT_FALSE(deepSub->isKindOfClass<NSMutableDictionary>());
  EXPECT_FALSE(deepSub->objectForKey("s")->isKindOfClass<NSMutableString>()) << "values take their copy";
  EXPECT_EQ(deep->objectForKey("plain"), plain);
  EXPECT_FALSE(deep->objectForKey("list")->isKindOfClass<NSMutableArray>());

  auto mutableDeep = NSDictionary_QVAdditions::copyQVDeepMutable(d);
  auto mutableSub = mutableDeep->objectForKey<NSMutableDictionary>("sub");
  ASSERT_TRUE(mutableSub);
  EXPECT_NE(mutableSub, sub);
  auto listCopy = mutableSub->objectForKey<NSMutableArray>("list");
  ASSERT_TRUE(listCopy);
  EXPECT_NE(listCopy, list);
  EXPECT_FALSE(mutableSub->objectForKey("s")->isKindOfClass<NSMutableString>());
  EXPECT_EQ(mutableDeep->objectForKey("plain"), plain);
  mutableSub->setObjectForKey(S("new"), "k");
  EXPECT_EQ(sub->count(), 2u);
}

TEST(NSDictionaryQVAdditions, RemovingAnExtensionTreatsTheWholeTree) {
  auto nested = NSMutableDictionary::dictionaryWithEntries({{"size-phone", S("9")}, {"size", S("12")}});
  auto inList = NSMutableDictionary::dictionaryWithEntries({{"w-phone", S("1")}});
  auto frozen = NSDictionary::dictionaryWithEntries({{"z-phone", S("2")}});
  auto d = NSMutableDictionary::dictionaryWithEntries({{"a", S("plain")},
                                                       {"a-phone", S("phone")},
                                                       {"b-pad", S("pad")},
                                                       {"-phone", S("bare")},
                                                       {"nested", nested},
                                                       {"list", NSArray::arrayWithObjects({inList, frozen})}});
  NSMutableDictionary_QVAdditions::qvRemoveExtensionFromKeys(d, "-phone");
  EXPECT_EQ(d->objectForKey("a")->description(), "phone");
  EXPECT_EQ(d->objectForKey("a-phone"), nullptr);
  EXPECT_EQ(d->objectForKey("b-pad")->description(), "pad");
  EXPECT_EQ(d->objectForKey("")->description(), "bare");
  EXPECT_EQ(nested->objectForKey("size")->description(), "9");
  EXPECT_EQ(nested->count(), 1u);
  EXPECT_EQ(inList->objectForKey("w")->description(), "1");
  EXPECT_EQ(frozen->objectForKey("z-phone")->description(), "2") << "an immutable dictionary is left alone";

  auto unchanged = NSMutableDictionary::dictionaryWithEntries({{"a-phone", S("1")}});
  NSMutableDictionary_QVAdditions::qvRemoveExtensionFromKeys(unchanged, "");
  EXPECT_EQ(unchanged->objectForKey("a-phone")->description(), "1");
}

TEST(QVMutableNumbers, BoxesHoldAndDescribeTheirValues) {
  auto f = QVMutableFloat::floatWithFloat(2.5f);
  EXPECT_EQ(f->floatValue(), 2.5f);
  f->setN(1e10f);
  EXPECT_EQ(f->description(), "1e+10");
  EXPECT_EQ(QVMutableFloat::zero()->description(), "0");
  EXPECT_EQ(alloc<QVMutableFloat>()->init()->n(), 0.0f);
  auto i = alloc<QVMutableInteger>()->init();
  EXPECT_EQ(i->n(), 0);
  i->setN(-7);
  EXPECT_EQ(i->n(), -7);
}
