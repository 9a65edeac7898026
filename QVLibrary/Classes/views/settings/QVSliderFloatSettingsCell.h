#pragma once
// A row with a name and a slider bound to a float key: each change of the slider writes its value,
// reads it back, moves the slider to what the target kept, and reports the change. The slider is
// 100 points wide and 7 high at the right (x = W − m − 96, m 50 when W > 650, else 10), centred in
// the row; the name fills the room to its left.

#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class UISlider;

class QVSliderFloatSettingsCell : public QVSettingsCellWithTarget {
  NS_CLASS(QVSliderFloatSettingsCell, QVSettingsCellWithTarget)
 public:
  Ref<QVSliderFloatSettingsCell> initWithNameTargetKey(const std::string& name, const Ref<NSObject>& target,
                                                       const std::string& key);

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UISlider> valueSlider() const { return valueSlider_; }
  float value() const { return value_; }

  void valueChanged(const Ref<UISlider>& sender);
  void layoutSubviews() override;

 private:
  Ref<UILabel> nameLabel_;
  Ref<UISlider> valueSlider_;
  float value_ = 0;
};
