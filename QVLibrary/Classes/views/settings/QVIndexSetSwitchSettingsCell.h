#pragma once
// A row with a name and a switch that says whether an index is in the mutable index set held by the
// target's key: switching on adds the index to that set in place, switching off removes it. Lists of
// such rows let the user choose several items (QVListMultiPickViewController). A key that does not
// hold a mutable index set is a fault: the row shows off and ignores its switch.
//
// canEmptyIndexSet is kept for callers; switching off always removes the index, so the last index
// can go either way.

#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class NSMutableIndexSet;
class UISwitch;

class QVIndexSetSwitchSettingsCell : public QVSettingsCellWithTarget {
  NS_CLASS(QVIndexSetSwitchSettingsCell, QVSettingsCellWithTarget)
 public:
  // The name's font size.
  static CGFloat nameLabelFontSize();

  Ref<QVIndexSetSwitchSettingsCell> initWithNameTargetKeyReloadOnChangeIndexCanEmptyIndexSet(
      const std::string& name, const Ref<NSObject>& target, const std::string& key, bool reloadOnChange,
      NSUInteger index, bool canEmptyIndexSet);
  Ref<QVIndexSetSwitchSettingsCell> initWithNameTargetKeyIndexCanEmptyIndexSet(const std::string& name,
                                                                               const Ref<NSObject>& target,
                                                                               const std::string& key, NSUInteger index,
                                                                               bool canEmptyIndexSet) {
    return initWithNameTargetKeyReloadOnChangeIndexCanEmptyIndexSet(name, target, key, false, index, canEmptyIndexSet);
  }

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UISwitch> valueSwitch() const { return valueSwitch_; }
  NSUInteger index() const { return index_; }
  bool canEmptyIndexSet() const { return canEmptyIndexSet_; }
  // Whether the set held the index when last read.
  bool value() const { return value_; }

  void valueChanged(const Ref<UISwitch>& sender);
  // (switch, name label).
  std::vector<Ref<UIView>> subviewArrayForLayout() override;
  void layoutSubviews() override;

 private:
  // The target's set; nil, after the soft assertion, when the key holds something else.
  Ref<NSMutableIndexSet> indexSet() const;

  Ref<UILabel> nameLabel_;
  Ref<UISwitch> valueSwitch_;
  NSUInteger index_ = 0;
  bool canEmptyIndexSet_ = false;
  bool reloadOnChange_ = false;
  bool value_ = false;
};
