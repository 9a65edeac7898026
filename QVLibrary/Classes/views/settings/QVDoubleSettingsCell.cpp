/*
 * Shows a number held by a target object under a key and writes edits back to it. After an edit
 * the value is read again from the target, so the field shows what was really stored.
 */
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVDoubleSettingsCell);

Ref<QVDoubleSettingsCell> QVDoubleSettingsCell::initWithNameTargetKey(const std::string& name,
                                                                      const Ref<NSObject>& target,
                                                                      const std::string& key) {
  // Read before the base class is set up, because that call needs the finished text.
  value_ = QVSettingsValues::doubleValue(valueForKey(target, key));
  if (!super::initWithNameTargetKeyText(name, target, key, NSStringWithFormat("%g", value_))) return nullptr;
  return self<QVDoubleSettingsCell>();
}

void QVDoubleSettingsCell::takeEdit(const Ref<UITableView>& tableView, bool endedByReturn) {
  auto keep = self<QVDoubleSettingsCell>();
  const std::string text = valueTextField()->text();
  // An unchanged text is not written back. "%g" shows six significant digits, so 3.14159265
  // appears as 3.14159 and storing that would lose precision.
  if (text != textWhenEditingBegan()) {
    const double typed = NSNumberText::readDouble(text);
    // Infinity and NaN are dropped, and the field returns to the stored value below.
    if (std::isfinite(typed)) setTargetValue(NSNumber::numberWithDouble(typed));
  }
  value_ = QVSettingsValues::doubleValue(targetValue());
  valueTextField()->setText(NSStringWithFormat("%g", value_));
  if (endedByReturn) valueDidChangeInTableView(tableView);
}
