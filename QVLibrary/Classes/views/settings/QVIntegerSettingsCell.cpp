/*
 * Keeps a 32-bit integer of the target editable through a text field and holds each edit within
 * two limits. The initialiser shows the stored number as it stands, without limiting it; takeEdit
 * then reads, limits, writes and reports.
 */
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVIntegerSettingsCell);

Ref<QVIntegerSettingsCell> QVIntegerSettingsCell::initWithNameTargetKeyMinMax(const std::string& name,
                                                                              const Ref<NSObject>& target,
                                                                              const std::string& key, int32_t min,
                                                                              int32_t max) {
  min_ = min;
  max_ = max;
  // The superclass needs the finished text, so the number is read straight from the arguments
  // before it has taken the target and key.
  value_ = QVSettingsValues::intValue(valueForKey(target, key));
  if (!super::initWithNameTargetKeyText(name, target, key, NSStringWithFormat("%d", value_))) return nullptr;
  return self<QVIntegerSettingsCell>();
}

// How the edit ended is ignored: leaving the field reports just as the Done key does.
void QVIntegerSettingsCell::takeEdit(const Ref<UITableView>& tableView, bool) {
  auto keep = self<QVIntegerSettingsCell>();
  const int32_t typed = NSNumberText::readInt(valueTextField()->text());
  // With limits 1 and 10, a typed 25 becomes 10 and -3 becomes 1. The upper limit is applied last,
  // so it wins if min_ is the larger.
  const int32_t written = std::min(std::max(typed, min_), max_);
  setTargetValue(NSNumber::numberWithInt(written));
  value_ = QVSettingsValues::intValue(targetValue());
  valueTextField()->setText(NSStringWithFormat("%d", written));
  valueDidChangeInTableView(tableView);
}
