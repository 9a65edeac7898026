// The unit converter over the real calculator, offscreen: opened by the calculator's units key,
// wheels picked as a user spins them, the keypad typed, the result handed back with OK; the
// define-a-unit screen reached with "E def" twice, saving to the user's own file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/DefineAUnitViewController.h"
#include "Classes/converters/units/HXLabeledTextField.h"
#include "Classes/converters/units/PickerDisplayView.h"
#include "Classes/converters/units/UnitConvertViewController.h"
#include "Classes/converters/units/UnitConverterViewWithPicker.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIPickerView.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
struct ConverterScene : OrbitrixAppScene {
  ScopedEnvironment lang{"LANG", "en_US.UTF-8"};
  ScopedEnvironment all{"LC_ALL", std::nullopt};

  explicit ConverterScene(const char* device = "phone375") : OrbitrixAppScene(device) {
    EXPECT_EQ(play("press-key units\n"), "");
  }
  Ref<UINavigationController> navigation() const {
    auto tabs = delegate->tabBarController();
    return cast<UINavigationController>(tabs->selectedViewController());
  }
  Ref<UIViewController> top() const { return navigation()->topViewController(); }
  Ref<UnitConverterViewWithPicker> converter() const {
    auto screen = cast<UnitConvertViewController>(top());
    return screen ? screen->unitConverterView() : nullptr;
  }
  // Keys by their titles, in one script line each.
  std::string keys(std::initializer_list<const char*> titles) {
    std::string script;
    for (const char* t : titles) script += std::string("tap-text \"") + t + "\"\n";
    return play(script);
  }
  std::string left() const { return converter()->leftDisplayView()->quantityText(); }
  std::string right() const { return converter()->rightDisplayView()->quantityText(); }
  std::string leftName() const { return converter()->leftDisplayView()->unitName(); }
  std::string rightName() const { return converter()->rightDisplayView()->unitName(); }
  std::string wheel(NSInteger component) const {
    auto picker = converter()->unitPickerView();
    return picker->textOfRowInComponent(picker->selectedRowInComponent(component), component);
  }
  std::string entryLine() {
    for (const auto& v : host->visibleViews())
      if (v.className == "HXInteractiveLabel") return v.text;
    return "<none>";
  }
  // A tap at the centre of a view, as a finger gives it.
  void tapOn(const Ref<UIView>& view) {
    const CGRect r = view->convertRectToView(view->bounds(), nullptr);
    host->tap(CGPointMake(CGRectGetMidX(r), CGRectGetMidY(r)));
  }
  // Picks the quantity and the two units on the wheels.
  std::string choose(const std::string& quantity, const std::string& from, const std::string& to) {
    return play("pick 0 \"" + quantity + "\"\npick 1 \"" + from + "\"\npick 2 \"" + to + "\"\n");
  }
};
}  // namespace

TEST(ConverterScene, ConvertsAsTheUserTypes) {
  ConverterScene s;
  ASSERT_TRUE(s.converter()) << "the units key pushes the converter";
  EXPECT_EQ(s.choose("Length", "foot", "meter"), "");
  struct Case {
    std::vector<const char*> keys;
    std::string left, right;
  };
  const Case cases[] = {
      {{}, "1", "0.3048"},
      {{"2", "."}, "2.", "0.6096"},
      {{"+/-"}, "-", "-0.3048"},
      {{"+/-", "+/-"}, "1", "0.3048"},
      {{"3", "+/-"}, "-3", "-0.9144"},
      {{"1", "E def", "2"}, "1E2", "30.48"},
      {{"1", "E def"}, "1E", "0.3048"},
      {{"del"}, "1", "0.3048"},
      {{"4", "5", "del"}, "4", "1.2192"},
      {{"4", "5", "clr"}, "1", "0.3048"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(s.keys({"clr"}), "");
    for (const char* k : c.keys) ASSERT_EQ(s.keys({k}), "") << k;
    EXPECT_EQ(s.left(), c.left) << ::testing::PrintToString(c.keys);
    EXPECT_EQ(s.right(), c.right) << ::testing::PrintToString(c.keys);
  }
  // Exactly one of the converted unit takes its singular; so does −1.
  EXPECT_EQ(s.keys({"clr"}), "");
  EXPECT_EQ(s.leftName(), "foot");
  EXPECT_EQ(s.rightName(), "meters");
  EXPECT_EQ(s.choose("Length", "meter", "meter"), "");
  EXPECT_EQ(s.rightName(), "meter");
  EXPECT_EQ(s.keys({"+/-"}), "");
  EXPECT_EQ(s.rightName(), "meter");

  // A quantity with offsets converts 0 while nothing is typed.
  EXPECT_EQ(s.choose("Temperature", "degree Celsius", "degree Fahrenheit"), "");
  EXPECT_EQ(s.keys({"clr"}), "");
  EXPECT_EQ(s.left(), "0");
  EXPECT_EQ(s.right(), "32");
  EXPECT_EQ(s.keys({"+/-"}), "");
  EXPECT_EQ(s.left(), "-");
  EXPECT_EQ(s.right(), "32");
}

TEST(ConverterScene, EachQuantityKeepsItsOwnUnits) {
  ConverterScene s;
  EXPECT_EQ(s.choose("Length", "inch", "centimeter"), "");
  EXPECT_EQ(s.choose("Mass", "pound", "kilogram"), "");
  EXPECT_EQ(s.play("pick 0 Length\n"), "");
  EXPECT_EQ(s.wheel(1), "inch");
  EXPECT_EQ(s.wheel(2), "centimeter");
  EXPECT_EQ(s.play("pick 0 Mass\n"), "");
  EXPECT_EQ(s.wheel(1), "pound");
  // Leaving and coming back keeps the choice and empties the amount.
  EXPECT_EQ(s.keys({"7", "Cancel"}), "");
  EXPECT_FALSE(s.converter());
  EXPECT_EQ(s.play("press-key units\n"), "");
  EXPECT_EQ(s.wheel(0), "Mass");
  EXPECT_EQ(s.wheel(1), "pound");
  EXPECT_EQ(s.left(), "1");
}

TEST(ConverterScene, OKNamesTheResultAndEntersItIntoTheLowestCalculator) {
  ConverterScene s;
  EXPECT_EQ(s.choose("Length", "millimeter", "centimeter"), "");
  EXPECT_EQ(s.keys({"2", ".", "5", "OK"}), "");
  EXPECT_FALSE(s.converter());
  EXPECT_EQ(s.entryLine(), "(2.5mm/cm)");
  EXPECT_EQ(s.play("press-key =\n"), "");
  EXPECT_TRUE(s.shows("0.25"));

  // Nothing typed: the name is the two abbreviations alone.
  EXPECT_EQ(s.play("press-key units\n"), "");
  EXPECT_EQ(s.choose("Length", "foot", "meter"), "");
  EXPECT_EQ(s.keys({"OK"}), "");
  EXPECT_EQ(s.entryLine(), "(ft/m)");

  // Two calculators on the stack: OK goes back to the lowest.
  auto root = s.navigation()->viewControllers().front();
  auto second = alloc<CalculatorViewController>()->init();
  s.navigation()->pushViewControllerAnimated(second, false);
  EXPECT_EQ(s.play("idle\npress-key units\n"), "");
  ASSERT_TRUE(s.converter());
  EXPECT_EQ(s.keys({"OK"}), "");
  EXPECT_EQ(s.top(), root);
  EXPECT_EQ(s.entryLine(), "(ft/m)(ft/m)");
}

TEST(ConverterScene, TheCurrencyArrivingKeepsTheShownQuantityAndTheTypedText) {
  ConverterScene s;
  EXPECT_EQ(s.choose("Area", "acre", "hectare"), "");
  EXPECT_EQ(s.keys({"2"}), "");
  auto model = UnitConverterModel::ucm();
  auto currency = alloc<HXQuantity>()->init();
  currency->setQuantityName("Currency");
  currency->setMainUnitName("Euro");
  for (auto [name, rate] : {std::pair{"Euro", "1"}, {"Dollar", "0.9"}}) {
    auto unit = alloc<HXUnitForConverter>()->init();
    unit->setUnitName(name);
    unit->setUnitConversionString(std::string(rate));
    currency->addUnitSort(unit, false);
  }
  model->setOrReplaceCurrenciesWithQuantity(currency);
  ASSERT_NE(model->indexOfCurrencyQuantity(), NSNotFound);
  EXPECT_EQ(s.wheel(0), "Area");
  EXPECT_EQ(s.converter()->currentConverter()->quantityName(), "Area");
  EXPECT_EQ(s.wheel(1), "acre");
  EXPECT_EQ(s.left(), "2");
  // The next spin of a unit wheel goes to the area's own choice.
  EXPECT_EQ(s.play("pick 2 \"square meter\"\n"), "");
  EXPECT_EQ(model->quantityWithName("Area")
                ->unitAtIndex(model->selectedPickerRowForComponentForQuantityAtIndex(2, model->selectedQuantityIndex()))
                ->unitName(),
            "square meter");

  // The currency: "E def" twice only takes the E back; no definition screen opens.
  EXPECT_EQ(s.play("pick 0 Currency\n"), "");
  EXPECT_EQ(s.keys({"clr", "3", "E def", "E def"}), "");
  EXPECT_EQ(s.left(), "3");
  EXPECT_TRUE(s.converter()) << "still the converter";

  // Every quantity gone: no rows, "No data", and OK only goes back.
  model->quantityArray().clear();
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXUnitConverterShouldReloadNotification, model);
  EXPECT_EQ(s.converter()->unitPickerView()->numberOfRowsInComponent(0), 0);
  EXPECT_EQ(s.converter()->unitPickerView()->numberOfRowsInComponent(1), 0);
  EXPECT_FALSE(s.converter()->currentConverter());
  EXPECT_EQ(s.right(), "No data");
  EXPECT_EQ(s.leftName(), "");
  EXPECT_EQ(s.keys({"E def", "E def"}), "");
  EXPECT_TRUE(s.converter());
  EXPECT_EQ(s.keys({"OK"}), "");
  EXPECT_FALSE(s.converter());
  EXPECT_EQ(s.entryLine(), "") << "nothing entered";
}

TEST(ConverterScene, DefinesAUnitOfItsOwnThatOutlivesARelaunch) {
  ConverterScene s;
  EXPECT_EQ(s.choose("Length", "meter", "foot"), "");
  EXPECT_EQ(s.keys({"E def", "E def"}), "");
  auto define = cast<DefineAUnitViewController>(s.top());
  ASSERT_TRUE(define);
  EXPECT_EQ(define->title(), "new unit of Length");
  auto view = define->defineAUnitView();
  s.tapOn(view->unitNameView()->textField());
  EXPECT_EQ(s.play("type smoot\nkey enter\n"), "");
  EXPECT_EQ(view->unitConversionView()->label()->text(), "1 smoot in meters");
  s.tapOn(view->unitConversionView()->textField());
  EXPECT_EQ(s.play("type 1.7018\nkey enter\ntap-text Save\n"), "");
  ASSERT_TRUE(s.converter()) << "back on the converter";
  EXPECT_EQ(s.play("pick 1 smoot\n"), "");
  EXPECT_EQ(s.right(), "5.583333");
  // The state of the press run starts again on the way back: one "E def" types an E.
  EXPECT_EQ(s.keys({"E def"}), "");
  EXPECT_EQ(s.left(), "E");
  EXPECT_TRUE(s.converter());

  // Written to the user's own file: a model made from the files knows the unit.
  auto fromFiles = alloc<UnitConverterModel>()->init();
  fromFiles->load();
  fromFiles->loadUnitConverter();
  auto length = fromFiles->quantityWithName("Length");
  ASSERT_TRUE(length);
  EXPECT_NE(length->indexOfUnitWithName("smoot"), NSNotFound);

  s.relaunch();
  ASSERT_TRUE(s.converter()) << "the converter open at the end comes back at the launch";
  EXPECT_EQ(s.play("pick 0 Length\npick 1 smoot\npick 2 meter\n"), "");
  EXPECT_EQ(s.right(), "1.7018");
}
