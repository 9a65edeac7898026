/*
 * Reaches C++ members by name at run time, as key-value coding and selectors do. Local classes are
 * registered with typed getters and setters, a computed property and a few actions, and the tests
 * then go through valueForKey, setValueForKey and performSelector. Objects are held as plain
 * NSObject references, so lookup has to start from the real class and climb to its superclasses. A
 * second, typed reference to the same object reads the fields directly, which keeps the checks
 * independent of the getters under test.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSDictionary.h"

namespace {
// The underlying type is int, which is why a property of this type gets the code i and takes
// ordinary numbers.
enum class Mode { Off = 0, On = 1 };

class Gadget : public NSObject {
  NS_CLASS(Gadget, NSObject)
 public:
  int count() const { return count_; }
  void setCount(int v) { count_ = v; }
  double ratio() const { return ratio_; }
  void setRatio(double v) { ratio_ = v; }
  bool isOn() const { return on_; }
  void setOn(bool v) { on_ = v; }
  const std::string& title() const { return title_; }
  void setTitle(const std::string& v) { title_ = v; }
  Ref<NSArray> items() const { return items_; }
  void setItems(const Ref<NSArray>& v) { items_ = v; }
  CGRect frame() const { return frame_; }
  void setFrame(CGRect v) { frame_ = v; }
  Mode mode() const { return mode_; }
  void setMode(Mode v) { mode_ = v; }
  // Has no setter, so it serves as the read-only property: the key can be read but not set.
  long serial() const { return 77; }

  int count_ = 0;
  double ratio_ = 0;
  bool on_ = false;
  std::string title_;
  Ref<NSArray> items_;
  CGRect frame_;
  Mode mode_ = Mode::Off;
  // Actions append here, which lets the tests check both that they ran and in what order.
  std::vector<std::string> log_;
};

// Inherits the properties and actions registered for Gadget and adds one of its own, which must
// not become visible on Gadget.
class SubGadget : public Gadget {
  NS_CLASS(SubGadget, Gadget)
 public:
  float weight() const { return weight_; }
  void setWeight(float v) { weight_ = v; }
  float weight_ = 0;
};
}  // namespace

NS_REGISTER_CLASS(Gadget);
NS_REGISTER_CLASS(SubGadget);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, count, &Gadget::count, &Gadget::setCount);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, ratio, &Gadget::ratio, &Gadget::setRatio);
// The property is called on although its getter is isOn: the key comes from the name given here,
// not from the function.
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, on, &Gadget::isOn, &Gadget::setOn);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, title, &Gadget::title, &Gadget::setTitle);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, items, &Gadget::items, &Gadget::setItems);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, frame, &Gadget::frame, &Gadget::setFrame);
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, mode, &Gadget::mode, &Gadget::setMode);
// The null setter makes the property read-only, so setSerial: must not become a selector either.
NS_REGISTER_PROPERTY_ACCESSORS(Gadget, serial, &Gadget::serial, nullptr);
// Computed from the title at each read and backed by no field. The type code is spelled out here,
// unlike in the accessor form, where only the functions are given.
NS_REGISTER_PROPERTY(
    Gadget, shout, "@\"NSString\"", [](Gadget& g) { return NSString::stringWithString(g.title_ + "!"); }, nullptr);
NS_REGISTER_PROPERTY_ACCESSORS(SubGadget, weight, &SubGadget::weight, &SubGadget::setWeight);
NS_REGISTER_ACTION(Gadget, "reset", [](Gadget& g) { g.log_.push_back("reset"); });
// The argument may be nil, so it is tested before description() is called.
NS_REGISTER_ACTION(Gadget, "dataChanged:", [](Gadget& g, const Ref<NSObject>& cell) {
  g.log_.push_back("changed " + (cell ? cell->description() : std::string("nil")));
});
// Two colons in the name, two arguments: the count must match, since the selector text is all a
// caller gives.
NS_REGISTER_ACTION(Gadget, "pair:with:", [](Gadget&, const Ref<NSObject>& a, const Ref<NSObject>& b) {
  return NSArray::arrayWithObjects({a, b});
});

// The codes follow the C++ return types: a std::string counts as an NSString object, a long as the
// 64-bit q, and a struct spells out its nested parts.
TEST(NSDeclaredProperty, TypeCodesFollowThePlatformEncoding) {
  const Class gadget = NSClassFromString("Gadget");
  ASSERT_TRUE(gadget);
  const std::pair<const char*, const char*> expected[] = {
      {"count", "i"},
      {"ratio", "d"},
      {"on", "B"},
      {"title", "@\"NSString\""},
      {"items", "@\"NSArray\""},
      {"frame", "{CGRect={CGPoint=dd}{CGSize=dd}}"},
      {"mode", "i"},
      {"serial", "q"},
      {"shout", "@\"NSString\""},
  };
  for (const auto& [name, code] : expected) {
    const NSPropertyRecord* p = gadget->propertyNamed(name);
    ASSERT_TRUE(p) << name;
    EXPECT_EQ(p->typeCode, code) << name;
  }
  EXPECT_EQ(NSClassFromString("SubGadget")->propertyNamed("weight")->typeCode, "f");
  EXPECT_TRUE(NSClassFromString("SubGadget")->propertyNamed("count"));  // inherited
  // Inheritance runs one way: the subclass sees count, the base does not see weight.
  EXPECT_FALSE(gadget->propertyNamed("weight"));
}

TEST(NSDeclaredProperty, ValueForKeyAndSetValueForKeyBoxAndConvert) {
  const Ref<NSObject> g = alloc<SubGadget>();
  // The cast is valid because the object was just made as a SubGadget. The reference does not own
  // it, so g must stay alive while raw is used.
  auto& raw = static_cast<SubGadget&>(*g);
  setValueForKey(g, NSNumber::numberWithInt(5), "count");
  EXPECT_EQ(raw.count_, 5);
  // Leading space is skipped and the fraction is cut, not rounded: 12.9 gives 12.
  setValueForKey(g, NSString::stringWithString(" 12.9"), "count");  // text reads as a number
  EXPECT_EQ(raw.count_, 12);
  // Converting an out-of-range double to int is undefined in C++, so the value must be limited to
  // the int maximum first.
  setValueForKey(g, NSNumber::numberWithDouble(1e20), "count");  // saturates
  EXPECT_EQ(raw.count_, 2147483647);
  setValueForKey(g, NSString::stringWithString("0.25"), "ratio");
  EXPECT_EQ(raw.ratio_, 0.25);
  setValueForKey(g, NSString::stringWithString("YES"), "on");
  EXPECT_TRUE(raw.on_);
  setValueForKey(g, NSNumber::numberWithInt(42), "title");  // read through its description
  EXPECT_EQ(raw.title_, "42");
  setValueForKey(g, NSValue::valueWithCGRect(CGRectMake(1, 2, 3, 4)), "frame");
  EXPECT_EQ(raw.frame_, CGRectMake(1, 2, 3, 4));
  setValueForKey(g, NSNumber::numberWithInt(1), "mode");
  EXPECT_EQ(raw.mode_, Mode::On);
  setValueForKey(g, NSNumber::numberWithDouble(2.5), "weight");
  // 2.5 is exact in both float and double, so plain equality holds.
  EXPECT_EQ(raw.weight_, 2.5f);

  EXPECT_EQ(valueForKey(g, "count")->description(), "2147483647");
  EXPECT_EQ(valueForKey(g, "on")->description(), "1");
  EXPECT_EQ(valueForKey(g, "title")->description(), "42");
  // Built from the title set above, so 42 comes back as 42!.
  EXPECT_EQ(valueForKey(g, "shout")->description(), "42!");
  EXPECT_EQ(valueForKey(g, "frame")->description(), "NSRect: {{1, 2}, {3, 4}}");
  EXPECT_EQ(valueForKey(g, "serial")->description(), "77");
  EXPECT_FALSE(valueForKey(g, "items"));  // a nil object property reads nil
}

// Starts from known values, so that a refused call that still wrote something, such as 0 for nil,
// would show.
TEST(NSDeclaredProperty, BadKeysAndValuesChangeNothing) {
  const Ref<NSObject> g = alloc<Gadget>();
  auto& raw = static_cast<Gadget&>(*g);
  raw.count_ = 3;
  raw.title_ = "kept";
  setValueForKey(g, nullptr, "count");                            // nil for a number
  setValueForKey(g, NSArray::array(), "count");                   // not a number
  setValueForKey(g, NSString::stringWithString("x"), "items");    // not an array
  setValueForKey(g, NSValue::valueWithCGPoint({1, 1}), "frame");  // another geometry kind
  setValueForKey(g, NSNumber::numberWithInt(1), "serial");        // read-only
  setValueForKey(g, NSNumber::numberWithInt(1), "noSuchKey");
  EXPECT_EQ(raw.count_, 3);
  EXPECT_EQ(raw.frame_, CGRectZero);
  EXPECT_FALSE(valueForKey(g, "noSuchKey"));
  EXPECT_EQ(raw.title_, "kept");
  // A real array is stored first; otherwise the nil below would leave the field as it was and
  // prove nothing.
  setValueForKey(g, NSArray::arrayWithObjects({NSString::stringWithString("a")}), "items");
  setValueForKey(g, nullptr, "items");  // nil is a valid object value
  EXPECT_FALSE(raw.items_);
  // An unregistered class has no declared properties.
  const Ref<NSObject> plain = alloc<NSObject>();
  EXPECT_FALSE(valueForKey(plain, "count"));
}

// A dictionary's keys are its entries, not declared properties: setting nil removes the entry, so
// after both calls only b is left.
TEST(NSDeclaredProperty, DictionariesAnswerKeyValueCodingWithTheirEntries) {
  const auto d = NSMutableDictionary::dictionaryWithEntries({{"a", NSNumber::numberWithInt(1)}});
  EXPECT_EQ(valueForKey(d, "a")->description(), "1");
  EXPECT_FALSE(valueForKey(d, "b"));
  setValueForKey(d, NSString::stringWithString("x"), "b");
  setValueForKey(d, nullptr, "a");
  EXPECT_EQ(d->allKeys()->componentsJoinedByString(","), "b");
}

TEST(NSDeclaredProperty, ActionsBySelectorName) {
  const Ref<NSObject> g = alloc<SubGadget>();
  auto& raw = static_cast<Gadget&>(*g);
  // A getter answers to its property name, and a property with a setter also answers to set, the
  // capitalised name and a colon.
  for (const char* selector : {"reset", "dataChanged:", "pair:with:", "count", "setCount:", "serial"})
    EXPECT_TRUE(respondsToSelector(g, selector)) << selector;
  // Matching is exact: the colon and the capital letter count.
  for (const char* selector : {"setSerial:", "dataChanged", "fly", "setcount:"})
    EXPECT_FALSE(respondsToSelector(g, selector)) << selector;
  EXPECT_TRUE(NSClassFromString("SubGadget")->instancesRespondToSelector("reset"));

  // The action returns nothing, so the call gives nil even though it ran; the log below is what
  // proves it.
  EXPECT_FALSE(performSelector(g, "reset"));
  performSelector(g, "dataChanged:", NSString::stringWithString("cell"));
  performSelector(g, "dataChanged:");  // a missing argument is nil
  EXPECT_EQ(raw.log_, (std::vector<std::string>{"reset", "changed cell", "changed nil"}));
  const auto pair =
      cast<NSArray>(performSelector(g, "pair:with:", NSNumber::numberWithInt(1), NSNumber::numberWithInt(2)));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->componentsJoinedByString("+"), "1+2");
  // The setter selector converts its argument as setValueForKey does, and the getter selector
  // boxes the int again for the next line.
  performSelector(g, "setCount:", NSNumber::numberWithInt(9));
  EXPECT_EQ(performSelector(g, "count")->description(), "9");
  EXPECT_FALSE(performSelector(g, "fly"));  // reported, nil
  EXPECT_FALSE(performSelector(Ref<NSObject>(), "reset"));
}
