/*
 * Feeds the grid screen's table, finds cells and tap points for the tests, and registers the
 * target's accessors by name so that a cell given a key such as "count" can reach them. The table
 * asks with visible index paths while the hide hook and makeCell work with raw pairs, so a request
 * for a cell is mapped to a raw path first. What is hidden can depend on the target's flag, so a
 * raw row may come and go between reloads.
 */
#include "tests/QVLibrary/views/settings/SettingsTestSupport.h"

#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

namespace settings_test {

bool GridSettingsController::hideCellAtSectionRow(NSInteger section, NSUInteger row) {
  ++hideQuestions;
  if (hidden.count({section, row})) return true;
  // With the pair {0, 1}, raw row 1 of section 0 is hidden while the flag is off; without a target
  // this rule hides nothing.
  return hideWhileFlagOff && *hideWhileFlagOff == std::make_pair(section, row) && target && !target->flag();
}

Ref<UITableViewCell> GridSettingsController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                            const Ref<NSIndexPath>& indexPath) {
  // If raw row 0 of section 0 is hidden, visible row 0 maps to raw row 1 and the plain cell reads
  // "0.1".
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  if (makeCell) {
    if (auto cell = makeCell(raw->section(), raw->row())) return cell;
  }
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  cell->textLabel()->setText(std::to_string(raw->section()) + "." + std::to_string(raw->row()));
  return cell;
}

Ref<UITableViewCell> cellAt(const Ref<UITableView>& table, NSInteger section, NSInteger row) {
  auto cell = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(row, section));
  if (cell) cell->layoutIfNeeded();
  return cell;
}

CGPoint centreInWindow(const Ref<UIView>& view) {
  CGRect b = view->bounds();
  // Converting to a null view gives window coordinates, and the start must be bounds, which are in
  // the view's own space.
  return view->convertPointToView(CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b)), nullptr);
}

}  // namespace settings_test

using settings_test::GridSettingsController;
using settings_test::SettingsTarget;
NS_REGISTER_CLASS(SettingsTarget);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, count, &SettingsTarget::count, &SettingsTarget::setCount);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, flag, &SettingsTarget::flag, &SettingsTarget::setFlag);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, level, &SettingsTarget::level, &SettingsTarget::setLevel);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, volume, &SettingsTarget::volume, &SettingsTarget::setVolume);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, name, &SettingsTarget::name, &SettingsTarget::setName);
NS_REGISTER_PROPERTY_ACCESSORS(SettingsTarget, picked, &SettingsTarget::picked, &SettingsTarget::setPicked);
NS_REGISTER_CLASS(GridSettingsController);
