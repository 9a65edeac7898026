#pragma once
// A row with a name and a segmented control whose selected index is the target's value. A new
// segment writes its index, reads the value back and selects that, and reports the change. A value
// outside the segments selects none (and nothing is written for it).
//
// Its own layout (W and H the cell's size, m 50 when W > 650, else 10): on one line the control at
// the right, x = W − m − width, y 7, H − 14 high, beside the name; on two lines (a row taller than
// 60) the name on top and the control under it at x = m, y 51, H − 58 high. On a tablet with a
// detail accessory the one-line control moves 20 points left.

#include <string>
#include <vector>

#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class UISegmentedControl;

class QVSegmentedControlSettingsCell : public QVSettingsCellWithTarget {
  NS_CLASS(QVSegmentedControlSettingsCell, QVSettingsCellWithTarget)
 public:
  static constexpr CGFloat kDefaultControlWidth = 150;

  Ref<QVSegmentedControlSettingsCell> initWithNameTargetKeyItemsSegmentedControlWidth(
      const std::string& name, const Ref<NSObject>& target, const std::string& key,
      const std::vector<std::string>& items, CGFloat controlWidth);
  Ref<QVSegmentedControlSettingsCell> initWithNameTargetKeyItems(const std::string& name, const Ref<NSObject>& target,
                                                                 const std::string& key,
                                                                 const std::vector<std::string>& items) {
    return initWithNameTargetKeyItemsSegmentedControlWidth(name, target, key, items, kDefaultControlWidth);
  }

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UISegmentedControl> valueSegmentedControl() const { return valueSegmentedControl_; }
  // The last value read: the integer part of the target's value.
  int value() const { return value_; }

  void valueChanged(const Ref<UISegmentedControl>& sender);
  void layoutSubviews() override;

 private:
  Ref<UILabel> nameLabel_;
  Ref<UISegmentedControl> valueSegmentedControl_;
  CGFloat controlWidth_ = kDefaultControlWidth;
  int value_ = 0;
};
