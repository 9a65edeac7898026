#pragma once
// A row with a name and a switch bound to a BOOL key. A toggle writes the new state, reads it back
// and shows what the target kept, reloads the table when asked to (for rows that the switch shows or
// hides), and reports the change.

#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class UISwitch;

class QVSwitchSettingsCell : public QVSettingsCellWithTarget {
  NS_CLASS(QVSwitchSettingsCell, QVSettingsCellWithTarget)
 public:
  Ref<QVSwitchSettingsCell> initWithNameTargetKeyReloadOnChange(const std::string& name, const Ref<NSObject>& target,
                                                                const std::string& key, bool reloadOnChange);
  Ref<QVSwitchSettingsCell> initWithNameTargetKey(const std::string& name, const Ref<NSObject>& target,
                                                  const std::string& key) {
    return initWithNameTargetKeyReloadOnChange(name, target, key, false);
  }

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UISwitch> valueSwitch() const { return valueSwitch_; }
  // The last value read: the integer part of the target's value.
  int value() const { return value_; }
  bool reloadOnChange() const { return reloadOnChange_; }

  // The switch changed; a state the cell already shows does nothing.
  void valueChanged(const Ref<UISwitch>& sender);
  // (switch, name label).
  std::vector<Ref<UIView>> subviewArrayForLayout() override;

 private:
  Ref<UILabel> nameLabel_;
  Ref<UISwitch> valueSwitch_;
  int value_ = 0;
  bool reloadOnChange_ = false;
};
