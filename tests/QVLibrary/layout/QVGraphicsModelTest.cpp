/*
 * Checks how graphics settings are looked up by class and key, and how gradients are made from
 * colour texts. A settings dictionary built in memory holds plain keys beside keys with device
 * suffixes, and DeviceScope switches the pretended device to show which one is picked. Failed
 * lookups give zero, null or empty insets and print an error line, so the output is captured and
 * compared. The gradient test builds a model from a dictionary, then swaps its components to reach
 * the edge cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/QVGraphicsModel.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"
#include "QVLibrary/Classes/layout/QVOrientedGradientModel.h"
#include "tests/QVLibrary/layout/DeviceScope.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";
Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSNumber> number(double d) { return NSNumber::numberWithDouble(d); }

// Numbers appear both as NSNumber and as text, since the lookups must read either. The nested
// dictionary has suffixed keys of its own, to show that the suffix rule reaches inside.
Ref<NSDictionary> settings() {
  return NSDictionary::dictionaryWithEntries({
      {"Layout", NSDictionary::dictionaryWithEntries({
                     {"padding", number(10)},
                     {"padding-phone", number(11)},
                     {"padding-phone320", number(12)},
                     {"padding-pad", number(13)},
                     {"gap", text("4.5")},
                     {"gap-pad", text("9")},
                     {"nested", NSDictionary::dictionaryWithEntries(
                                    {{"inner-phone320", text("small")}, {"inner", text("plain")}})},
                     {"insets", text("1 2 3 4")},
                     {"badInsets", text("1 2 3")},
                     {"items", NSArray::arrayWithObjects({text("a"), text("b")})},
                     {"label", NSDictionary::dictionaryWithEntries({{"NSColor", text("red")}})},
                 })},
      {"NotADictionary", text("x")},
  });
}

}  // namespace

TEST(GraphicsSettings, TheLongestMatchingDeviceSuffixWins) {
  struct Case {
    std::string device;
    float padding, gap;
    std::string inner;
  } cases[] = {{"phone320", 12, 4.5, "small"}, {"phone375", 11, 4.5, "plain"}, {"tablet", 13, 9, "plain"}};
  // On phone320 padding has three candidates, plain 10, -phone 11 and -phone320 12, and the
  // longest suffix gives 12. The phone375 has no key of its own and takes 11, while the tablet
  // takes the -pad value, 13. A phone finds no suffixed gap and falls back to the plain 4.5.
  for (const auto& c : cases) {
    // Has to come before the model, so that building it and reading from it both happen under the
    // pretended device.
    DeviceScope device(c.device);
    const auto model = alloc<QVGraphicsModel>()->initWithGraphicsDictionary(settings());
    EXPECT_EQ(model->floatForClassKey("Layout", "padding"), c.padding) << c.device;
    EXPECT_EQ(model->integerForClassKey("Layout", "padding"), static_cast<NSInteger>(c.padding)) << c.device;
    EXPECT_EQ(model->floatForClassKey("Layout", "gap"), c.gap) << c.device;
    EXPECT_EQ(model->dictionaryForClassKey("Layout", "nested")->objectForKey("inner")->description(), c.inner)
        << c.device;
  }
}

TEST(GraphicsSettings, KindsOfValuesAndMissingOnes) {
  QVScopedOutputCapture capture;
  const auto model = alloc<QVGraphicsModel>()->initWithGraphicsDictionary(settings());
  EXPECT_EQ(model->arrayForClassKey("Layout", "items")->count(), 2u);
  // A value of another kind gives null without an error line, as the empty output below confirms.
  EXPECT_EQ(model->stringForClassKey("Layout", "items"), nullptr);
  EXPECT_EQ(model->stringForClassKey("Layout", "gap")->string(), "4.5");
  // The text red has become a colour object by the time the attributes are read.
  EXPECT_TRUE(model->attributeDictionaryForClassKey("Layout", "label")
                  ->objectForKey<UIColor>("NSColor")
                  ->isEqual(UIColor::redColor()));
  const UIEdgeInsets insets = model->insetsForClassKey("Layout", "insets");
  EXPECT_TRUE(insets == UIEdgeInsetsMake(1, 2, 3, 4));
  EXPECT_EQ(capture.standardOutput(), "");
  struct Missing {
    // Three ways to fail: an unknown key, an unknown class, and a class whose entry is not a
    // dictionary.
    std::string className, key;
  } missing[] = {{"Layout", "nothing"}, {"Nobody", "padding"}, {"NotADictionary", "padding"}};
  for (const auto& m : missing) {
    capture.clear();
    EXPECT_EQ(model->objectForClassKey(m.className, m.key), nullptr);
    EXPECT_EQ(model->floatForClassKey(m.className, m.key), 0);
    EXPECT_TRUE(model->insetsForClassKey(m.className, m.key) == UIEdgeInsetsZero);
    // One line for each of the three lookups, so the number and insets readers do not report a
    // second time.
    EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine + kErrorLine) << m.className << " " << m.key;
  }
  capture.clear();
  // Three numbers cannot fill four edges, so none of them is used.
  EXPECT_TRUE(model->insetsForClassKey("Layout", "badInsets") == UIEdgeInsetsZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}

TEST(GraphicsSettings, TheSuppliedSettings) {
  QVScopedOutputCapture capture;
  const auto model = alloc<QVGraphicsModel>()->initWithFilenameWithoutExtension("graphics");
  EXPECT_GE(model->arrayForClassKey("SettingsViewController", "idleTimerCellItems")->count(), 2u);
  EXPECT_GT(model->floatForClassKey("HXStatDatasetCollectionViewLayout", "contentWidthPaddingForLayout"), 0);
  EXPECT_EQ(capture.standardOutput(), "");
  // A settings file that does not exist leaves an empty dictionary, not null.
  EXPECT_EQ(alloc<QVGraphicsModel>()->initWithFilenameWithoutExtension("noSuchSettings")->graphicsDictionary()->count(),
            0u);
}

TEST(Gradients, StopsFromColourTexts) {
  // The dictionary's keys name the properties to fill, and the text YES becomes a true flag.
  const auto gradient = cast<QVOrientedGradientModel>(QVNamedObject::newObjectWithDictionary(
      NSClassFromString("QVOrientedGradientModel"),
      NSDictionary::dictionaryWithEntries(
          {{"components", NSArray::arrayWithObjects({text("1 1 1 1"), text("0 0 0 1 // 0.25"), text("0 0 0 0")})},
           {"isHorizontal", text("YES")}})));
  ASSERT_TRUE(gradient);
  EXPECT_TRUE(gradient->isHorizontal());
  const auto made = gradient->newGradientRef();
  ASSERT_TRUE(made);
  ASSERT_EQ(made->stops().size(), 3u);
  EXPECT_EQ(made->stops()[0].location, 0);
  // Read from the text after the slashes. The first and last stops give no location and get the
  // ends, 0 and 1.
  EXPECT_EQ(made->stops()[1].location, 0.25);
  EXPECT_EQ(made->stops()[2].location, 1);
  EXPECT_EQ(made->stops()[1].rgba[3], 1);  // the location is not a colour number
  EXPECT_EQ(made->stops()[2].rgba[3], 0);

  // Missing numbers repeat the last one given, alpha included: "1 0 0" becomes 1, 0, 0, 0 and so
  // is fully transparent. An empty text gives opaque white, and commas separate as well as spaces.
  struct Case {
    std::string component;
    CGFloat rgba[4];
  } colours[] = {{"0.5", {0.5, 0.5, 0.5, 0.5}},
                 {"1 0 0", {1, 0, 0, 0}},
                 {"", {1, 1, 1, 1}},
                 {"0.2,0.4", {0.2f, 0.4f, 0.4f, 0.4f}}};
  for (const auto& c : colours) {
    gradient->setComponents(NSMutableArray::arrayWithObjects({text(c.component)}));
    const auto single = gradient->newGradientRef();
    ASSERT_TRUE(single) << c.component;
    // A single stop is both first and last, and it takes the start.
    EXPECT_EQ(single->stops()[0].location, 0) << c.component;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(single->stops()[0].rgba[i], c.rgba[i]) << c.component << " " << i;
  }
  gradient->setComponents(NSMutableArray::array());
  EXPECT_EQ(gradient->newGradientRef(), nullptr);
  auto many = NSMutableArray::array();
  // One more than the limit of 20 stops; beyond it there is no gradient at all, not a shortened
  // one.
  for (int i = 0; i < 21; ++i) many->addObject(text("0 0 0 1"));
  gradient->setComponents(many);
  EXPECT_EQ(gradient->newGradientRef(), nullptr);
  // The gradient holds this same array, so removing an item here changes it without another
  // setComponents.
  many->removeLastObject();
  EXPECT_EQ(gradient->newGradientRef()->stops().size(), 20u);
}
