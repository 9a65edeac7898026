// The cells bound to a target and a key: switches, number fields, segments, sliders and index-set
// switches, each shown in a settings table over a target whose setters may refuse.

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISegmentedControl.h"
#include "Platform/UIKit/UISlider.h"
#include "Platform/UIKit/UISwitch.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSliderFloatSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "tests/QVLibrary/views/settings/SettingsTestSupport.h"

namespace {
using settings_test::GridSettingsController;
using settings_test::SettingsScene;
using settings_test::SettingsTarget;

// A settings table of one section whose first row the test makes, bound to a fresh target.
struct CellScene : SettingsScene {
  Ref<SettingsTarget> target = alloc<SettingsTarget>();
  Ref<GridSettingsController> controller;
  double clock = 0;

  explicit CellScene(std::function<Ref<UITableViewCell>(const Ref<SettingsTarget>&)> make,
                     std::vector<NSInteger> rows = {1}) {
    controller = alloc<GridSettingsController>();
    controller->init();
    controller->rows = std::move(rows);
    controller->target = target;
    auto t = target;
    controller->makeCell = [make, t](NSInteger section, NSInteger row) -> Ref<UITableViewCell> {
      return section == 0 && row == 0 ? make(t) : nullptr;
    };
    show(controller);
  }
  Ref<UITableView> table() const { return controller->settingsTableView(); }
  template <class C>
  Ref<C> cell() const {
    return cast<C>(settings_test::cellAt(table(), 0, 0));
  }
  void tap(const Ref<UIView>& view) { window->tapAtPoint(settings_test::centreInWindow(view), clock += 1); }
  // Types the text into the field as a user does: a tap, the old text deleted, the new one typed.
  void type(const Ref<UITextField>& field, const std::string& text) {
    tap(field);
    ASSERT_TRUE(field->isFirstResponder());
    while (field->hasText()) field->deleteBackward();
    field->insertText(text);
  }
};
}  // namespace

TEST(QVSwitchSettingsCell, WritesAToggleReadsItBackAndReportsIt) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVSwitchSettingsCell>()->initWithNameTargetKey("Flag", t, "flag");
  });
  int blocks = 0;
  auto cell = s.cell<QVSwitchSettingsCell>();
  ASSERT_TRUE(cell);
  cell->setChangeBlock([&blocks] { ++blocks; });
  EXPECT_EQ(cell->nameLabel()->text(), "Flag");
  EXPECT_FALSE(cell->valueSwitch()->isOn());
  // The layout: the switch at the right margin, the name at the left one, both centred.
  EXPECT_EQ(cell->valueSwitch()->frame(), CGRectMake(375 - 10 - 51, (50 - 31) / 2, 51, 31));
  EXPECT_EQ(cell->nameLabel()->frame().origin.x, 10);

  s.tap(cell->valueSwitch());
  EXPECT_TRUE(s.target->flag());
  EXPECT_EQ(cell->value(), 1);
  EXPECT_TRUE(cell->valueSwitch()->isOn());
  ASSERT_EQ(s.controller->changes.size(), 1u);
  EXPECT_EQ(s.controller->changes[0], cell.get());
  EXPECT_EQ(blocks, 1);

  // A setter that refuses: the switch shows the old state again, and the change is still reported.
  s.target->refuse = true;
  s.tap(cell->valueSwitch());
  EXPECT_TRUE(s.target->flag());
  EXPECT_TRUE(cell->valueSwitch()->isOn());
  EXPECT_EQ(s.controller->changes.size(), 2u);
  EXPECT_EQ(blocks, 2);

  // A change to the state the cell already shows does nothing.
  const int writes = s.target->writes;
  cell->valueChanged(cell->valueSwitch());
  EXPECT_EQ(s.target->writes, writes);
  EXPECT_EQ(s.controller->changes.size(), 2u);
}

TEST(QVSwitchSettingsCell, ReloadsItsTableSoThatTheRowsItHidesAppearAndStillReports) {
  CellScene s(
      [](const Ref<SettingsTarget>& t) {
        return alloc<QVSwitchSettingsCell>()->initWithNameTargetKeyReloadOnChange("Show more", t, "flag", true);
      },
      {2});
  s.controller->hideWhileFlagOff = std::make_pair(NSInteger{0}, NSUInteger{1});
  s.table()->reloadData();
  s.layout();
  EXPECT_EQ(s.table()->numberOfRowsInSection(0), 1);
  auto before = s.cell<QVSwitchSettingsCell>();
  s.tap(before->valueSwitch());
  s.layout();
  EXPECT_EQ(s.table()->numberOfRowsInSection(0), 2);
  // The reload dropped the tapped cell and made a new one, yet the report names the tapped one.
  EXPECT_NE(s.cell<QVSwitchSettingsCell>(), before);
  EXPECT_TRUE(s.cell<QVSwitchSettingsCell>()->valueSwitch()->isOn());
  ASSERT_EQ(s.controller->changes.size(), 1u);
  EXPECT_EQ(s.controller->changes[0], before.get());
}

TEST(QVIntegerSettingsCell, ClampsWhatIsTypedAndReportsEveryEdit) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax("Functions", t, "count", 1, 9);
  });
  auto cell = s.cell<QVIntegerSettingsCell>();
  ASSERT_TRUE(cell);
  auto field = cell->valueTextField();
  EXPECT_EQ(field->text(), "0");
  EXPECT_EQ(field->keyboardType(), UIKeyboardTypeNumbersAndPunctuation);
  EXPECT_EQ(field->returnKeyType(), UIReturnKeyDone);
  EXPECT_EQ(field->borderStyle(), UITextBorderStyleRoundedRect);
  EXPECT_EQ(field->autocorrectionType(), UITextAutocorrectionTypeNo);
  struct Case {
    std::string typed;
    int stored;
  };
  const Case cases[] = {{"0", 1}, {"12", 9}, {"abc", 1}, {"12.7", 9}, {"5", 5}, {"99999999999", 9}, {"-4", 1}};
  std::size_t reports = 0;
  for (const auto& c : cases) {
    s.type(field, c.typed);
    field->insertText("\n");  // the Done key
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(s.target->count(), c.stored) << c.typed;
    EXPECT_EQ(field->text(), std::to_string(c.stored)) << c.typed;
    EXPECT_EQ(cell->value(), c.stored);
    EXPECT_EQ(s.controller->changes.size(), ++reports) << c.typed;
  }
  // Leaving the field another way takes the edit too, once, and reports it.
  const int writes = s.target->writes;
  s.type(field, "3");
  field->resignFirstResponder();
  EXPECT_EQ(s.target->count(), 3);
  EXPECT_EQ(s.target->writes, writes + 1);
  EXPECT_EQ(s.controller->changes.size(), reports + 1);
  // A refusing setter: the field shows what was written, the value what was kept.
  s.target->refuse = true;
  s.type(field, "7");
  field->insertText("\n");
  EXPECT_EQ(s.target->count(), 3);
  EXPECT_EQ(cell->value(), 3);
  EXPECT_EQ(field->text(), "7");
}

TEST(QVDoubleSettingsCell, ShowsNumbersWithSixDigitsButNeverRewritesThemByMerelyEditing) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Max X", t, "level");
  });
  struct Shown {
    double value;
    std::string text;
  };
  for (const auto& c : {Shown{0.1, "0.1"}, Shown{1e21, "1e+21"}, Shown{3210.0 / 319.0, "10.0627"}}) {
    s.target->setLevel(c.value);
    s.table()->reloadData();
    s.layout();
    EXPECT_EQ(s.cell<QVDoubleSettingsCell>()->valueTextField()->text(), c.text);
  }
  // Entering and leaving the field with its text unchanged keeps the exact value.
  auto cell = s.cell<QVDoubleSettingsCell>();
  auto field = cell->valueTextField();
  const int writes = s.target->writes;
  s.tap(field);
  field->insertText("\n");
  EXPECT_EQ(s.target->level(), 3210.0 / 319.0);
  EXPECT_EQ(s.target->writes, writes);
  EXPECT_EQ(s.controller->changes.size(), 1u);  // the Done key reports even so
  // A text that reads as no finite number writes nothing and shows the value again.
  s.type(field, "1e999");
  field->insertText("\n");
  EXPECT_EQ(s.target->level(), 3210.0 / 319.0);
  EXPECT_EQ(field->text(), "10.0627");
  EXPECT_EQ(s.target->writes, writes);
}

TEST(QVDoubleSettingsCell, WritesAnEditOnceAndReportsItOnlyWhenTheDoneKeyEndsIt) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Max X", t, "level");
  });
  auto field = s.cell<QVDoubleSettingsCell>()->valueTextField();
  s.type(field, "2.5");
  field->insertText("\n");
  EXPECT_EQ(s.target->level(), 2.5);
  EXPECT_EQ(s.target->writes, 1);
  EXPECT_EQ(field->text(), "2.5");
  EXPECT_EQ(s.controller->changes.size(), 1u);
  // Ended by leaving the field: written, not reported.
  s.type(field, "-7.25");
  field->resignFirstResponder();
  EXPECT_EQ(s.target->level(), -7.25);
  EXPECT_EQ(s.target->writes, 2);
  EXPECT_EQ(s.controller->changes.size(), 1u);
  // Ended by the row's reload (the field leaves the window): written too.
  s.type(field, "4");
  s.table()->reloadData();
  EXPECT_EQ(s.target->level(), 4);
  EXPECT_FALSE(field->isFirstResponder());
}

TEST(QVSegmentedControlSettingsCell, SelectsTheStoredSegmentAndWritesANewOne) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItems("Units", t, "count",
                                                                               {"Default", "More"});
  });
  auto cell = s.cell<QVSegmentedControlSettingsCell>();
  ASSERT_TRUE(cell);
  auto control = cell->valueSegmentedControl();
  EXPECT_EQ(control->selectedSegmentIndex(), 0);
  EXPECT_EQ(control->segmentedControlStyle(), UISegmentedControlStyleBordered);
  // One line: the control at the right margin, 150 wide, 7 from the top; the name beside it.
  EXPECT_EQ(control->frame(), CGRectMake(375 - 10 - 150, 7, 150, 36));
  EXPECT_EQ(cell->nameLabel()->frame(), CGRectMake(10, 2, 375 - 20 - 150, 46));
  s.window->tapAtPoint(control->convertPointToView(CGPointMake(120, 15), nullptr), 1);
  EXPECT_EQ(s.target->count(), 1);
  EXPECT_EQ(cell->value(), 1);
  EXPECT_EQ(s.controller->changes.size(), 1u);
  // A refusing setter: the control goes back to what the target kept.
  s.target->refuse = true;
  s.window->tapAtPoint(control->convertPointToView(CGPointMake(20, 15), nullptr), 2);
  EXPECT_EQ(control->selectedSegmentIndex(), 1);
  EXPECT_EQ(s.controller->changes.size(), 2u);
  // A stored value outside the segments selects none and is not written.
  s.target->refuse = false;
  s.target->setCount(5);
  const int writes = s.target->writes;
  s.table()->reloadData();
  s.layout();
  EXPECT_EQ(s.cell<QVSegmentedControlSettingsCell>()->valueSegmentedControl()->selectedSegmentIndex(),
            UISegmentedControlNoSegment);
  EXPECT_EQ(s.target->writes, writes);
}

TEST(QVSegmentedControlSettingsCell, PutsTheControlUnderTheNameInATallRow) {
  SettingsScene scene;
  auto target = alloc<SettingsTarget>();
  auto cell = alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItemsSegmentedControlWidth(
      "Output mode", target, "count", {"decimal", "fraction", "mixed"}, 240);
  cell->setFrame(CGRectMake(0, 0, 320, 94));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->numberOfLines(), 2);
  EXPECT_EQ(cell->valueSegmentedControl()->frame(), CGRectMake(10, 51, 240, 36));
  EXPECT_EQ(cell->nameLabel()->frame(), CGRectMake(10, 2, 300, 46));
  // Wide rows take the wide margin.
  cell->setFrame(CGRectMake(0, 0, 768, 50));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->valueSegmentedControl()->frame(), CGRectMake(768 - 50 - 240, 7, 240, 36));
}

TEST(QVSliderFloatSettingsCell, MovesToWhatTheTargetKept) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    t->setVolume(0.5f);
    return alloc<QVSliderFloatSettingsCell>()->initWithNameTargetKey("Volume", t, "volume");
  });
  auto cell = s.cell<QVSliderFloatSettingsCell>();
  ASSERT_TRUE(cell);
  auto slider = cell->valueSlider();
  EXPECT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(slider->frame(), CGRectMake(375 - 10 - 96, (50 - 7) / 2.0, 100, 7));
  EXPECT_EQ(cell->nameLabel()->frame(), CGRectMake(10, 2, 375 - 10 - 96 - 10 - 2, 46));
  // The slider may say more than the target keeps.
  slider->setMaximumValue(2);
  slider->setValue(1.5f);
  slider->sendActionsForControlEvents(UIControlEventValueChanged);
  EXPECT_EQ(s.target->volume(), 1.0f);
  EXPECT_EQ(cell->value(), 1.0f);
  EXPECT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(s.controller->changes.size(), 1u);
}

TEST(QVIndexSetSwitchSettingsCell, AddsAndRemovesItsIndexInTheTargetsSet) {
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVIndexSetSwitchSettingsCell>()->initWithNameTargetKeyIndexCanEmptyIndexSet("Length", t, "picked", 2,
                                                                                             false);
  });
  auto set = NSMutableIndexSet::indexSetWithIndex(2);
  s.target->setPicked(set);
  s.table()->reloadData();
  s.layout();
  auto cell = s.cell<QVIndexSetSwitchSettingsCell>();
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->valueSwitch()->isOn());
  EXPECT_EQ(cell->nameLabel()->font()->pointSize(), QVIndexSetSwitchSettingsCell::nameLabelFontSize());
  EXPECT_EQ(cell->nameLabel()->frame().origin.y, 1);
  EXPECT_EQ(cell->nameLabel()->frame().size.height, 48);
  // Switching off takes the last index out of the set, in place.
  s.tap(cell->valueSwitch());
  EXPECT_EQ(set->count(), 0u);
  EXPECT_EQ(s.target->picked(), set);
  EXPECT_FALSE(cell->value());
  s.tap(cell->valueSwitch());
  EXPECT_TRUE(set->containsIndex(2));
  EXPECT_EQ(s.controller->changes.size(), 2u);
}

TEST(QVIndexSetSwitchSettingsCell, AKeyThatHoldsNoMutableSetShowsOffAndIgnoresTheSwitch) {
  QVScopedOutputCapture capture;
  CellScene s([](const Ref<SettingsTarget>& t) {
    return alloc<QVIndexSetSwitchSettingsCell>()->initWithNameTargetKeyIndexCanEmptyIndexSet("Length", t, "picked", 0,
                                                                                             true);
  });
  s.target->setPicked(NSIndexSet::indexSetWithIndex(0));
  s.table()->reloadData();
  s.layout();
  auto cell = s.cell<QVIndexSetSwitchSettingsCell>();
  EXPECT_FALSE(cell->valueSwitch()->isOn());
  EXPECT_NE(capture.standardOutput().find("Error condition"), std::string::npos);
  s.tap(cell->valueSwitch());
  EXPECT_FALSE(cell->valueSwitch()->isOn());
  EXPECT_TRUE(s.controller->changes.empty());
}
