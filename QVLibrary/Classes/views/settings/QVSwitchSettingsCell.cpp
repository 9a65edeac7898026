/*
 * Shows a target's value as a switch and writes toggles back as booleans. value_ holds the last
 * integer read and serves valueChanged() as the state to compare with, so it has to be kept in
 * step with each write and read. A change runs in a fixed order: write, read back, correct the
 * switch, reload if asked, report.
 */
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISwitch.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVSwitchSettingsCell);

Ref<QVSwitchSettingsCell> QVSwitchSettingsCell::initWithNameTargetKeyReloadOnChange(const std::string& name,
                                                                                    const Ref<NSObject>& target,
                                                                                    const std::string& key,
                                                                                    bool reloadOnChange) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  // One read feeds both the integer kept in value_ and the boolean shown by the switch.
  auto current = targetValue();
  value_ = QVSettingsValues::intValue(current);
  valueSwitch_ = alloc<UISwitch>()->init();
  valueSwitch_->setOn(QVSettingsValues::boolValue(current));
  Weak<QVSwitchSettingsCell> weak = self<QVSwitchSettingsCell>();
  valueSwitch_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>& sender, UIEvent*) {
        if (auto cell = weak.lock()) cell->valueChanged(cast<UISwitch>(sender));
      },
      UIControlEventValueChanged);
  addSubview(valueSwitch_);
  nameLabel_ = newNameLabel(name);
  addSubview(nameLabel_);
  reloadOnChange_ = reloadOnChange;
  setMinLengthsString("50 0|50 0");
  return self<QVSwitchSettingsCell>();
}

void QVSwitchSettingsCell::valueChanged(const Ref<UISwitch>& sender) {
  if (!sender) return;
  // The reload below drops this cell from its table: it is kept, and the table taken, for the
  // whole change.
  auto keep = self<QVSwitchSettingsCell>();
  auto table = UITableViewCell_QVAdditions::qvTableView(keep);
  const bool shown = sender->isOn();
  // Only on and off are compared: with value_ 5 and the switch on, nothing is written and the
  // target keeps its 5.
  if (shown == (value_ != 0)) return;
  // Set before the write, so that a further event for the same state during the write stops at the
  // check above.
  value_ = shown ? 1 : 0;
  setTargetValue(NSNumber::numberWithBool(shown));
  value_ = QVSettingsValues::intValue(targetValue());
  // If the target refuses to turn on, the value read back is 0 and the switch slides off again.
  valueSwitch_->setOnAnimated(value_ != 0, true);
  // Reloading waits until the target has taken the change, so that whatever the table asks for
  // meanwhile sees the new state.
  if (reloadOnChange_ && table) table->reloadData();
  valueDidChangeInTableView(table);
}

std::vector<Ref<UIView>> QVSwitchSettingsCell::subviewArrayForLayout() { return {valueSwitch_, nameLabel_}; }
