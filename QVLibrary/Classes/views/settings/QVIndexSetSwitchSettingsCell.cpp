/*
 * Ties one switch to the membership of one index in a set that the target owns. The initialiser
 * reads the set to place the switch; a later flip edits the set in place, reads the membership
 * back, then reloads the table if asked and reports the change. Rows over the same set share that
 * object, and each adds or removes only its own index.
 */
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISwitch.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

NS_REGISTER_CLASS(QVIndexSetSwitchSettingsCell);

namespace {
// The name is placed 1 point below the top and as tall as the row less 2.
constexpr CGFloat kNameInset = 1;
}  // namespace

CGFloat QVIndexSetSwitchSettingsCell::nameLabelFontSize() { return UIFont::systemFontSize(); }

Ref<QVIndexSetSwitchSettingsCell>
QVIndexSetSwitchSettingsCell::initWithNameTargetKeyReloadOnChangeIndexCanEmptyIndexSet(
    const std::string& name, const Ref<NSObject>& target, const std::string& key, bool reloadOnChange, NSUInteger index,
    bool canEmptyIndexSet) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  index_ = index;
  canEmptyIndexSet_ = canEmptyIndexSet;
  reloadOnChange_ = reloadOnChange;
  auto set = indexSet();
  value_ = set && set->containsIndex(index_);
  valueSwitch_ = alloc<UISwitch>()->init();
  valueSwitch_->setOn(value_);
  // The cell owns the switch and the switch keeps this action, so a strong capture would form a
  // cycle and neither would be freed.
  Weak<QVIndexSetSwitchSettingsCell> weak = self<QVIndexSetSwitchSettingsCell>();
  valueSwitch_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>& sender, UIEvent*) {
        if (auto cell = weak.lock()) cell->valueChanged(cast<UISwitch>(sender));
      },
      UIControlEventValueChanged);
  addSubview(valueSwitch_);
  nameLabel_ = newNameLabel(name);
  nameLabel_->setFont(UIFont::systemFontOfSize(nameLabelFontSize()));
  addSubview(nameLabel_);
  setMaxLengthsString("79 200|211 500");
  setMarginsString("10 10|50 50");
  return self<QVIndexSetSwitchSettingsCell>();
}

Ref<NSMutableIndexSet> QVIndexSetSwitchSettingsCell::indexSet() const {
  auto set = cast<NSMutableIndexSet>(targetValue());
  checkCondition(set);
  return set;
}

void QVIndexSetSwitchSettingsCell::valueChanged(const Ref<UISwitch>& sender) {
  if (!sender) return;
  auto keep = self<QVIndexSetSwitchSettingsCell>();
  // The reload below drops this cell: its table is taken first.
  auto table = cast<UITableView>(superview());
  // The table need not be the direct superview, as a wrapper view can stand between them. The
  // search for the nearest table covers that case.
  if (!table) table = UITableViewCell_QVAdditions::qvTableView(keep);
  auto set = indexSet();
  if (!set) {
    valueSwitch_->setOnAnimated(false, true);
    return;
  }
  // An event that brings the state already held stops here, so it causes no write, reload or
  // report.
  if (sender->isOn() == value_) return;
  if (sender->isOn()) {
    set->addIndex(index_);
  } else {
    set->removeIndex(index_);
  }
  // The state is taken from the set and not from the sender, so the switch ends up showing what
  // the set really holds.
  value_ = set->containsIndex(index_);
  valueSwitch_->setOnAnimated(value_, true);
  if (reloadOnChange_ && table) table->reloadData();
  valueDidChangeInTableView(table);
}

std::vector<Ref<UIView>> QVIndexSetSwitchSettingsCell::subviewArrayForLayout() { return {valueSwitch_, nameLabel_}; }

void QVIndexSetSwitchSettingsCell::layoutSubviews() {
  QVSettingsCellWithTarget::layoutSubviews();
  // The base layout has already found x and the width from the layout strings; only the vertical
  // placement is replaced. A row 50 high gives y = 1 and a height of 48.
  CGRect name = nameLabel_->frame();
  nameLabel_->setFrame(CGRectMake(name.origin.x, kNameInset, name.size.width, bounds().size.height - 2 * kNameInset));
}
