/*
 * Checks the settings lists that hide quantities and, one level deeper, the units of a quantity.
 * The tests flip a cell's switch, then look at the model's state, at a new model read from the
 * file, and at what the converter offers after loading again. Selecting a row pushes the list of
 * units for that quantity. Hidden state lives in a model that the page reaches by itself, so
 * TearDown has to clear it between tests.
 */
#include "Classes/converters/units/HXUnitConverterSpecificQuantitiesViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/converters/HXQuantityState.h"
#include "Classes/converters/units/UnitConverterViewWithPicker.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UISwitch.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"
#include "tests/Classes/converters/ConverterTestSupport.h"

namespace {
// What the settings screen gives the list: an index set of every position, under a key.
class HidingListTarget : public NSObject {
  NS_CLASS(HidingListTarget, NSObject)
 public:
  Ref<NSMutableIndexSet> every() const { return every_; }
  void setEvery(const Ref<NSMutableIndexSet>& set) { every_ = set; }

 private:
  // The list is handed this object and the key "every", not the set itself, and so reaches the set
  // through the accessors.
  Ref<NSMutableIndexSet> every_;
};
}  // namespace
NS_REGISTER_CLASS(HidingListTarget);
// Makes the property reachable by its name, as the key "every" passed to the page's initializer
// requires.
NS_REGISTER_PROPERTY_ACCESSORS(HidingListTarget, every, &HidingListTarget::every, &HidingListTarget::setEvery);

namespace {
class HidingTest : public ConverterTest {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    // The page is not handed a model, yet its switches change this one. A model from newModel
    // would not see those changes until it read the file.
    model_ = UnitConverterModel::ucm();
    model_->load();
    model_->loadUnitConverter();
    auto names = NSMutableArray::array();
    // The names keep the model's order, so a row number on the page is also an index into this
    // list, which rowOf relies on.
    for (const auto& name : model_->allQuantityNamesNotHiddenByGeneralSettings())
      names->addObject(NSString::stringWithString(name));
    // Covers positions 0 to count − 1, so the set starts with every row in it.
    target_->setEvery(NSMutableIndexSet::indexSetWithIndexesInRange(NSMakeRange(0, names->count())));
    page_ = cast<HXUnitConverterSpecificQuantitiesViewController>(
        alloc<HXUnitConverterSpecificQuantitiesViewController>()->initWithTitleListTargetKey("Quantities", names,
                                                                                             target_, "every"));
    // A fatal failure here keeps the test body from running with a null page.
    ASSERT_TRUE(page_);
    navigation_ = alloc<UINavigationController>()->initWithRootViewController(alloc<UIViewController>()->init());
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();
    navigation_->pushViewControllerAnimated(page_, false);
    window_->layoutPass();
  }
  void TearDown() override {
    // Goes through all names, not just those the page lists, so no hidden quantity or unit stays
    // in the model for the next test.
    for (const auto& name : model_->allQuantityNames()) {
      auto state = model_->createOrReturnStateForQuantityWithName(name);
      state->setHiddenBySpecificSetting(false);
      state->unitNamesHiddenBySpecificSetting().clear();
    }
    ConverterTest::TearDown();
  }
  Ref<QVIndexSetSwitchSettingsCell> cellOf(const Ref<UITableViewController>& list, NSInteger row) {
    // Asks the list directly for the cell, so the row need not be scrolled into view.
    return cast<QVIndexSetSwitchSettingsCell>(
        list->tableViewCellForRowAtIndexPath(list->tableView(), NSIndexPath::indexPathForRowInSection(row, 0)));
  }
  NSInteger rowOf(const std::string& name) {
    const auto& names = model_->allQuantityNamesNotHiddenByGeneralSettings();
    // A name that is not listed gives the list's size, one past the last row, so a caller unsure
    // of the name must check the result first.
    return std::find(names.begin(), names.end(), name) - names.begin();
  }
  static void flip(const Ref<QVIndexSetSwitchSettingsCell>& cell, bool on) {
    // Setting a switch in code sends no action, so the cell's handler is called by hand. The
    // switch goes first because the handler is passed the switch to read.
    cell->valueSwitch()->setOn(on);
    cell->valueChanged(cell->valueSwitch());
  }
  std::vector<std::string> shownQuantities() {
    // Loads again so that the quantities reflect the switches as they stand now. This also
    // rebuilds what model_ holds, so units and quantities fetched earlier may be out of date.
    model_->loadUnitConverter();
    std::vector<std::string> out;
    for (const auto& q : model_->quantityArray()) out.push_back(q->quantityName());
    return out;
  }
  void select(NSInteger row) {
    // Selecting a row in code does not notify the delegate, so its method is called directly, as a
    // tap would.
    page_->tableViewDidSelectRowAtIndexPath(page_->tableView(), NSIndexPath::indexPathForRowInSection(row, 0));
  }

  Ref<UnitConverterModel> model_;
  Ref<HidingListTarget> target_ = alloc<HidingListTarget>();
  Ref<HXUnitConverterSpecificQuantitiesViewController> page_;
  Ref<UINavigationController> navigation_;
  Ref<UIWindow> window_ = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
};
}  // namespace

TEST_F(HidingTest, QuantitySwitchesHideQuantitiesButNeverTheLast) {
  // Kept as a copy, so the loop at the end runs over a fixed list while the switches change the
  // model.
  const auto all = model_->allQuantityNamesNotHiddenByGeneralSettings();
  ASSERT_GT(all.size(), 3u);
  // Noted before anything is hidden, because this is the quantity that must remain at the end.
  const std::string first = shownQuantities().front();
  auto mass = cellOf(page_, rowOf("Mass"));
  EXPECT_TRUE(mass->valueSwitch()->isOn());
  EXPECT_EQ(mass->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
  flip(mass, false);
  EXPECT_TRUE(model_->createOrReturnStateForQuantityWithName("Mass")->hiddenBySpecificSetting());
  EXPECT_EQ(mass->accessoryType(), UITableViewCellAccessoryNone);
  // Saved at once: a model read from the file sees it.
  auto fromFile = newModel();
  EXPECT_TRUE(fromFile->createOrReturnStateForQuantityWithName("Mass")->hiddenBySpecificSetting());

  // A hidden row reads hidden when drawn again, with no disclosure, and opens nothing.
  auto again = cellOf(page_, rowOf("Mass"));
  EXPECT_FALSE(again->valueSwitch()->isOn());
  EXPECT_EQ(again->accessoryType(), UITableViewCellAccessoryNone);
  select(rowOf("Mass"));
  // The page still being on top shows that no list of units was pushed.
  EXPECT_EQ(navigation_->topViewController(), page_);
  // Turned on again from its drawn-off state: the switch reaches the model.
  flip(again, true);
  EXPECT_FALSE(model_->createOrReturnStateForQuantityWithName("Mass")->hiddenBySpecificSetting());

  // Turns off every row, the first quantity's included, so what remains is the model's doing and
  // not a switch left on.
  for (size_t row = 0; row < all.size(); ++row) flip(cellOf(page_, static_cast<NSInteger>(row)), false);
  EXPECT_EQ(shownQuantities(), std::vector<std::string>{first}) << "the converter's first quantity stays";
}

TEST_F(HidingTest, UnitSwitchesHideUnitsButNeverTheMainOne) {
  select(rowOf("Length"));
  auto units = cast<HXQuantityHideUnitsViewController>(navigation_->topViewController());
  ASSERT_TRUE(units);
  EXPECT_EQ(units->title(), "Units of Length");
  const auto plural = model_->unitNamesNotHiddenByGeneralSettingForQuantityNamePlural("Length", true).value();
  ASSERT_EQ(units->tableViewNumberOfRowsInSection(units->tableView(), 0), static_cast<NSInteger>(plural.size()));
  EXPECT_EQ(cellOf(units, 0)->nameLabel()->text(), plural.front());
  // The list shows plural names but hides by singular ones. Equal sizes let a row number pick the
  // same unit in both.
  ASSERT_EQ(units->singularUnitNames().size(), plural.size());

  // Row 1 is used rather than row 0, and its singular name is what must appear among the hidden
  // units.
  flip(cellOf(units, 1), false);
  const std::string hidden = units->singularUnitNames()[1];
  EXPECT_TRUE(
      model_->createOrReturnStateForQuantityWithName("Length")->unitNamesHiddenBySpecificSetting().count(hidden));
  EXPECT_TRUE(
      newModel()->createOrReturnStateForQuantityWithName("Length")->unitNamesHiddenBySpecificSetting().count(hidden))
      << "saved at once";
  EXPECT_FALSE(cellOf(units, 1)->valueSwitch()->isOn());

  // Row 1 is already off and is turned off once more, which must not bring it back.
  for (size_t row = 0; row < plural.size(); ++row) flip(cellOf(units, static_cast<NSInteger>(row)), false);
  // The unit list is read after loading again, when the hidden names have been applied.
  model_->loadUnitConverter();
  auto length = model_->quantityWithName("Length");
  ASSERT_EQ(length->count(), 1);
  EXPECT_EQ(length->unitAtIndex(0), length->mainUnit());
}

TEST_F(HidingTest, UnitListsOfferNoUserUnitsAndNoCurrenciesWithoutRates) {
  // Added before the list opens, so its absence below means it was left out and not that it came
  // too late.
  model_->addUserDefinedUnitQuantityName(makeUnit("smoot", "1.7018"), "Length");
  select(rowOf("Length"));
  auto units = cast<HXQuantityHideUnitsViewController>(navigation_->topViewController());
  ASSERT_TRUE(units);
  for (const auto& name : units->singularUnitNames()) EXPECT_NE(name, "smoot");
  // Back to the list of quantities, so that the next selection pushes from there.
  navigation_->popViewControllerAnimated(false);

  const NSInteger currency = rowOf("Currency");
  // Guards against rowOf's one-past-the-end result, which would select a row that does not exist.
  ASSERT_LT(currency, static_cast<NSInteger>(model_->allQuantityNamesNotHiddenByGeneralSettings().size()));
  select(currency);
  auto currencies = cast<HXQuantityHideUnitsViewController>(navigation_->topViewController());
  ASSERT_TRUE(currencies);
  EXPECT_EQ(currencies->tableViewNumberOfRowsInSection(currencies->tableView(), 0), 0);
}

TEST_F(HidingTest, LeavingSavesBeforeTheConverterReadsTheFile) {
  // The switch state set straight in memory, as a change that has not reached the file yet.
  model_->createOrReturnStateForQuantityWithName("Area")->setHiddenBySpecificSetting(true);
  bool heard = false, savedFirst = false;
  // The block reads the file while the notification is being delivered, so savedFirst is true only
  // if the save came before the post. Checking after the pop would not show that order.
  auto token = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      HXUnitConverterShouldReloadFromDisk, nullptr, [&](const Ref<NSNotification>&) {
        heard = true;
        savedFirst = newModel()->createOrReturnStateForQuantityWithName("Area")->hiddenBySpecificSetting();
      });
  navigation_->popViewControllerAnimated(false);
  // The block holds references to this test's local variables, so it must be removed before they
  // go out of scope.
  NSNotificationCenter::defaultCenter()->removeObserver(token);
  // Checked apart from savedFirst, so a notification that was not sent can be told from one sent
  // too early.
  EXPECT_TRUE(heard);
  EXPECT_TRUE(savedFirst);
}
