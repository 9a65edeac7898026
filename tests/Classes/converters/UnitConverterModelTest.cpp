/*
 * Drives a converter model through settings, builds, hiding, selection, user units, saving and
 * loading. Choices are kept by name in state objects, apart from the list of shown quantities,
 * which a build creates anew from the settings, the states and the user's units. A test therefore
 * changes a choice, has the list built again and fetches the quantity afresh before looking at it.
 * Two files carry data between models: UnitConverterModelSave for the choices, which newModel
 * reads at once, and myUnits.units for user units. The last test checks real conversion factors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sys/stat.h>

#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/converters/ConverterTestSupport.h"

namespace {
class UnitConverterModelTest : public ConverterTest {
 protected:
  // Copies the names, so the result of an earlier call stays usable after a rebuild;
  // HidingQuantitiesAndUnits relies on that.
  static std::vector<std::string> shownNames(UnitConverterModel& model) {
    std::vector<std::string> names;
    for (const auto& q : model.quantityArray()) names.push_back(q->quantityName());
    return names;
  }
  static bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }
};
}  // namespace

// A quantity or unit may require "more", imperial or both. With both settings off, inch and
// nanometer are missing from Length; more alone brings nanometer, while furlong waits for both.
TEST_F(UnitConverterModelTest, UnitSetsFollowTheTwoSettings) {
  auto model = newModel();
  EXPECT_FALSE(model->moreUnits());
  EXPECT_FALSE(model->imperialUnits()) << "outside the United States imperial units start off";
  model->loadUnitConverter();

  const auto& named = model->allQuantityNamesNotHiddenByGeneralSettings();
  EXPECT_TRUE(contains(named, "Length"));
  EXPECT_TRUE(contains(named, "Currency"));
  EXPECT_FALSE(contains(named, "Density")) << "a quantity that requires \"more\"";
  EXPECT_TRUE(contains(model->allQuantityNames(), "Density"));
  EXPECT_TRUE(std::is_sorted(named.begin(), named.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }));
  EXPECT_FALSE(contains(shownNames(*model), "Density"));
  auto length = model->quantityWithName("Length");
  ASSERT_TRUE(length);
  EXPECT_EQ(length->indexOfUnitWithName("inch"), NSNotFound);
  EXPECT_EQ(length->indexOfUnitWithName("nanometer"), NSNotFound);

  // The settings screen writes the setting by key.
  setValueForKey(*model, NSNumber::numberWithBool(true), "moreUnits");
  // Writing by key has the same effect as calling the setter: the value changes and a list that
  // was built before is rebuilt.
  EXPECT_TRUE(model->moreUnits());
  EXPECT_TRUE(contains(shownNames(*model), "Density")) << "changing a setting rebuilds the list";
  EXPECT_TRUE(contains(model->allQuantityNamesNotHiddenByGeneralSettings(), "Density"));
  EXPECT_NE(model->quantityWithName("Length")->indexOfUnitWithName("nanometer"), NSNotFound);
  EXPECT_EQ(model->quantityWithName("Length")->indexOfUnitWithName("furlong"), NSNotFound) << "needs imperial too";

  model->setImperialUnits(true);
  EXPECT_TRUE(cast<NSNumber>(valueForKey(*model, "imperialUnits"))->boolValue());
  // Fetched again because the setting rebuilt the list; the earlier reference would still hold the
  // quantity from before.
  length = model->quantityWithName("Length");
  const auto units = length->allUnitNamesPlural(false);
  EXPECT_TRUE(contains(units, "furlong"));
  // Sorted by factor: centimeter 0.01 < inch 0.0254 < foot 0.3048 < yard 0.9144 < meter 1.
  auto at = [&](const char* name) { return length->indexOfUnitWithName(name); };
  EXPECT_LT(at("centimeter"), at("inch"));
  EXPECT_LT(at("inch"), at("foot"));
  EXPECT_LT(at("foot"), at("yard"));
  EXPECT_LT(at("yard"), at("meter"));
  EXPECT_LT(at("mile"), at("nautical mile"));
}

// Until the first build neither a reload nor a changed setting fills the list. Settings can thus
// be made first and the build done once.
TEST_F(UnitConverterModelTest, TheListIsBuiltOnlyByExplicitBuilds) {
  auto model = newModel();
  EXPECT_FALSE(model->isBuilt());
  model->reloadUnitConverterIfLoaded();
  model->setMoreUnits(true);
  EXPECT_TRUE(model->quantityArray().empty()) << "no rebuild before the first build";
  model->loadUnitConverterIfNeeded();
  EXPECT_FALSE(model->quantityArray().empty());
  const size_t count = model->quantityArray().size();
  // Removing an element marks the list: if the next call built again, the count would be back to
  // its old value.
  model->quantityArray().pop_back();
  model->loadUnitConverterIfNeeded();
  EXPECT_EQ(model->quantityArray().size(), count - 1) << "built once, not again";
  model->reloadUnitConverterIfLoaded();
  EXPECT_EQ(model->quantityArray().size(), count);
}

TEST_F(UnitConverterModelTest, HidingQuantitiesAndUnits) {
  auto model = newModel();
  model->loadUnitConverter();
  const auto all = shownNames(*model);
  ASSERT_GT(all.size(), 3u);
  model->createOrReturnStateForQuantityWithName("Mass")->setHiddenBySpecificSetting(true);
  model->createOrReturnStateForQuantityWithName("Length")->setUnitNameToHidden("kilometer", true);
  model->loadUnitConverter();
  EXPECT_FALSE(contains(shownNames(*model), "Mass"));
  EXPECT_EQ(model->quantityWithName("Length")->indexOfUnitWithName("kilometer"), NSNotFound);

  // The names were taken before Mass was hidden, so the loop reaches it too. With nothing left to
  // show, the build keeps the first quantity of the list even though its state says hidden.
  for (const auto& name : all) model->createOrReturnStateForQuantityWithName(name)->setHiddenBySpecificSetting(true);
  model->loadUnitConverter();
  EXPECT_EQ(shownNames(*model), std::vector<std::string>{all.front()}) << "hiding never empties the list";
}

TEST_F(UnitConverterModelTest, SelectionsAndWheels) {
  auto model = newModel();
  model->loadUnitConverter();
  const auto count = static_cast<NSInteger>(model->quantityArray().size());
  model->setSelectedQuantityIndex(2);
  EXPECT_EQ(model->selectedQuantityName(), model->quantityArray()[2]->quantityName());
  EXPECT_EQ(model->selectedQuantityIndex(), 2);
  // This index is one past the last: the selection is cleared, and an absent selection reads as
  // index 0.
  model->setSelectedQuantityIndex(count);
  EXPECT_FALSE(model->selectedQuantityName());
  EXPECT_EQ(model->selectedQuantityIndex(), 0);

  const NSInteger length =
      std::find(model->quantityArray().begin(), model->quantityArray().end(), model->quantityWithName("Length")) -
      model->quantityArray().begin();
  // The arguments are row, component and quantity index; component 1 is the left wheel and 2 the
  // right one. The choice is kept as the name of the unit, so it does not depend on the row
  // staying the same.
  model->selectPickerRowForComponentForUnitAtIndex(3, 1, length);
  model->selectPickerRowForComponentForUnitAtIndex(1, 2, length);
  model->selectPickerRowForComponentForUnitAtIndex(99, 2, length);  // no such row: no change
  EXPECT_EQ(model->selectedPickerRowForComponentForQuantityAtIndex(1, length), 3);
  EXPECT_EQ(model->selectedPickerRowForComponentForQuantityAtIndex(2, length), 1);
  // A name that no unit of the quantity bears reads as row 0, which also covers a chosen unit that
  // has since been hidden or deleted.
  model->createOrReturnStateForQuantityWithName("Length")->setLeftSelectedUnitName("gone");
  EXPECT_EQ(model->selectedPickerRowForComponentForQuantityAtIndex(1, length), 0);

  QVScopedOutputCapture capture;
  // Three calls outside the valid range follow: component 3, then a quantity index past the end
  // for reading and for selecting. Each logs one line, and the two reads return 0.
  EXPECT_EQ(model->selectedPickerRowForComponentForQuantityAtIndex(3, length), 0);
  EXPECT_EQ(model->selectedPickerRowForComponentForQuantityAtIndex(1, count), 0);
  model->selectPickerRowForComponentForUnitAtIndex(0, 1, count);
  EXPECT_EQ(capture.standardOutput(),
            "Error condition; hit pause to see, or set a breakpoint.\n"
            "Error condition; hit pause to see, or set a breakpoint.\n"
            "Error condition; hit pause to see, or set a breakpoint.\n");
}

TEST_F(UnitConverterModelTest, SaveAndLoadKeepTheChoices) {
  {
    // The block ends the first model before the second one is made, so the values checked below
    // come from the file and not from shared objects.
    auto model = newModel();
    model->setSelectedQuantityName(std::string("Mass"));
    auto state = model->createOrReturnStateForQuantityWithName("Mass");
    state->setLeftSelectedUnitName("gram");
    state->setRightSelectedUnitName("kilogram");
    state->setUnitNameToHidden("carat", true);
    model->createOrReturnStateForQuantityWithName("Area")->setHiddenBySpecificSetting(true);
    model->setMoreUnits(true);
    model->setImperialUnits(true);
    model->setLastCurrencyUpdateDate(NSDate::dateWithTimeIntervalSinceReferenceDate(787000000));
    model->save();
  }
  ASSERT_TRUE(std::filesystem::exists(documentsFile("UnitConverterModelSave")));
  auto model = newModel();
  EXPECT_EQ(model->selectedQuantityName(), "Mass");
  auto state = model->createOrReturnStateForQuantityWithName("Mass");
  EXPECT_EQ(state->leftSelectedUnitName(), "gram");
  EXPECT_EQ(state->rightSelectedUnitName(), "kilogram");
  EXPECT_EQ(state->unitNamesHiddenBySpecificSetting(), (std::set<std::string>{"carat"}));
  EXPECT_TRUE(model->createOrReturnStateForQuantityWithName("Area")->hiddenBySpecificSetting());
  EXPECT_TRUE(model->moreUnits());
  EXPECT_TRUE(model->imperialUnits());
  ASSERT_TRUE(model->lastCurrencyUpdateDate());
  EXPECT_EQ(model->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate(), 787000000);

  // A stored imperial setting wins over the locale; without the key the locale decides.
  {
    ScopedEnvironment us("LANG", "en_US.UTF-8");
    // The locale alone would turn imperial units on here, so the false read back shows that the
    // stored value decides. Removing the file takes the key away, and the locale applies again.
    model->setImperialUnits(false);
    model->save();
    EXPECT_FALSE(newModel()->imperialUnits());
    std::filesystem::remove(documentsFile("UnitConverterModelSave"));
    EXPECT_TRUE(newModel()->imperialUnits());
  }
}

// Each save of the calculator saves the converter too; what did not change is not written again.
TEST_F(UnitConverterModelTest, AnUnchangedSaveLeavesTheFileAsItIs) {
  auto model = newModel();
  model->setSelectedQuantityName(std::string("Mass"));
  model->save();
  const std::string path = documentsFile("UnitConverterModelSave");
  struct stat first {
  }, again{}, changed{};
  // The inode number tells whether the file was replaced. An atomic write makes a second file
  // while the first still exists, so the two cannot have the same number.
  ASSERT_EQ(::stat(path.c_str(), &first), 0);
  model->save();
  ASSERT_EQ(::stat(path.c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, first.st_ino);  // an atomic write would have made a new file
  model->setSelectedQuantityName(std::string("Area"));
  model->save();
  ASSERT_EQ(::stat(path.c_str(), &changed), 0);
  EXPECT_NE(changed.st_ino, first.st_ino);
  EXPECT_EQ(newModel()->selectedQuantityName(), "Area");
}

TEST_F(UnitConverterModelTest, UnreadableSaveFilesGiveDefaults) {
  // One input is plain text, another a binary property list cut off after its header; its length
  // 10 is the eight header characters plus two bytes.
  for (const std::string& bytes :
       {std::string(), std::string("not an archive at all"), std::string("bplist00\xff\xff", 10)}) {
    ASSERT_TRUE(NSAtomicFile::writeBytes(documentsFile("UnitConverterModelSave"), bytes));
    auto model = newModel();
    // A failed read must leave the model as if there were no file: no selection, no states, no
    // update date and both settings off.
    EXPECT_FALSE(model->selectedQuantityName());
    EXPECT_TRUE(model->quantityStateDictionary().empty());
    EXPECT_FALSE(model->moreUnits());
    EXPECT_FALSE(model->imperialUnits());
    EXPECT_FALSE(model->lastCurrencyUpdateDate());
  }
}

TEST_F(UnitConverterModelTest, LegacySaveFileKeepsTheWheelChoices) {
  // This older layout is a dictionary from quantity name to an array of two unit names, left and
  // right, under its own key. It holds nothing about hiding, so the state reports Length as not
  // hidden.
  auto legacy = NSMutableDictionary::dictionary();
  legacy->setObjectForKey(
      NSArray::arrayWithObjects({NSString::stringWithString("foot"), NSString::stringWithString("meter")}),
      NSString::stringWithString("Length"));
  // An array with one name is incomplete and is not used: the left name stays unset rather than
  // becoming gram.
  legacy->setObjectForKey(NSArray::arrayWithObjects({NSString::stringWithString("gram")}),
                          NSString::stringWithString("Mass"));
  auto writer = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  writer->encodeObjectForKey(legacy, "selectedUnitDictionaryKey");
  writer->finishEncoding();
  ASSERT_TRUE(NSAtomicFile::writeBytes(documentsFile("UnitConverterModelSave"), writer->archiveBytes()));

  auto model = newModel();
  auto length = model->createOrReturnStateForQuantityWithName("Length");
  EXPECT_EQ(length->leftSelectedUnitName(), "foot");
  EXPECT_EQ(length->rightSelectedUnitName(), "meter");
  EXPECT_FALSE(length->hiddenBySpecificSetting());
  EXPECT_EQ(model->createOrReturnStateForQuantityWithName("Mass")->leftSelectedUnitName(), "");
}

TEST_F(UnitConverterModelTest, UserUnitsAreSavedShownAndReadBack) {
  auto model = newModel();
  model->setImperialUnits(true);
  model->loadUnitConverter();
  // Adding writes myUnits.units at once, without a call to save, and puts the unit into the shown
  // list.
  model->addUserDefinedUnitQuantityName(makeUnit("league", "4828.032"), "Length");
  ASSERT_TRUE(std::filesystem::exists(documentsFile("myUnits.units")));
  auto length = model->quantityWithName("Length");
  const NSInteger league = length->indexOfUnitWithName("league");
  ASSERT_NE(league, NSNotFound);
  EXPECT_EQ(length->unitAtIndex(league - 1)->unitName(), "mile") << "placed by its factor";
  EXPECT_EQ(length->unitAtIndex(league), model->myQuantityArray().front()->unitsArray().front()) << "the same object";

  // A user unit named like a built-in one replaces it in the shown list only.
  model->addUserDefinedUnitQuantityName(makeUnit("Foot", "0.3"), "Length");
  length = model->quantityWithName("Length");
  EXPECT_EQ(length->unitWithName("foot")->unitConversion(), 0.3);
  EXPECT_EQ(model->myQuantityArray().size(), 1u);
  const auto builtIn = model->allUnitNamesForNonCurrencyQuantityNamePlural("Length", false);
  ASSERT_TRUE(builtIn);
  EXPECT_TRUE(contains(*builtIn, "foot"));
  EXPECT_FALSE(contains(*builtIn, "league"));

  // Read back at the next launch.
  auto again = newModel();
  again->setImperialUnits(true);
  again->loadUnitConverter();
  EXPECT_NE(again->quantityWithName("Length")->indexOfUnitWithName("league"), NSNotFound);
  EXPECT_EQ(again->quantityWithName("Length")->unitWithName("foot")->unitConversion(), 0.3);
  auto mine = again->quantityWithName("Length")->unitWithName("Foot");
  EXPECT_EQ(again->myUnitConsistentWithQuantityUnit(*again->quantityWithName("Length"), *mine), mine);

  // Deleting brings the built-in unit back; deleting what is not there changes nothing.
  again->deleteUserDefinedUnitQuantityName(mine, "Length");
  EXPECT_EQ(again->quantityWithName("Length")->unitWithName("foot")->unitConversion(), 0.3048);
  const auto bytes = NSAtomicFile::readBytes(documentsFile("myUnits.units"), 1 << 20);
  QVScopedOutputCapture capture;
  // The first call finds the user quantity Length, which still has league, but no longer the unit;
  // the second finds no user quantity Mass. Each logs one line, and the file keeps its bytes.
  again->deleteUserDefinedUnitQuantityName(mine, "Length");
  again->deleteUserDefinedUnitQuantityName(mine, "Mass");
  EXPECT_EQ(capture.standardOutput().size(),
            2 * std::string("Error condition; hit pause to see, or set a breakpoint.\n").size());
  EXPECT_EQ(NSAtomicFile::readBytes(documentsFile("myUnits.units"), 1 << 20), bytes);

  // A user quantity without a shown quantity of its name stays but is not shown.
  again->addUserDefinedUnitQuantityName(makeUnit("smoot", "1.7018"), "Smoots");
  EXPECT_FALSE(again->quantityWithName("Smoots"));
  // The two are Length, which still holds league, and Smoots.
  EXPECT_EQ(again->myQuantityArray().size(), 2u);
}

TEST_F(UnitConverterModelTest, UserUnitsFileOfAnotherShapeGivesNoUserUnits) {
  // Both archives can be read, but one holds a string at the root and the other an array of
  // strings. So the root and its elements both have to be checked before use.
  for (const Ref<NSObject>& root : std::vector<Ref<NSObject>>{
           NSString::stringWithString("units"), NSArray::arrayWithObjects({NSString::stringWithString("x")})}) {
    ASSERT_TRUE(NSKeyedArchiver::archiveRootObjectToFile(root, documentsFile("myUnits.units")));
    auto model = newModel();
    model->loadUnitConverter();
    EXPECT_TRUE(model->myQuantityArray().empty());
  }
}

TEST_F(UnitConverterModelTest, FailedWritesAreLoggedAndChangeNothingInMemory) {
  // Documents is a regular file, so nothing can be written inside it.
  std::filesystem::remove_all(documents_);
  { std::ofstream(documents_) << "x"; }
  auto model = alloc<UnitConverterModel>()->init();
  model->setSelectedQuantityName(std::string("Mass"));
  QVScopedOutputCapture capture;
  model->save();
  model->addUserDefinedUnitQuantityName(makeUnit("league", "4828.032"), "Length");
  // One line per failed write, in the order of the calls: save first, then the write caused by
  // adding the unit.
  EXPECT_EQ(capture.standardOutput(), "Could not write UnitConverterModelSave\nCould not write myUnits.units\n");
  // What could not be written stays in memory, also through a reload from the (older) files.
  model->load();
  // Loading when no file can be read keeps the selection and the user unit; clearing them first
  // would lose what was never stored.
  model->loadUnitConverter();
  EXPECT_EQ(model->selectedQuantityName(), "Mass");
  ASSERT_EQ(model->myQuantityArray().size(), 1u);
  EXPECT_EQ(model->myQuantityArray().front()->unitsArray().front()->unitName(), "league");
  std::filesystem::remove(documents_);
}

TEST_F(UnitConverterModelTest, TheSharedInstanceIsLoadedOnceAndKept) {
  // The shared object outlives this test, and changes made to it could reach other tests, so this
  // one compares identity and leaves the contents alone.
  auto a = UnitConverterModel::ucm();
  auto b = UnitConverterModel::ucm();
  EXPECT_EQ(a, b);
  ASSERT_TRUE(a);
}

// Both settings are switched on so that units with requirements are found. The expected values
// follow from the factors, such as 1 × 0.0254 / 0.01 = 2.54 for inch to centimeter. Fuel Economy
// and Fuel Consumption are separate quantities because one is the reciprocal of the other, which a
// factor and an offset cannot express.
TEST_F(UnitConverterModelTest, ConversionTableOfRealUnits) {
  auto model = newModel();
  model->setMoreUnits(true);
  model->setImperialUnits(true);
  model->loadUnitConverter();
  struct Case {
    const char* quantity;
    double amount;
    const char* from;
    const char* to;
    double expected;
  };
  const Case cases[] = {
      {"Length", 1, "mile", "kilometer", 1.609344},
      {"Length", 1, "inch", "centimeter", 2.54},
      {"Length", 1, "foot", "meter", 0.3048},
      {"Length", 1, "yard", "foot", 3},
      {"Length", 1, "nautical mile", "meter", 1852},
      {"Length", 1, "kilometer", "mile", 0.62137119223733397},
      {"Length", 1, "light-year", "kilometer", 9460730472580.8},
      {"Area", 1, "acre", "square meter", 4046.8564224},
      {"Area", 1, "hectare", "acre", 2.4710538146716534},
      {"Area", 1, "square mile", "square kilometer", 2.589988110336},
      {"Volume", 1, "gallon (US)", "liter", 3.785411784},
      {"Volume", 1, "gallon (imperial)", "liter", 4.54609},
      {"Volume", 1, "cubic foot", "liter", 28.316846592},
      {"Volume", 1, "fluid ounce (US)", "milliliter", 29.5735295625},
      {"Volume", 1, "cup (US)", "milliliter", 236.5882365},
      {"Volume", 1, "cubic meter", "gallon (US)", 264.17205235814842},
      {"Mass", 1, "pound", "kilogram", 0.45359237},
      {"Mass", 1, "ounce", "gram", 28.349523125},
      {"Mass", 1, "stone", "pound", 14},
      {"Mass", 1, "kilogram", "pound", 2.2046226218487757},
      {"Mass", 1, "short ton", "kilogram", 907.18474},
      {"Temperature", 100, "degree Fahrenheit", "degree Celsius", 37.777777777777778},
      {"Temperature", 37.777777777777778, "degree Celsius", "degree Fahrenheit", 100},
      {"Temperature", 0, "degree Celsius", "kelvin", 273.15},
      {"Temperature", 273.15, "kelvin", "degree Celsius", 0},
      {"Temperature", -40, "degree Celsius", "degree Fahrenheit", -40},
      {"Temperature", 212, "degree Fahrenheit", "kelvin", 373.15},
      {"Temperature", 0, "kelvin", "degree Fahrenheit", -459.67},
      {"Temperature", 491.67, "degree Rankine", "degree Celsius", 0},
      {"Speed", 60, "mile per hour", "kilometer per hour", 96.56064},
      {"Speed", 10, "meter per second", "kilometer per hour", 36},
      {"Speed", 1, "knot", "meter per second", 0.51444444444444444},
      {"Pressure", 1, "standard atmosphere", "pound per square inch", 14.695948775513449},
      {"Pressure", 1, "bar", "kilopascal", 100},
      {"Pressure", 760, "torr", "standard atmosphere", 1},
      {"Energy", 1, "kilocalorie", "kilojoule", 4.184},
      {"Energy", 1, "kilowatt-hour", "megajoule", 3.6},
      {"Energy", 1, "British thermal unit", "joule", 1055.05585262},
      {"Power", 1, "horsepower", "watt", 745.69987158227022},
      {"Power", 1, "metric horsepower", "watt", 735.49875},
      {"Force", 1, "pound-force", "newton", 4.4482216152605},
      {"Angle", M_PI, "radian", "degree", 180},
      {"Angle", 100, "gradian", "degree", 90},
      {"Angle", 1, "revolution", "arcminute", 21600},
      {"Data", 1, "gibibyte", "megabyte", 1073.741824},
      {"Data", 8, "bit", "byte", 1},
      {"Time", 1, "week", "minute", 10080},
      {"Time", 1, "year", "day", 365.2425},
      {"Fuel Economy", 1, "mile per gallon (US)", "kilometer per liter", 0.42514370743027200},
      {"Fuel Economy", 1, "mile per gallon (imperial)", "mile per gallon (US)", 0.83267418462898876},
      {"Fuel Consumption", 1, "gallon (US) per 100 miles", "liter per 100 kilometers", 2.3521458333333333},
      {"Acceleration", 1, "standard gravity", "foot per second squared", 32.174048556430446},
  };
  for (const auto& c : cases) {
    auto quantity = model->quantityWithName(c.quantity);
    ASSERT_TRUE(quantity) << c.quantity;
    // A misspelt or missing unit ends the test at the checks below, with its name. Passed on, the
    // index NSNotFound would lie outside the list and give just NaN.
    const NSInteger from = quantity->indexOfUnitWithName(c.from), to = quantity->indexOfUnitWithName(c.to);
    ASSERT_NE(from, NSNotFound) << c.from;
    ASSERT_NE(to, NSNotFound) << c.to;
    const double result = quantity->quantityOfUnitAtIndexConvertedToUnitAtIndex(c.amount, from, to);
    // The relative tolerance below would shrink to zero for an expected 0, so those cases ask for
    // exact equality. 273.15 kelvin meets it because 273.15 - 273.15 is exactly 0.
    if (c.expected == 0) {
      EXPECT_EQ(result, 0) << c.amount << " " << c.from << " in " << c.to;
    } else {
      // The tolerance is relative because the expected values run from 0.3048 to about 9.46e12;
      // one absolute limit would be too strict at one end or too loose at the other.
      EXPECT_NEAR(result, c.expected, std::fabs(c.expected) * 1e-12) << c.amount << " " << c.from << " in " << c.to;
    }
  }
}
