#pragma once
// A row with a name and a field for a number, shown with "%g". When editing ends the text is read
// as a number, written, read back and shown; the change is reported only when the Done key ended
// the edit. Two edits write nothing and show the target's value again: one that ends with the very
// text shown when it began (so that "%g"'s six digits never replace the value they round), and one
// whose text reads as no finite number ("1e999").

#include "QVLibrary/Classes/views/settings/QVNumberFieldSettingsCell.h"

class QVDoubleSettingsCell : public QVNumberFieldSettingsCell {
  NS_CLASS(QVDoubleSettingsCell, QVNumberFieldSettingsCell)
 public:
  Ref<QVDoubleSettingsCell> initWithNameTargetKey(const std::string& name, const Ref<NSObject>& target,
                                                  const std::string& key);

  // The last value read back.
  double value() const { return value_; }

 protected:
  void takeEdit(const Ref<UITableView>& tableView, bool endedByReturn) override;

 private:
  double value_ = 0;
};
