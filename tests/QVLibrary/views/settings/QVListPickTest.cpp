// The list-pick row and the pickers it opens: what the row shows for a stored value, and what a
// pick writes.

#include <gtest/gtest.h>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISwitch.h"
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"
#include "tests/QVLibrary/views/settings/SettingsTestSupport.h"

namespace {
using settings_test::GridSettingsController;
using settings_test::SettingsScene;
using settings_test::SettingsTarget;

// Keeps the order given, so an item's place in the braces is the index that the tests reckon
// stored values against.
Ref<NSArray> texts(std::initializer_list<const char*> items) {
  auto list = NSMutableArray::array();
  for (const char* item : items) list->addObject(NSString::stringWithString(item));
  return list;
}

// Builds a dictionary item from pairs written key first; setObjectForKey takes the value first,
// hence the swapped arguments.
Ref<NSDictionary> item(std::initializer_list<std::pair<const char*, Ref<NSObject>>> entries) {
  auto d = NSMutableDictionary::dictionary();
  for (const auto& [key, value] : entries) d->setObjectForKey(value, key);
  return d;
}

// Returns the base type so that strings, numbers and dictionaries can stand side by side as items
// or entries.
Ref<NSObject> text(const char* s) { return NSString::stringWithString(s); }

// The text the row shows for a stored value.
std::string shown(const Ref<NSArray>& list, int stored, int offset, std::optional<std::string> outOfRange) {
  auto target = alloc<SettingsTarget>();
  // This setCount is itself counted as a write, so the count of 1 expected after the cell is made
  // means that making and filling the row added none.
  target->setCount(stored);
  auto cell = alloc<QVListPickSettingsCell>()->initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(
      "Pick", target, "count", list, offset, outOfRange);
  EXPECT_EQ(target->writes, 1) << "the row writes nothing";
  return cell->valueLabel()->text();
}

// A navigation stack over a plain root, with the picker pushed on it.
struct PickerScene : SettingsScene {
  // The scene holds the target by a strong reference, which a test can drop with reset() to see
  // what the picker does once its target is gone.
  Ref<SettingsTarget> target = alloc<SettingsTarget>();
  Ref<UIViewController> root = alloc<UIViewController>()->init();
  Ref<QVListPickViewController> picker;
  int blocks = 0;

  // Shows the root first, so that a pick has a screen to go back to, and lays out last, so that
  // row() finds cells. The change block captures this, so the scene must stay in place for as long
  // as the picker may run it.
  void push(const Ref<QVListPickViewController>& p) {
    picker = p;
    picker->setChangeBlock([this] { ++blocks; });
    show(root);
    navigation->pushViewControllerAnimated(picker, false);
    layout();
  }
  // Asks the table again on each call, so after a reload it gives the cell now in use and not one
  // kept from before.
  Ref<UITableViewCell> row(NSInteger r) { return settings_test::cellAt(picker->tableView(), 0, r); }
};
}  // namespace

// The item index is the stored value less the offset. With offset 1, 3 gives index 2, "three"; 4
// gives index 3, past the end, so the row shows the out-of-range text if one was given and
// otherwise the last item. 0 gives index -1 and falls back to the first item in the same way. The
// lowest int is among the cases because taking 1 from it does not fit in an int, and the row must
// still land on the first item.
TEST(QVListPickSettingsCell, ShowsTheItemTheStoredValueChooses) {
  auto three = texts({"one", "two", "three"});
  struct Case {
    int stored;
    // std::nullopt asks for the nearest end of the list; a text that is present replaces that
    // fallback.
    std::optional<std::string> outOfRange;
    std::string expected;
  };
  // Offset 1 over three items.
  const Case cases[] = {
      {3, std::nullopt, "three"},
      {4, "Other", "Other"},
      {4, std::nullopt, "three"},
      {0, std::nullopt, "one"},
      {0, "Other", "Other"},
      {-2147483647 - 1, std::nullopt, "one"},
      {2, "", "two"},
      {9, "", ""},
  };
  // The message names just the stored value, and 4 and 0 each occur twice, so compare the expected
  // text to tell which case failed.
  for (const auto& c : cases) EXPECT_EQ(shown(three, c.stored, 1, c.outOfRange), c.expected) << c.stored;
  // A list made from a range: the number itself is the value; an empty range shows nothing.
  auto target = alloc<SettingsTarget>();
  // 15 lies above the range 2 to 12 used next, so that row has to fall back to its last number.
  target->setCount(15);
  auto digits = alloc<QVListPickSettingsCell>()->initWithNameTargetKeyMinMax("Digits", target, "count", 2, 12);
  // 12 - 2 + 1 = 11 items, with the minimum 2 as the offset. The stored 15 gives index 13, past
  // the last index 10, so the row shows "12".
  EXPECT_EQ(digits->list()->count(), 11u);
  EXPECT_EQ(digits->addMeToReturnValue(), 2);
  EXPECT_EQ(digits->valueLabel()->text(), "12");
  // Showing the nearest number does not correct the target: it still holds 15.
  EXPECT_EQ(target->count(), 15);
  // A minimum above the maximum makes an empty list, 4 - 5 + 1 = 0 items, so there is no end item
  // to fall back to. The row keeps its chevron all the same.
  auto none = alloc<QVListPickSettingsCell>()->initWithNameTargetKeyMinMax("None", target, "count", 5, 4);
  EXPECT_EQ(none->list()->count(), 0u);
  EXPECT_EQ(none->valueLabel()->text(), "");
  EXPECT_EQ(none->accessoryType(), UITableViewCellAccessoryDisclosureIndicator);
}

// For a dictionary the short content wins over the content; for a text, one " (default)" is cut
// from the end. Content that is not a string gives an empty text, while a number that is itself
// the item is written out in digits.
TEST(QVListPickSettingsCell, NamesAnItemByItsShortContentWithoutTheDefaultMark) {
  struct Case {
    Ref<NSObject> item;
    std::string expected;
  };
  // The doubled mark shows that a single one is removed: "Fast (default) (default)" keeps its
  // first. The bytes ce b8 are the UTF-8 form of the letter theta.
  const Case cases[] = {
      {text("Normal (default)"), "Normal"},
      {text("Fast (default) (default)"), "Fast (default)"},
      {item({{"content", text("Polar r(\xce\xb8)")}, {"shortContent", text("Polar")}}), "Polar"},
      {item({{"content", text("Parametric (default)")}}), "Parametric"},
      {item({{"content", NSNumber::numberWithInt(4)}}), ""},
      {NSNumber::numberWithInt(7), "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(QVListPickSettingsCell::rowTextOfItem(c.item), c.expected);
}

TEST(QVListPickSettingsCell, ATapOpensThePickerOverItsListWithItsChangeBlock) {
  SettingsScene scene;
  auto target = alloc<SettingsTarget>();
  auto controller = alloc<GridSettingsController>();
  controller->init();
  // One section of two rows: row 0 is the plain list-pick row, row 1 the kind with a subtable.
  controller->rows = {2};
  int blocks = 0;
  // Must be set before the controller is shown, since the table gets its cells from it. It
  // captures the test's locals by reference and so is good only within this test.
  controller->makeCell = [&](NSInteger, NSInteger row) -> Ref<UITableViewCell> {
    if (row == 0) {
      auto cell = alloc<QVListPickSettingsCell>()->initWithNameTargetKeyListAddMeToReturnValue(
          "Angles", target, "count", texts({"Radians", "Degrees"}), 0);
      cell->setChangeBlock([&blocks] { ++blocks; });
      return cell;
    }
    // The initialiser gives back a more general type, so a cast is needed to reach the subtable
    // title.
    auto cell = alloc<QVListPickSettingsCellWithSubtable>()->initWithNameTargetKeyList("Type", target, "count",
                                                                                       texts({"a", "b"}));
    cast<QVListPickSettingsCellWithSubtable>(cell)->setSubtableTitle("More types");
    return cell;
  };
  scene.show(controller);
  auto table = controller->settingsTableView();
  auto angles = cast<QVListPickSettingsCell>(settings_test::cellAt(table, 0, 0));
  // The labels sit left of the chevron: the value 3 points from it.
  EXPECT_LE(CGRectGetMaxX(angles->valueLabel()->frame()), angles->contentView()->bounds().size.width - 3);
  EXPECT_EQ(angles->valueLabel()->textAlignment(), NSTextAlignmentRight);

  // A tap through the window tests the whole path from touch to row selection, while the second
  // row below is opened by calling its method directly.
  scene.window->tapAtPoint(settings_test::centreInWindow(angles), 1);
  auto picker = cast<QVListPickViewController>(scene.navigation->topViewController());
  // An ASSERT, because the lines after it use the picker and could not go on with a null one.
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->title(), "Angles");
  EXPECT_EQ(picker->targetObject(), target);
  EXPECT_EQ(picker->targetKey(), "count");
  EXPECT_EQ(picker->valueList()->count(), 2u);
  // Row 1 with offset 0 writes 1 + 0 = 1 to the target, runs the block handed on from the row, and
  // takes the picker off the stack.
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  EXPECT_EQ(target->count(), 1);
  EXPECT_EQ(blocks, 1);
  EXPECT_EQ(scene.navigation->topViewController(), controller);
  // Back on screen, the row shows what the target kept.
  scene.layout();
  EXPECT_EQ(cast<QVListPickSettingsCell>(settings_test::cellAt(table, 0, 0))->valueLabel()->text(), "Degrees");

  auto type = cast<QVListPickSettingsCellWithSubtable>(settings_test::cellAt(table, 0, 1));
  type->cellSelectedWithController(controller);
  auto withSubtable = cast<QVListPickViewControllerWithSubtable>(scene.navigation->topViewController());
  ASSERT_TRUE(withSubtable);
  EXPECT_EQ(withSubtable->subtableTitle(), "More types");
  // Nothing in this test names a class for the subtable's screen, so this is the name that the
  // picker gets by default.
  EXPECT_EQ(withSubtable->subcontrollerClassName(), "UIViewController");
}

// Too high and too low are treated differently here: 7 - 1 = 6 is past the end and checks the last
// row, but 0 - 1 = -1 checks nothing. The settings row differs, as it shows the first item for a
// value that is too low.
TEST(QVListPickViewController, ChecksTheRowOfTheValueAndWritesTheRowOfAPick) {
  PickerScene s;
  s.target->setCount(2);
  s.push(alloc<QVListPickViewController>()->initWithTitleListTargetKeyAddMeToReturnValue(
      "Pick", texts({"one", "two", "three"}), s.target, "count", 1));
  // Offset 1: the value 2 checks row 1, 7 the last row, 0 none.
  struct Case {
    int value;
    NSInteger row;
  };
  for (const auto& c : {Case{2, 1}, Case{7, 2}, Case{0, -1}, Case{3, 2}}) {
    EXPECT_EQ(s.picker->rowForValue(NSNumber::numberWithInt(c.value)), c.row) << c.value;
    // The new value is set before the reload and the layout, so that the cells examined below are
    // built from it.
    s.target->setCount(c.value);
    s.picker->tableView()->reloadData();
    s.layout();
    // All three rows are compared, so a second or left-over check mark fails too. With an expected
    // row of -1 no r matches, and each row must be unchecked.
    for (NSInteger r = 0; r < 3; ++r)
      EXPECT_EQ(s.row(r)->accessoryType() == UITableViewCellAccessoryCheckmark, r == c.row) << c.value << " " << r;
  }
  // The way back from row to value adds the offset: row 0 gives 0 + 1 = 1.
  EXPECT_EQ(s.picker->valueForRow(0)->intValue(), 1);
  EXPECT_EQ(s.row(0)->textLabel()->text(), "one");
  EXPECT_EQ(s.row(0)->textLabel()->font()->pointSize(), 16);

  // The loop above has already added writes, so the pick is measured from the count at this point.
  const int writes = s.target->writes;
  // The target holds 3 from the last case, so picking row 0 really changes it, to 1.
  s.window->tapAtPoint(settings_test::centreInWindow(s.row(0)), 1);
  EXPECT_EQ(s.target->count(), 1);
  EXPECT_EQ(s.target->writes, writes + 1);
  EXPECT_EQ(s.blocks, 1);
  EXPECT_EQ(s.navigation->topViewController(), s.root);
}

TEST(QVListPickViewController, APickForATargetThatHasGoneStillRunsTheBlockAndGoesBack) {
  PickerScene s;
  s.push(
      alloc<QVListPickViewController>()->initWithTitleListTargetKey("Pick", texts({"one", "two"}), s.target, "count"));
  // This drops the test's reference. That targetObject() is then null shows that the picker does
  // not keep its target alive.
  s.target.reset();
  EXPECT_EQ(s.picker->targetObject(), nullptr);
  s.picker->tableViewDidSelectRowAtIndexPath(s.picker->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  EXPECT_EQ(s.blocks, 1);
  EXPECT_EQ(s.navigation->topViewController(), s.root);
}

// A text under "hint" chooses the subtitle style. The two styles have separate reuse identifiers,
// so a cell made without a detail line is not handed to a hinted row, or the other way round.
TEST(QVListPickViewController, AHintGivesASecondLineAndAnEmptyListNoRows) {
  PickerScene s;
  auto list = NSMutableArray::array();
  list->addObject(item({{"content", text("Polar r(\xce\xb8)")}, {"hint", text("r as a function of angle")}}));
  list->addObject(item({{"content", text("Function")}}));
  list->addObject(item({{"content", text("Odd")}, {"hint", NSNumber::numberWithInt(3)}}));
  s.push(alloc<QVListPickViewController>()->initWithTitleListTargetKey("Type", list, s.target, "count"));
  auto hinted = s.row(0);
  EXPECT_EQ(hinted->style(), UITableViewCellStyleSubtitle);
  EXPECT_EQ(hinted->reuseIdentifier(), "HintLPCell");
  EXPECT_EQ(hinted->textLabel()->text(), "Polar r(\xce\xb8)");
  EXPECT_EQ(hinted->detailTextLabel()->text(), "r as a function of angle");
  EXPECT_EQ(s.row(1)->style(), UITableViewCellStyleDefault);
  EXPECT_EQ(s.row(1)->reuseIdentifier(), "VanillaLPCell");
  EXPECT_EQ(s.row(2)->style(), UITableViewCellStyleDefault);  // a hint that is no text is none

  auto empty =
      alloc<QVListPickViewController>()->initWithTitleListTargetKey("None", NSArray::array(), s.target, "count");
  // The null table shows that the row count is taken from the list alone; this picker is never put
  // on screen.
  EXPECT_EQ(empty->tableViewNumberOfRowsInSection(nullptr, 0), 0);
  // With offset 0 the value 0 would be index 0, but an empty list has neither that row nor a last
  // one to fall back to.
  EXPECT_EQ(empty->rowForValue(NSNumber::numberWithInt(0)), -1);
}

// The extra first row moves the items down by one: two items make three rows, item 1 sits in row
// 2, and a pick in row 1 writes 1 - 1 = 0.
TEST(QVListPickViewControllerWithSubtable, ItsFirstRowOpensItsScreenAndWritesNothing) {
  PickerScene s;
  auto picker = alloc<QVListPickViewControllerWithSubtable>();
  picker->initWithTitleListTargetKey("Type", texts({"a", "b"}), s.target, "count");
  auto withSubtable = cast<QVListPickViewControllerWithSubtable>(picker);
  // Title and class name are given before the push, which lays out the table and so builds the
  // first row.
  withSubtable->setSubtableTitle("Settings of the game");
  withSubtable->setSubcontrollerClassName("UIViewController");
  s.target->setCount(1);
  s.push(picker);
  EXPECT_EQ(picker->tableViewNumberOfRowsInSection(picker->tableView(), 0), 3);
  auto first = cast<QVSubtableSettingsCell>(s.row(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->settingsTextLabel()->text(), "Settings of the game");
  EXPECT_EQ(s.row(2)->accessoryType(), UITableViewCellAccessoryCheckmark);  // item 1
  EXPECT_EQ(s.row(2)->textLabel()->text(), "b");
  const int writes = s.target->writes;
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(0, 0));
  // Three screens: the root, the picker and the one that the first row opened. The picker stays
  // beneath, unlike after a pick.
  EXPECT_EQ(s.navigation->viewControllers().size(), 3u);
  EXPECT_EQ(s.navigation->topViewController()->className(), "UIViewController");
  EXPECT_EQ(s.target->writes, writes);
  EXPECT_EQ(s.blocks, 0);
  // A later row picks its item.
  s.navigation->popViewControllerAnimated(false);
  // The target still holds 1 here, so the 0 expected next can only come from this pick.
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  EXPECT_EQ(s.target->count(), 0);
}

TEST(QVListMultiPickViewController, GivesEveryItemASwitchOverTheTargetsSet) {
  SettingsScene scene;
  auto target = alloc<SettingsTarget>();
  // Index 1 alone is in the set at the start, so the second item's switch is on and the first
  // one's off.
  auto set = NSMutableIndexSet::indexSetWithIndex(1);
  target->setPicked(set);
  auto list = NSMutableArray::array();
  list->addObject(text("Length"));
  list->addObject(item({{"content", text("Mass")}}));
  // The offset 5 is far outside the two rows, so a switch that added it to its index would show up
  // in the checks below.
  auto page = alloc<QVListMultiPickViewController>()->initWithTitleListTargetKeyAddMeToReturnValue("Quantities", list,
                                                                                                   target, "picked", 5);
  scene.show(alloc<UIViewController>()->init());
  scene.navigation->pushViewControllerAnimated(page, false);
  scene.layout();
  EXPECT_EQ(page->title(), "Quantities");
  auto length = cast<QVIndexSetSwitchSettingsCell>(settings_test::cellAt(page->tableView(), 0, 0));
  auto mass = cast<QVIndexSetSwitchSettingsCell>(settings_test::cellAt(page->tableView(), 0, 1));
  ASSERT_TRUE(length && mass);
  EXPECT_EQ(length->nameLabel()->text(), "Length");
  EXPECT_EQ(mass->nameLabel()->text(), "Mass");
  EXPECT_FALSE(length->valueSwitch()->isOn());
  EXPECT_TRUE(mass->valueSwitch()->isOn());
  EXPECT_EQ(mass->index(), 1u);  // the offset does not move the indexes
  EXPECT_FALSE(mass->canEmptyIndexSet());
  scene.window->tapAtPoint(settings_test::centreInWindow(length->valueSwitch()), 1);
  // The test looks at its own set, so this holds only if the switch changes that very object and
  // not a copy.
  EXPECT_TRUE(set->containsIndex(0));
}

TEST(QVListMultiPickViewController, APageMadeWithAPlainInitShowsNoRows) {
  SettingsScene scene;
  scene.show(alloc<UIViewController>()->init());
  auto page = alloc<QVListMultiPickViewController>()->init();
  scene.navigation->pushViewControllerAnimated(page, false);
  // Laying out makes the table ask the page for its rows, so a page without a list must stand
  // being shown, not just answer the direct call below.
  scene.layout();
  EXPECT_EQ(page->tableViewNumberOfRowsInSection(page->tableView(), 0), 0);
}
