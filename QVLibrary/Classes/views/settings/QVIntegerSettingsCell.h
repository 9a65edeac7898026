#pragma once
// A row with a name and a field for a whole number between a minimum and a maximum. When editing
// ends the text is read as a whole number ("12.7" reads 12, "abc" 0, saturating at the 32-bit
// limits), clamped to the minimum and then to the maximum, written, read back, shown, and reported,
// every time.

#include <cstdint>
#include <limits>

#include "QVLibrary/Classes/views/settings/QVNumberFieldSettingsCell.h"

class QVIntegerSettingsCell : public QVNumberFieldSettingsCell {
  NS_CLASS(QVIntegerSettingsCell, QVNumberFieldSettingsCell)
 public:
  Ref<QVIntegerSettingsCell> initWithNameTargetKeyMinMax(const std::string& name, const Ref<NSObject>& target,
                                                         const std::string& key, int32_t min, int32_t max);
  // From 0 to the largest 32-bit integer.
  Ref<QVIntegerSettingsCell> initWithNameTargetKey(const std::string& name, const Ref<NSObject>& target,
                                                   const std::string& key) {
    return initWithNameTargetKeyMinMax(name, target, key, 0, std::numeric_limits<int32_t>::max());
  }

  // The last value read back.
  int32_t value() const { return value_; }
  int32_t min() const { return min_; }
  int32_t max() const { return max_; }

 protected:
  void takeEdit(const Ref<UITableView>& tableView, bool endedByReturn) override;

 private:
  int32_t value_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 0;
};
