/*
 * Exercises the registry of named objects together with the helpers around it: filling objects
 * from dictionaries and property lists, children with weak parents, walks up ancestor chains, and
 * calls by selector name. The fixture classes register their properties with the runtime, so
 * dictionary keys reach their setters by name. Instances made through the registry stay in one
 * shared dictionary under "Class.name" keys and outlive a test, so the tests keep their instance
 * names distinct. Reports are captured for the length of a scope and mostly compared as exact
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/layout/NSObject_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/QVTreeWalker.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Carries one property for each kind of value the filling code has to convert: integer, float,
// boolean, double, struct, colour, another named object, style sheet and array. The struct
// property, frame, is there to be refused, since a text for it is reported and not converted.
class Gizmo : public QVNamedObject {
  NS_CLASS(Gizmo, QVNamedObject)
 public:
  int32_t count() const { return count_; }
  void setCount(int32_t v) { count_ = v; }
  float ratio() const { return ratio_; }
  void setRatio(float v) { ratio_ = v; }
  bool flag() const { return flag_; }
  void setFlag(bool v) { flag_ = v; }
  double size() const { return size_; }
  void setSize(double v) { size_ = v; }
  CGRect frame() const { return frame_; }
  void setFrame(CGRect v) { frame_ = v; }
  Ref<UIColor> color() const { return color_; }
  void setColor(const Ref<UIColor>& v) { color_ = v; }
  Ref<Gizmo> partner() const { return partner_; }
  void setPartner(const Ref<Gizmo>& v) { partner_ = v; }
  Ref<QVStyleSheet> sheet() const { return sheet_; }
  void setSheet(const Ref<QVStyleSheet>& v) { sheet_ = v; }
  Ref<NSArray> items() const { return items_; }
  void setItems(const Ref<NSArray>& v) { items_ = v; }
  // Counts the runs of init on this instance. Tests read it to prove that a shared instance is
  // initialised once, and that an object whose filling failed is the one made by the first pass.
  int initCount = 0;
  Ref<QVNamedObject> init() override {
    ++initCount;
    return super::init();
  }

 private:
  int32_t count_ = 0;
  float ratio_ = 0;
  bool flag_ = false;
  double size_ = 0;
  CGRect frame_ = CGRectZero;
  Ref<UIColor> color_;
  Ref<Gizmo> partner_;
  Ref<QVStyleSheet> sheet_;
  Ref<NSArray> items_;
};

// Registers no properties of its own, which separates the two lookups: setting a value finds
// Gizmo's properties by inheritance, while listing the names of this class gives nothing.
class Sprocket : public Gizmo {
  NS_CLASS(Sprocket, Gizmo)
};

// Takes its values through a parent-and-dictionary initialiser instead of the registry. Its frame
// property is also given a text in a test, to show that a child logs the type and raises no data
// error.
class Widget : public QVChild {
  NS_CLASS(Widget, QVChild)
 public:
  int32_t count() const { return count_; }
  void setCount(int32_t v) { count_ = v; }
  std::string label() const { return label_; }
  void setLabel(std::string v) { label_ = std::move(v); }
  CGRect frame() const { return frame_; }
  void setFrame(CGRect v) { frame_ = v; }

 private:
  int32_t count_ = 0;
  std::string label_;
  CGRect frame_ = CGRectZero;
};

// The names registered here are the keys that dictionaries use. Their order matters too: the
// report about an unknown property lists them in this order, so adding or moving a Gizmo property
// means changing the text expected in FaultyEntriesAreReportedAndFillingGoesOn.
NS_REGISTER_CLASS(Gizmo);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, count, &Gizmo::count, &Gizmo::setCount);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, ratio, &Gizmo::ratio, &Gizmo::setRatio);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, flag, &Gizmo::flag, &Gizmo::setFlag);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, size, &Gizmo::size, &Gizmo::setSize);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, frame, &Gizmo::frame, &Gizmo::setFrame);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, color, &Gizmo::color, &Gizmo::setColor);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, partner, &Gizmo::partner, &Gizmo::setPartner);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, sheet, &Gizmo::sheet, &Gizmo::setSheet);
NS_REGISTER_PROPERTY_ACCESSORS(Gizmo, items, &Gizmo::items, &Gizmo::setItems);
NS_REGISTER_CLASS(Sprocket);
NS_REGISTER_CLASS(Widget);
NS_REGISTER_PROPERTY_ACCESSORS(Widget, count, &Widget::count, &Widget::setCount);
NS_REGISTER_PROPERTY_ACCESSORS(Widget, label, &Widget::label, &Widget::setLabel);
NS_REGISTER_PROPERTY_ACCESSORS(Widget, frame, &Widget::frame, &Widget::setFrame);
// Enters Widget in the table of classes that a "class" entry may create. Gizmo is registered with
// the runtime but deliberately has no such line, and OnlyClassesInTheTableCanBeMade depends on
// that difference.
QV_REGISTER_CREATABLE_CLASS(Widget);

// Printed ahead of each data error. The tests compare it byte for byte, so a change to the wording
// or the padding breaks them.
const std::string kBanner =
    "****************************************************\n"
    "** The program is crashing due to a data error.   **\n"
    "** If you are entering data, you might want to    **\n"
    "** check the data you just entered.               **\n"
    "** The error is described below:                  **\n"
    "****************************************************\n";

Class gizmoClass() { return NSClassFromString("Gizmo"); }
Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

}  // namespace

TEST(NamedObjects, SharedAndNamedInstancesAreDistinctAndStable) {
  const auto shared = QVNamedObject::sharedInstanceOf<Gizmo>();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared, QVNamedObject::sharedInstanceOf<Gizmo>());
  // Two requests have been made by now, and a count of 1 shows that the second neither made a new
  // object nor ran init again on the first.
  EXPECT_EQ(shared->initCount, 1);
  const auto one = QVNamedObject::instanceNamedOf<Gizmo>("registry-one");
  const auto two = QVNamedObject::instanceNamedOf<Gizmo>("registry-two");
  EXPECT_NE(one, two);
  EXPECT_NE(one, shared);
  // The registry key is the class name, a dot and the instance name, so equal names under two
  // classes do not collide.
  EXPECT_EQ(one, QVNamedObject::sharedInstanceDictionary()->objectForKey("Gizmo.registry-one"));
  // A class outside the QVNamedObject family, or no class at all, gives null.
  EXPECT_EQ(QVNamedObject::sharedInstanceOfSubclass(NSClassFromString("NSString")), nullptr);
  EXPECT_EQ(QVNamedObject::sharedInstanceOfSubclass(nullptr), nullptr);
}

TEST(NamedObjects, DictionariesSetDeclaredPropertiesByTheirTypes) {
  QVScopedOutputCapture capture;
  const auto gizmo = cast<Gizmo>(QVNamedObject::newObjectWithDictionary(
      gizmoClass(), NSDictionary::dictionaryWithEntries({
                        {"count", text("3")},
                        {"ratio", NSNumber::numberWithDouble(2.5)},
                        {"flag", text("YES")},
                        {"size", text(" 1e3")},
                        {"color", text("red")},
                        {"partner", text("fill-partner")},
                        {"sheet", NSDictionary::dictionaryWithEntries({{"fontSize", NSNumber::numberWithInt(19)}})},
                        {"items", NSArray::arrayWithObjects({text("a"), text("b")})},
                    })));
  ASSERT_TRUE(gizmo);
  EXPECT_EQ(gizmo->count(), 3);
  EXPECT_EQ(gizmo->ratio(), 2.5f);
  EXPECT_TRUE(gizmo->flag());
  // The text " 1e3" has a leading space and an exponent; both are accepted, giving 1000.
  EXPECT_EQ(gizmo->size(), 1000);
  EXPECT_TRUE(gizmo->color()->isEqual(UIColor::redColor()));
  // A text for a property of a named-object class is that class's named instance.
  EXPECT_EQ(gizmo->partner(), QVNamedObject::instanceNamedOf<Gizmo>("fill-partner"));
  // The dictionary given for a style sheet property becomes a sheet built from it, so the size is
  // 19 and not a default.
  EXPECT_EQ(gizmo->sheet()->fontSize(), 19);
  EXPECT_EQ(gizmo->items()->count(), 2u);
  EXPECT_EQ(capture.standardOutput(), "");
  // Integers saturate.
  const auto big = cast<Gizmo>(QVNamedObject::newObjectWithDictionary(
      gizmoClass(), NSDictionary::dictionaryWithEntries({{"count", text("99999999999")}})));
  // 99999999999 does not fit in 32 bits. Cutting it down to its low bits would give 1215752191, a
  // believable but wrong count, whereas clamping gives the largest int32_t.
  EXPECT_EQ(big->count(), 2147483647);
}

TEST(NamedObjects, FaultyEntriesAreReportedAndFillingGoesOn) {
  QVScopedOutputCapture capture;
  // Of the four entries, the first matches no property, the second has a type that cannot be
  // filled from text, and the third yields no colour. The good entry comes last, so count reaches
  // 8 only if filling carries on past the others.
  const auto gizmo = cast<Gizmo>(QVNamedObject::newObjectWithDictionary(
      gizmoClass(), NSDictionary::dictionaryWithEntries({
                        {"colour", text("red")},
                        {"frame", text("1 2 3 4")},
                        {"color", NSNumber::numberWithInt(5)},  // makes no colour: left alone
                        {"count", NSNumber::numberWithInt(8)},
                    })));
  ASSERT_TRUE(gizmo);
  EXPECT_EQ(gizmo->count(), 8);
  EXPECT_EQ(gizmo->color(), nullptr);
  EXPECT_TRUE(CGRectEqualToRect(gizmo->frame(), CGRectZero));
  // Two reports are expected for three bad entries, because the number given for color is passed
  // over silently. The "{" closing the second report is the first character of the type encoding
  // of a CGRect, which the child test below shows in full.
  EXPECT_EQ(capture.standardOutput(),
            kBanner +
                "No property colour found in class Gizmo.  Available property names are listed below:\n"
                "count\nratio\nflag\nsize\nframe\ncolor\npartner\nsheet\nitems\n\n\n" +
                kBanner + "property has unexpected type {\n\n");
  // One line goes to the system log for each data error, hence two here.
  EXPECT_EQ(capture.systemLog(), "bugs are bad!\nbugs are bad!\n");
  // The lookup searches superclasses, while the list names the class's own properties only.
  capture.clear();
  const auto sprocket = cast<Sprocket>(QVNamedObject::newObjectWithDictionary(
      NSClassFromString("Sprocket"), NSDictionary::dictionaryWithEntries({{"count", text("4")}, {"nope", text("x")}})));
  EXPECT_EQ(sprocket->count(), 4);
  // With no properties of Sprocket's own to name, the heading is followed directly by the closing
  // newlines.
  EXPECT_EQ(capture.standardOutput(),
            kBanner + "No property nope found in class Sprocket.  Available property names are listed below:\n\n\n");
}

TEST(NamedObjects, PlistObjectsOfEachKind) {
  QVScopedOutputCapture capture;
  // A text stands for the instance of that name. Whichever of the two calls runs first makes it
  // and the other finds it, so the order of evaluation does not matter.
  EXPECT_EQ(QVNamedObject::newObjectWithObject(gizmoClass(), text("kind-a")),
            QVNamedObject::instanceNamedOf<Gizmo>("kind-a"));
  // An empty dictionary is still a valid description: the object is made and keeps its initial
  // values.
  EXPECT_TRUE(cast<Gizmo>(QVNamedObject::newObjectWithObject(gizmoClass(), NSDictionary::dictionary())));
  EXPECT_EQ(QVNamedObject::newObjectWithObject(gizmoClass(), NSArray::array()), nullptr);  // no array initialiser
  EXPECT_EQ(capture.standardOutput(), "");
  // Unlike the array above, which gives null without a word, a number is not a kind of plist
  // object that can describe an instance, so its class is reported.
  EXPECT_EQ(QVNamedObject::newObjectWithObject(gizmoClass(), NSNumber::numberWithInt(1)), nullptr);
  EXPECT_EQ(capture.standardOutput(), kBanner + "unexpected class NSNumber of plistObject\n\n");
}

TEST(NamedObjects, OnePassLoadsEnterEachNameAndRemoveFailures) {
  // Occupies the key that the load below will fail on. The null found there afterwards therefore
  // shows that a failure removes the earlier entry, not merely that nothing was added.
  const auto stale = QVNamedObject::instanceNamedOf<Gizmo>("one-pass-bad");
  ASSERT_TRUE(stale);
  QVScopedOutputCapture capture;
  // The load returns true although one of its two entries fails. The two-pass load differs,
  // returning false when an object cannot be filled.
  EXPECT_TRUE(QVNamedObject::loadObjectsForThisClassWithDictionary(
      gizmoClass(), NSDictionary::dictionaryWithEntries({
                        {"one-pass-good", NSDictionary::dictionaryWithEntries({{"count", NSNumber::numberWithInt(6)}})},
                        {"one-pass-bad", NSNumber::numberWithInt(1)},
                    })));
  const auto registry = QVNamedObject::sharedInstanceDictionary();
  EXPECT_EQ(registry->objectForKey<Gizmo>("Gizmo.one-pass-good")->count(), 6);
  EXPECT_EQ(registry->objectForKey("Gizmo.one-pass-bad"), nullptr);
  // Matches part of the output, so other reports about the same bad value do not affect the check.
  EXPECT_NE(capture.standardOutput().find("class Gizmo failed to create an object for key one-pass-bad\n"),
            std::string::npos);
}

// Gives each test a scratch folder that is added to the resource finder as a bundle, so a property
// list written there can be loaded by its bare name.
class NamedObjectLists : public ::testing::Test {
 protected:
  // Wraps the body in the outer dictionary of a property list and returns the name without its
  // extension, ready to pass to readObjectsFromPlistNamed. The body is inserted as it stands, so
  // it must consist of complete key and value pairs in valid XML.
  std::string write(const std::string& name, const std::string& body) {
    folder.write(name + ".plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
                                      body + "</dict>\n</plist>\n");
    return name;
  }
  // Runs before the test body, so the bundle is added first and the lists are written into its
  // folder afterwards.
  void SetUp() override { QVResourceFinder::sharedInstance()->addBundle(NSBundle::bundleWithPath(folder.path())); }
  ScratchFolder folder;
};

TEST_F(NamedObjectLists, TwoPassLoadsLetObjectsNameOneAnotherInAnyOrder) {
  // The outer keys name classes and the inner keys name instances. The first object refers to the
  // second before the second has been described, and the second refers back, so no single order of
  // creating and filling them one at a time would do.
  const std::string name =
      write("TwoPassList",
            "<key>Gizmo</key><dict>"
            "<key>two-pass-first</key><dict><key>partner</key><string>two-pass-second</string></dict>"
            "<key>two-pass-second</key><dict><key>count</key><integer>2</integer>"
            "<key>partner</key><string>two-pass-first</string></dict>"
            "</dict>"
            "<key>Sprocket</key><dict><key>two-pass-third</key><dict><key>flag</key><true/></dict></dict>");
  QVScopedOutputCapture capture;
  EXPECT_TRUE(QVNamedObject::readObjectsFromPlistNamed(gizmoClass(), name));
  EXPECT_EQ(capture.standardOutput(), "");
  const auto first = QVNamedObject::instanceNamedOf<Gizmo>("two-pass-first");
  const auto second = QVNamedObject::instanceNamedOf<Gizmo>("two-pass-second");
  // Comparing the objects themselves, in both directions, shows that the partner texts led to the
  // registered instances and not to separate objects of the same name.
  EXPECT_EQ(first->partner(), second);
  EXPECT_EQ(second->partner(), first);
  EXPECT_EQ(second->count(), 2);
  // The third object is registered under Sprocket, the class its section names, although the load
  // was started with Gizmo.
  EXPECT_TRUE(QVNamedObject::instanceNamedOf<Sprocket>("two-pass-third")->flag());
}

TEST_F(NamedObjectLists, AFaultyListEntersNothing) {
  // Each body puts a sound Gizmo section before the bad one. A loader that entered sections as it
  // met them would leave faulty-a, faulty-b or faulty-c in the registry, which the loop after the
  // cases checks for.
  struct Case {
    std::string name, body, message;
  } cases[] = {
      {"UnknownClassList", "<key>Gizmo</key><dict><key>faulty-a</key><dict/></dict><key>NoSuchClass</key><dict/>",
       " target class NoSuchClass is not a subclass of QVNamedObject\n"},
      {"ForeignClassList", "<key>Gizmo</key><dict><key>faulty-b</key><dict/></dict><key>QVTreeWalker</key><dict/>",
       " target class QVTreeWalker is not a subclass of QVNamedObject\n"},
      {"NotADictionaryList",
       "<key>Gizmo</key><dict><key>faulty-c</key><dict/></dict><key>Sprocket</key><string>x</string>",
       "unexpected class NSString of plistObject\n"},
  };
  const auto registry = QVNamedObject::sharedInstanceDictionary();
  for (const auto& c : cases) {
    // A fresh capture for each case keeps one case's report out of the next comparison.
    QVScopedOutputCapture capture;
    EXPECT_FALSE(QVNamedObject::readObjectsFromPlistNamed(gizmoClass(), write(c.name, c.body))) << c.name;
    EXPECT_EQ(capture.standardOutput(), kBanner + c.message + "\n") << c.name;
  }
  for (const char* key : {"Gizmo.faulty-a", "Gizmo.faulty-b", "Gizmo.faulty-c"})
    EXPECT_EQ(registry->objectForKey(key), nullptr);
  // A list that cannot be found also makes the load return false.
  EXPECT_FALSE(QVNamedObject::readObjectsFromPlistNamed(gizmoClass(), "NoSuchListAnywhere"));
}

TEST_F(NamedObjectLists, AnObjectThatCannotBeFilledKeepsItsInitState) {
  // An array cannot initialise a Gizmo, but that comes to light only when the object is being
  // filled, after it has been made and entered.
  const std::string name = write("UnfillableList", "<key>Gizmo</key><dict><key>unfillable</key><array/></dict>");
  QVScopedOutputCapture capture;
  EXPECT_FALSE(QVNamedObject::readObjectsFromPlistNamed(gizmoClass(), name));
  EXPECT_EQ(capture.standardOutput(), kBanner + "class Gizmo failed to create an object for key unfillable\n\n");
  // The object stays registered with its initial values, whereas the one-pass load removes the key
  // of an entry that failed. Callers of the two-pass load must expect such an object after a false
  // result.
  const auto kept = QVNamedObject::sharedInstanceDictionary()->objectForKey<Gizmo>("Gizmo.unfillable");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->initCount, 1);
}

TEST(Children, ParentsAreWeakAndChildDictionariesAreLogged) {
  auto parent = alloc<NSObject>();
  QVScopedOutputCapture capture;
  // Good and bad keys are mixed: unknown matches no property, and frame has a type that a text
  // cannot fill. The values after unknown must still arrive.
  const auto child = cast<Widget>(alloc<Widget>()->initWithParentDictionary(
      parent, NSDictionary::dictionaryWithEntries(
                  {{"count", text("5")}, {"unknown", text("x")}, {"label", text("hi")}, {"frame", text("0 0 1 1")}})));
  ASSERT_TRUE(child);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->count(), 5);
  EXPECT_EQ(child->label(), "hi");
  EXPECT_EQ(capture.standardOutput(), "");  // no data errors for a child
  // A key with no matching property logs its name without a type line. The types are Objective-C
  // encodings: "i" for the integer, a quoted class name for the label, and nested structs of
  // doubles for the rectangle.
  EXPECT_EQ(capture.systemLog(),
            "key is count\ntype is i\nkey is unknown\nkey is label\ntype is @\"NSString\"\nkey is frame\n"
            "type is {CGRect={CGPoint=dd}{CGSize=dd}}\n");
  // Drops the test's own reference to the parent. The child must then report null, which would
  // fail if it kept the parent alive.
  parent.reset();
  EXPECT_EQ(child->parent(), nullptr);
}

TEST(ObjectCreation, OnlyClassesInTheTableCanBeMade) {
  const auto parent = alloc<NSObject>();
  QVScopedOutputCapture capture;
  // The "class" entry picks the class, and the other entries fill the new object's properties.
  const auto made = cast<Widget>(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(
      NSDictionary::dictionaryWithEntries({{"class", text("Widget")}, {"count", NSNumber::numberWithInt(3)}}), parent));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->count(), 3);
  // Gizmo is known to the runtime by name and still refused, so being a registered class is not
  // enough to be created from a dictionary.
  for (const char* name : {"Gizmo", "QVTreeWalker", "NSMutableDictionary", "NoSuchClass"}) {
    EXPECT_EQ(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(
                  NSDictionary::dictionaryWithEntries({{"class", text(name)}}), parent),
              nullptr)
        << name;
  }
  EXPECT_EQ(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(NSDictionary::dictionary(), parent), nullptr);
  // A "class" value that is not a text is refused in the same way as a missing one.
  EXPECT_EQ(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(
                NSDictionary::dictionaryWithEntries({{"class", NSNumber::numberWithInt(1)}}), parent),
            nullptr);
}

TEST(TreeWalker, ChainsOfParentsAndSuperviews) {
  const auto walker = QVTreeWalker::sharedInstance();
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker, QVTreeWalker::sharedInstance());
  // Builds the chain inner, outer, window. Views are walked through their superviews, and the
  // window, having none, ends the walk.
  const auto window = alloc<UIWindow>()->init();
  const auto outer = alloc<UIView>()->init();
  const auto inner = alloc<UIView>()->init();
  window->addSubview(outer);
  outer->addSubview(inner);
  // Depth 0 is the object itself, 1 its parent and so on. The chain has three members, so depth 3
  // is the first to run off its end, and larger depths give null as well.
  struct Case {
    NSInteger depth;
    Ref<NSObject> want;
  } cases[] = {{0, inner}, {1, outer}, {2, window}, {3, nullptr}, {5, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(walker->ancestorOfObjectWithDepth(inner, c.depth), c.want) << c.depth;
  EXPECT_EQ(walker->grandparentOfObject(inner), window);
  // The ancestry includes the starting object: inner, outer and window make 3.
  EXPECT_EQ(walker->ancestryOfObject(inner)->count(), 3u);
  EXPECT_EQ(walker->ancestorOfObjectKindOf<UIWindow>(inner), window);
  // The plain search begins with the object itself, so inner matches at once. The strict search
  // below begins with the parent, and the same question then gives outer.
  EXPECT_EQ(walker->ancestorOfObjectKindOfClass(inner, "UIView"), inner);
  EXPECT_EQ(walker->strictAncestorOfObjectSatisfyingBlock(
                inner, [](const Ref<NSObject>& o) { return o->isKindOfClass<UIView>(); }),
            outer);
  EXPECT_EQ(walker->ancestorOfObjectSatisfyingBlock(nullptr, [](const Ref<NSObject>&) { return true; }), nullptr);
}

TEST(TreeWalker, ValuesForKeysUpThroughParents) {
  const auto walker = QVTreeWalker::sharedInstance();
  // A child does not keep its parent alive, so these local references hold the chain together for
  // the length of the test.
  const auto top = cast<Widget>(alloc<Widget>()->initWithParent(nullptr));
  top->setLabel("top");
  const auto middle = cast<Widget>(alloc<Widget>()->initWithParent(top));
  const auto bottom = cast<Widget>(alloc<Widget>()->initWithParent(middle));
  // An empty text is a value; a missing parent ends the walk.
  EXPECT_EQ(walker->strictAncestorOfObjectValueForKeyAcceptNil(bottom, "label", false)->description(), "");
  middle->setLabel("middle");
  EXPECT_EQ(walker->strictAncestorOfObjectValueForKeyAcceptNil(bottom, "label", false)->description(), "middle");
  // The walk is strict, so top's own label is not considered, and it has no parent to ask.
  EXPECT_EQ(walker->strictAncestorOfObjectValueForKeyAcceptNil(top, "label", true), nullptr);
  EXPECT_EQ(walker->strictAncestorOfObjectValueForKeyAcceptNil(bottom, "noSuchKey", true), nullptr);
}

namespace {
// Answers two selectors registered by name: a scale factor of 2.5 and a halving that takes one
// argument. The subclass inherits both and adds a translation, so the rectangle helper can be
// tried with and without one.
class Scaler : public NSObject {
  NS_CLASS(Scaler, NSObject)
};
class ScalerWithOffset : public Scaler {
  NS_CLASS(ScalerWithOffset, Scaler)
};
NS_REGISTER_CLASS(Scaler);
NS_REGISTER_CLASS(ScalerWithOffset);
NS_REGISTER_ACTION(Scaler, "qvqv_scaleFactor", [](Scaler&) { return NSNumber::numberWithDouble(2.5); });
// The colon at the end of the name marks a selector that takes one argument, as in Objective-C.
NS_REGISTER_ACTION(Scaler, "halve:", [](Scaler&, const Ref<NSObject>& n) {
  return NSNumber::numberWithDouble(cast<NSNumber>(n)->doubleValue() / 2);
});
NS_REGISTER_ACTION(ScalerWithOffset, "rectAdjustTranslateByPoint",
                   [](ScalerWithOffset&) { return NSValue::valueWithCGPoint(CGPointMake(1, -1)); });
}  // namespace

TEST(Reflection, OperationsByName) {
  using namespace NSObject_QVAdditions;
  // All three are held as plain NSObject references, so what they can do has to be found from
  // their runtime class and not from the declared type.
  const Ref<NSObject> scaler = alloc<Scaler>(), offset = alloc<ScalerWithOffset>(), plain = alloc<NSObject>();
  EXPECT_EQ(qvqv_className(*offset), "ScalerWithOffset");
  // Scaler does not answer "double:", so the second selector is used: 3 / 2 = 1.5.
  EXPECT_EQ(
      qvqv_performSelectorOrSelectorWithObject(scaler, "double:", "halve:", NSNumber::numberWithInt(3))->description(),
      "1.5");
  // When neither selector is answered, the object itself comes back, not null.
  EXPECT_EQ(qvqv_performSelectorOrSelectorWithObject(plain, "double:", "halve:", NSNumber::numberWithInt(3)), plain);
  EXPECT_EQ(qvqv_performNoArgumentSelectorReturningDouble(scaler, "qvqv_scaleFactor"), 2.5);
  // NaN is the mark for a selector the object does not answer. It is unequal to itself, so it has
  // to be tested with isnan and not by comparison.
  EXPECT_TRUE(std::isnan(qvqv_performNoArgumentSelectorReturningDouble(plain, "qvqv_scaleFactor")));
  EXPECT_FALSE(qvqv_prepareInvocationForSelector(scaler, "halve:"));  // takes an argument
  EXPECT_TRUE(std::isnan(qvqv_performNoArgumentSelectorReturningCGPoint(scaler, "rectAdjustTranslateByPoint").x));
  const CGRect r = CGRectMake(2, 4, 6, 8);
  // Every part is multiplied by 2.5, turning 2, 4, 6, 8 into 5, 10, 15, 20. Scaler has no
  // translation, and that does not spoil the result.
  EXPECT_TRUE(CGRectEqualToRect(qvqv_adjustRectToDevice(scaler, r), CGRectMake(5, 10, 15, 20)));
  // The offset (1, -1) is added after scaling: 5 + 1 = 6 and 10 - 1 = 9. Translating first would
  // give an origin of (7.5, 7.5).
  EXPECT_TRUE(CGRectEqualToRect(qvqv_adjustRectToDevice(offset, r), CGRectMake(6, 9, 15, 20)));
  // Without a scale factor the result is the zero rectangle, not the rectangle that was passed in.
  EXPECT_TRUE(CGRectEqualToRect(qvqv_adjustRectToDevice(plain, r), CGRectZero));
  EXPECT_EQ(qvqv_copyPropertyNameArray(NSClassFromString("Sprocket"))->count(), 0u);
}

namespace {
// Asks the registry for its own shared instance while it is being made.
class SelfAsker : public QVNamedObject {
  NS_CLASS(SelfAsker, QVNamedObject)
 public:
  // Runs while the outer sharedInstanceOf call is still making this object. The inner call can
  // return only if the object is already in the registry; otherwise it would make another one,
  // whose init would ask again without end.
  Ref<QVNamedObject> init() override {
    super::init();
    seenDuringInit = QVNamedObject::sharedInstanceOf<SelfAsker>();
    return self<QVNamedObject>();
  }
  // Ends up as a counted reference from the object to itself, so whoever uses this class has to
  // reset it.
  Ref<SelfAsker> seenDuringInit;
};
NS_REGISTER_CLASS(SelfAsker);
}  // namespace

TEST(NamedObjects, AnInitialiserAskingForItsOwnKeyGetsTheInstanceBeingMade) {
  const auto shared = QVNamedObject::sharedInstanceOf<SelfAsker>();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->seenDuringInit, shared);
  shared->seenDuringInit.reset();  // no cycle left behind
}
