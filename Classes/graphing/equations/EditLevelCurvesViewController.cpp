/*
 * Builds the settings table for one LevelCurveHeights object and writes edits straight back to it.
 * Rows are counted and hidden by raw section and row, and an index path from the table is
 * converted to its raw position before a cell is made for it. The plain settings are bound to the
 * object by key name, while the typed heights go through blocks that hold it weakly. A reported
 * change and both buttons end in a table reload, because the row count and the hidden rows depend
 * on the values just edited.
 */
#include "Classes/graphing/equations/EditLevelCurvesViewController.h"

#include <cstdio>

#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/layout/QVLinearPartition.h"
#include "QVLibrary/Classes/views/settings/QVBlockSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVButtonSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"

NS_REGISTER_CLASS(EditLevelCurvesViewController);

namespace {
// Six significant digits with trailing zeros dropped: 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06", so the text can be less exact than the stored double.
std::string formatG(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

Ref<EditLevelCurvesViewController> EditLevelCurvesViewController::initWithLevelCurveHeights(
    const Ref<LevelCurveHeights>& heights) {
  if (!super::init()) return nullptr;
  levelCurveHeights_ = heights;
  setTitleWhenVisible("Level Curves");
  return self<EditLevelCurvesViewController>();
}

// Counts rows before hiding. The heights section has the button row first and then one row per
// curve, so 4 curves give 5 rows; without an object only the button row is counted.
NSInteger EditLevelCurvesViewController::rawNumberOfRowsInRawSection(NSInteger section) {
  switch (section) {
    case kLevelCurvesSection: return 2;
    case kRunSection: return 3;
    case kHeightsSection: return levelCurveHeights_ ? levelCurveHeights_->curveCount() + 1 : 1;
    default: return 0;
  }
}

std::string EditLevelCurvesViewController::titleForHeaderInRawSection(NSInteger section) {
  switch (section) {
    case kLevelCurvesSection: return "Level Curves";
    case kRunSection: return "Start, Delta, n";
    case kHeightsSection: return "Heights";
    default: return "";
  }
}

// The switch row is tested before anything else, so it stays visible when the curves are off and
// can turn them on again. Mode 0 then shows the run rows and mode 1 the typed heights; another
// mode value would hide both groups.
bool EditLevelCurvesViewController::hideCellAtSectionRow(NSInteger section, NSUInteger row) {
  if (section == kLevelCurvesSection && row == 0) return false;
  if (!levelCurveHeights_ || !levelCurveHeights_->levelCurves()) return true;
  switch (section) {
    case kLevelCurvesSection: return false;
    case kRunSection: return levelCurveHeights_->mode() != 0;
    case kHeightsSection: return levelCurveHeights_->mode() != 1;
    default: return true;
  }
}

Ref<UITableViewCell> EditLevelCurvesViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                   const Ref<NSIndexPath>& indexPath) {
  // Cells are chosen by raw position, so the table's path has to be converted first. A failed
  // conversion, a missing heights object and an unknown row all end at the placeholder below, so
  // the table gets a cell in each case.
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  auto cell = raw ? newCellAtRawSectionRow(raw->section(), raw->row()) : nullptr;
  if (cell) return cell;
  auto fallback = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  fallback->textLabel()->setText("Undefined Cell");
  return fallback;
}

Ref<UITableViewCell> EditLevelCurvesViewController::newCellAtRawSectionRow(NSInteger section, NSInteger row) {
  auto heights = levelCurveHeights_;
  if (!heights) return nullptr;
  if (section == kLevelCurvesSection && row == 0)
    return alloc<QVSwitchSettingsCell>()->initWithNameTargetKeyReloadOnChange("Level Curves", heights, "levelCurves",
                                                                              true);
  // The segment order has to match the mode values tested in hideCellAtSectionRow: segment 0 shows
  // the run rows, segment 1 the typed heights.
  if (section == kLevelCurvesSection && row == 1)
    return alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItemsSegmentedControlWidth(
        "Enter how", heights, "mode", {"Delta", "Seperately"}, 200);
  if (section == kRunSection && row == 0)
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Initial", heights, "start");
  if (section == kRunSection && row == 1)
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Delta", heights, "delta");
  // The run's count has the same upper bound, 11, that plusButtonPressed applies to the typed
  // heights.
  if (section == kRunSection && row == 2)
    return alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax("n", heights, "n", 0, kMaxHeights);
  if (section == kHeightsSection && row == 0) {
    auto partition = alloc<QVLinearPartition>()->initWithString("50,60,20,20,60,160");
    return alloc<QVButtonSettingsCell>()->initWithButtonArrayPartition({plusOrMinusButton("+"), plusOrMinusButton("-")},
                                                                       partition);
  }
  if (section == kHeightsSection && row >= 1) {
    // Row 0 holds the buttons, so the row named "Height 1" edits array index 0.
    NSInteger index = row - 1;
    // The blocks live in the cell and must not keep the heights object alive. Once it is gone, the
    // read block gives an empty text and the write block does nothing.
    Weak<LevelCurveHeights> weak = heights;
    auto cell = alloc<QVStringVoidBlockTextSettingsCell>()->initWithNameUpdateBlock(
        "Height " + std::to_string(row), [weak, index]() -> std::string {
          auto h = weak.lock();
          auto list = h ? h->heightArray() : nullptr;
          // The array is fetched anew on each update and may be shorter than when the cell was
          // made, so the captured index is checked before it is used.
          if (!list || index >= static_cast<NSInteger>(list->count())) return "";
          auto number = list->objectAtIndex<NSNumber>(index);
          return formatG(number ? number->doubleValue() : 0);
        });
    if (!cell) return nullptr;
    // Text that is not a number stores 0.
    cell->setValueChangedBlock([weak, index](const std::string& text) {
      if (auto h = weak.lock()) h->setHeightAtIndexToHeight(index, NSNumberText::readDouble(text));
    });
    cell->valueTextField()->setKeyboardType(UIKeyboardTypeNumbersAndPunctuation);
    return cell;
  }
  return nullptr;
}

Ref<UIButton> EditLevelCurvesViewController::plusOrMinusButton(const std::string& title) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  // The rounded corners stay whole when the image stretches to the button.
  if (auto image = QVResourceFinder::sharedInstance()->imageNamed("BlueButton1"))
    button->setBackgroundImageForState(image->resizableImageWithCapInsets(UIEdgeInsetsMake(5, 5, 5, 5)),
                                       UIControlStateNormal);
  button->setShowsTouchWhenHighlighted(true);
  button->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
  button->titleLabel()->setFont(UIFont::systemFontOfSize(22));
  button->setTitleForState(title, UIControlStateNormal);
  // The button's block holds the controller weakly, since a strong reference would let a button
  // inside the controller's own table keep that controller alive.
  Weak<EditLevelCurvesViewController> weak = self<EditLevelCurvesViewController>();
  // The title also selects the action: exactly "+" adds a height, and another title would act as
  // minus.
  bool plus = title == "+";
  button->addTargetActionForControlEvents(
      self<EditLevelCurvesViewController>(),
      [weak, plus](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weak.lock()) plus ? me->plusButtonPressed() : me->minusButtonPressed();
      },
      UIControlEventTouchUpInside);
  return button;
}

// A count of 10 still passes the test and becomes 11, while at 11 nothing is added. The table
// reloads in both cases.
void EditLevelCurvesViewController::plusButtonPressed() {
  if (levelCurveHeights_ && levelCurveHeights_->curveCount() <= kMaxHeights - 1) levelCurveHeights_->incrementCount();
  reloadTable();
}

void EditLevelCurvesViewController::minusButtonPressed() {
  // Keyed to n, the count of the run, as the stored settings have always been.
  if (levelCurveHeights_ && levelCurveHeights_->n() >= 1) levelCurveHeights_->decrementCount();
  reloadTable();
}

void EditLevelCurvesViewController::dataChanged(const Ref<NSObject>& sender) {
  super::dataChanged(sender);
  reloadTable();
}

void EditLevelCurvesViewController::reloadTable() {
  // There may be no table to refresh yet, in which case the call does nothing.
  if (auto table = settingsTableView()) table->reloadData();
}
