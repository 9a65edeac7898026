/*
 * Drives the screen for defining a unit through creating, editing, deleting and leaving without
 * saving, against a real model and navigation stack. A test opens the screen on a unit, types with
 * enter, then saves, deletes or pops. It next checks the model and, where saving matters, a second
 * model that loads what was written. Ending an edit changes the unit object at once, so the
 * screen, the model and the test may all be looking at the same changed unit.
 */
#include "Classes/converters/units/DefineAUnitViewController.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/HXLabeledTextField.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/converters/ConverterTestSupport.h"

namespace {
// Holds a loaded model and a window with a navigation controller, so that pushing, laying out and
// popping work as they do on screen.
class DefineAUnitTest : public ConverterTest {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    model_ = newModel();
    model_->setImperialUnits(true);
    model_->loadUnitConverter();
    // The plain controller at the bottom gives the tested screen something to pop back to, since a
    // navigation controller does not pop its root.
    navigation_ = alloc<UINavigationController>()->initWithRootViewController(alloc<UIViewController>()->init());
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();
  }
  // Looks the quantity up on each call, so a check made after a save or delete sees what the model
  // holds then.
  Ref<HXQuantity> length() { return model_->quantityWithName("Length"); }
  // The screen as the converter opens it for a unit of Length, on screen.
  Ref<DefineAUnitViewController> open(const Ref<HXUnitForConverter>& unit, NSInteger mode) {
    auto screen =
        alloc<DefineAUnitViewController>()->initWithQuantityUnitUnitConverterModelMode(length(), unit, model_, mode);
    // Pushed without animation so that the screen is on top at once; the layout pass then gives
    // its views the frames that tests read.
    navigation_->pushViewControllerAnimated(screen, false);
    window_->layoutPass();
    return screen;
  }
  static Ref<UITextField> field(const Ref<HXLabeledTextField>& row) { return row->textField(); }
  // Types into a field and ends its editing, as the Done key does.
  static void enter(const Ref<DefineAUnitViewController>& screen, const Ref<HXLabeledTextField>& row,
                    const std::string& text) {
    // Setting text in code does not run the field's delegate, so the end of editing is reported by
    // hand. The order matters: the screen reads the text when editing ends.
    row->textField()->setText(text);
    screen->textFieldShouldEndEditing(row->textField());
  }
  size_t userUnitsNamed(const std::string& name) {
    size_t n = 0;
    // Counts over the user's units of every quantity, comparing case exactly, so "Foot" and "foot"
    // are different names here although the model's lookup treats them alike.
    for (const auto& q : model_->myQuantityArray())
      for (const auto& u : q->unitsArray()) n += u->unitName() == name;
    return n;
  }

  Ref<UnitConverterModel> model_;
  Ref<UINavigationController> navigation_;
  Ref<UIWindow> window_ = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
};
}  // namespace

TEST_F(DefineAUnitTest, ANewUnitIsSavedToTheUsersFileAndConverts) {
  auto screen = open(alloc<HXUnitForConverter>()->init(), DefineAUnitModeNew);
  auto view = screen->defineAUnitView();
  EXPECT_EQ(screen->title(), "new unit of Length");
  EXPECT_EQ(view->unitConversionView()->label()->text(), "1 [unit name] in meters");
  EXPECT_TRUE(view->deleteButton()->isHidden()) << "nothing to delete yet";

  // Save without a name: the error under the buttons, nothing saved.
  view->saveButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  // A null label would crash the next line, so this check has to end the test.
  ASSERT_TRUE(view->errorLabel());
  EXPECT_EQ(view->errorLabel()->text(), "Name is required");
  // The label appeared after the layout done in open, so it needs another pass before its frame
  // means anything.
  window_->layoutPass();
  EXPECT_GE(view->errorLabel()->frame().origin.y, CGRectGetMaxY(view->saveButton()->frame()) + 10);
  EXPECT_EQ(navigation_->topViewController(), screen);
  EXPECT_TRUE(model_->myQuantityArray().empty());

  enter(screen, view->unitNameView(), "rod");
  EXPECT_FALSE(view->errorLabel()) << "filling the fields again removes the error";
  EXPECT_EQ(view->unitConversionView()->label()->text(), "1 rod in meters");
  // Empty plural and abbreviation: the rules apply and show as placeholders.
  EXPECT_EQ(field(view->pluralUnitNameView())->placeholder(), "rods");
  EXPECT_EQ(field(view->unitAbbreviationView())->placeholder(), screen->unit()->defaultAbbreviation());
  enter(screen, view->unitConversionView(), "5.0292");
  view->saveButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  // A successful save leaves the screen, whereas the failed one above stayed on it.
  EXPECT_NE(navigation_->topViewController(), screen);
  // The derived plural and abbreviation are shown but not stored. The plural "rods" read back at
  // the end is therefore worked out again from the name.
  EXPECT_FALSE(screen->unit()->storedPluralUnitName());
  EXPECT_FALSE(screen->unit()->storedUnitAbbreviation());

  // A fresh model shows what reached the file, apart from anything still held in model_.
  auto again = newModel();
  again->setImperialUnits(true);
  again->loadUnitConverter();
  auto lengthAgain = again->quantityWithName("Length");
  const NSInteger rod = lengthAgain->indexOfUnitWithName("rod");
  ASSERT_NE(rod, NSNotFound);
  // One rod must come back as 5.0292 meters; the tolerance leaves room for floating-point rounding
  // in the conversion.
  EXPECT_NEAR(
      lengthAgain->quantityOfUnitAtIndexConvertedToUnitAtIndex(1, rod, lengthAgain->indexOfUnitWithName("meter")),
      5.0292, 1e-12);
  EXPECT_EQ(lengthAgain->unitAtIndex(rod)->pluralUnitName(), "rods");
}

// The factor 0.3 differs from the built-in 0.3048 on purpose, so the conversion tells which of the
// two units is in place.
TEST_F(DefineAUnitTest, AUnitNamedLikeABuiltInOneStandsInItsPlaceUntilDeleted) {
  auto mine = alloc<HXUnitForConverter>()->init();
  auto screen = open(mine, DefineAUnitModeNew);
  enter(screen, screen->defineAUnitView()->unitNameView(), "Foot");
  enter(screen, screen->defineAUnitView()->unitConversionView(), "0.3");
  screen->saveButtonPressed();
  // Asking for "foot" finds "Foot", so a user unit replaces a built-in one even when the case
  // differs.
  EXPECT_EQ(length()->unitWithName("foot")->unitName(), "Foot") << "the user's unit in its place";
  EXPECT_DOUBLE_EQ(length()->quantityOfUnitAtIndexConvertedToUnitAtIndex(1, length()->indexOfUnitWithName("foot"),
                                                                         length()->indexOfUnitWithName("meter")),
                   0.3);

  // The quantity's unit is first traded for the matching entry among the user's own units, and
  // that entry is what gets edited or deleted.
  auto edit =
      open(model_->myUnitConsistentWithQuantityUnit(*length(), *length()->unitWithName("Foot")), DefineAUnitModeEdit);
  EXPECT_EQ(edit->title(), "editing Foot");
  EXPECT_FALSE(edit->defineAUnitView()->deleteButton()->isHidden());
  edit->defineAUnitView()->deleteButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
  EXPECT_DOUBLE_EQ(length()->unitWithName("foot")->unitConversion(), 0.3048) << "the built-in foot is back";
  EXPECT_EQ(userUnitsNamed("Foot"), 0u);
}

// Starts with smoot at 1.7018 and rood at 2, then renames rood to smoot. The single smoot left
// must have the factor 2, which proves that the edited unit survived and the older one went.
TEST_F(DefineAUnitTest, RenamingKeepsOneEntryEvenOverAnotherUserUnitOfThatName) {
  model_->addUserDefinedUnitQuantityName(makeUnit("smoot", "1.7018"), "Length");
  model_->addUserDefinedUnitQuantityName(makeUnit("rood", "2"), "Length");
  auto rood = model_->myUnitConsistentWithQuantityUnit(*length(), *length()->unitWithName("rood"));
  ASSERT_TRUE(rood);
  auto screen = open(rood, DefineAUnitModeEdit);
  enter(screen, screen->defineAUnitView()->unitNameView(), "smoot");
  screen->saveButtonPressed();
  EXPECT_EQ(userUnitsNamed("smoot"), 1u) << "one smoot, the edited object";
  EXPECT_EQ(userUnitsNamed("rood"), 0u);
  EXPECT_DOUBLE_EQ(length()->unitWithName("smoot")->unitConversion(), 2) << "the edited rood";
  // The replaced unit must be gone from the file too, or it would return at the next load.
  auto fromFile = newModel();
  fromFile->loadUnitConverter();
  size_t inFile = 0;
  for (const auto& q : fromFile->myQuantityArray())
    for (const auto& u : q->unitsArray()) inFile += u->unitName() == "smoot";
  EXPECT_EQ(inFile, 1u);

  // A plain rename keeps one entry too.
  auto smoot = model_->myUnitConsistentWithQuantityUnit(*length(), *length()->unitWithName("smoot"));
  ASSERT_TRUE(smoot);
  screen = open(smoot, DefineAUnitModeEdit);
  enter(screen, screen->defineAUnitView()->unitNameView(), "smoots");
  screen->saveButtonPressed();
  // Both counts are needed: one new name alone would also pass if the old entry had been left
  // behind.
  EXPECT_EQ(userUnitsNamed("smoots"), 1u);
  EXPECT_EQ(userUnitsNamed("smoot"), 0u);
}

// Leaving without a save must undo four edits that have already reached the shared unit, including
// the two optional names that were emptied.
TEST_F(DefineAUnitTest, TheBackButtonPutsBackEveryEditedField) {
  auto unit = makeUnit("league", "4828.032");
  unit->setStoredPluralUnitName(std::string("leagues of old"));
  unit->setStoredUnitAbbreviation(std::string("lea"));
  model_->addUserDefinedUnitQuantityName(unit, "Length");
  // The user's unit as the converter finds it for the left wheel.
  unit = model_->myUnitConsistentWithQuantityUnit(*length(), *length()->unitWithName("league"));
  ASSERT_TRUE(unit);
  // The object from the model is opened, not the one made above, so the final check can compare
  // identity.
  auto screen = open(unit, DefineAUnitModeEdit);
  auto view = screen->defineAUnitView();
  EXPECT_EQ(field(view->pluralUnitNameView())->text(), "leagues of old");
  enter(screen, view->unitNameView(), "furlong");
  enter(screen, view->pluralUnitNameView(), "");
  enter(screen, view->unitAbbreviationView(), "");
  enter(screen, view->unitConversionView(), "201.168");
  EXPECT_EQ(unit->unitName(), "furlong") << "ending an edit changes the shared unit";
  // Entering an empty text drops the stored abbreviation, so the unit falls back to its default
  // one.
  EXPECT_EQ(unit->unitAbbreviation(), unit->defaultAbbreviation());
  // The pop stands for the Back button; with no save before it, the screen puts the old values
  // back.
  navigation_->popViewControllerAnimated(false);
  EXPECT_EQ(unit->unitName(), "league");
  EXPECT_EQ(unit->storedPluralUnitName(), "leagues of old");
  EXPECT_EQ(unit->storedUnitAbbreviation(), "lea");
  EXPECT_EQ(unit->unitConversionString(), "4828.032");
  // The model must still hold the very same object, restored in place and not swapped for a copy.
  EXPECT_EQ(model_->myUnitConsistentWithQuantityUnit(*length(), *length()->unitWithName("league")), unit);
}
