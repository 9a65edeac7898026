#pragma once
// A row of buttons, placed once when the row is made, across a new cell's 320 points: by a linear
// partition when it has an interval for every button (each button 40 points high, 5 from the top),
// else in equal columns with 15 points at each side of every button.

#include <vector>

#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"

class QVLinearPartition;
class UIButton;

class QVButtonSettingsCell : public QVGenericSettingsCell {
  NS_CLASS(QVButtonSettingsCell, QVGenericSettingsCell)
 public:
  static constexpr CGFloat kSideMargin = 15;
  static constexpr CGFloat kVerticalMargin = 5;

  Ref<QVButtonSettingsCell> initWithButtonArrayPartition(const std::vector<Ref<UIButton>>& buttons,
                                                         const Ref<QVLinearPartition>& partition);
  Ref<QVButtonSettingsCell> initWithButtonArray(const std::vector<Ref<UIButton>>& buttons) {
    return initWithButtonArrayPartition(buttons, nullptr);
  }

  const std::vector<Ref<UIButton>>& buttons() const { return buttons_; }

 private:
  std::vector<Ref<UIButton>> buttons_;
};
