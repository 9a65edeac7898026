#pragma once
// A row with a name and, at its right, the item of a list that the target's value chooses; a tap
// opens a list picker (QVListPickViewController) that writes the pick. The stored value is the item's
// index plus an offset (addMeToReturnValue).
//
// A stored value outside the list shows the out-of-range text when one is given (an empty one shows
// nothing); otherwise the first item for a value below the list and the last item for one past it.
// Nothing is written back for it. An item is a string, or a dictionary whose "shortContent" (else
// "content") names it; the first " (default)" in its text is not shown.

#include <optional>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class QVListPickSettingsCell : public QVSettingsCellWithTarget, public QVSettingsCellSelectionHandling {
  NS_CLASS(QVListPickSettingsCell, QVSettingsCellWithTarget)
 public:
  Ref<QVListPickSettingsCell> initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(
      const std::string& name, const Ref<NSObject>& target, const std::string& key, const Ref<NSArray>& list,
      int addMeToReturnValue, const std::optional<std::string>& valueLabelTextIfOutOfRange);
  Ref<QVListPickSettingsCell> initWithNameTargetKeyListAddMeToReturnValue(const std::string& name,
                                                                          const Ref<NSObject>& target,
                                                                          const std::string& key,
                                                                          const Ref<NSArray>& list,
                                                                          int addMeToReturnValue) {
    return initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(name, target, key, list,
                                                                                 addMeToReturnValue, std::nullopt);
  }
  Ref<QVListPickSettingsCell> initWithNameTargetKeyList(const std::string& name, const Ref<NSObject>& target,
                                                        const std::string& key, const Ref<NSArray>& list) {
    return initWithNameTargetKeyListAddMeToReturnValue(name, target, key, list, 0);
  }
  // The items "min" … "max" (none when max < min), the value being the number itself.
  Ref<QVListPickSettingsCell> initWithNameTargetKeyMinMaxValueLabelTextIfOutOfRange(
      const std::string& name, const Ref<NSObject>& target, const std::string& key, int min, int max,
      const std::optional<std::string>& valueLabelTextIfOutOfRange);
  Ref<QVListPickSettingsCell> initWithNameTargetKeyMinMax(const std::string& name, const Ref<NSObject>& target,
                                                          const std::string& key, int min, int max) {
    return initWithNameTargetKeyMinMaxValueLabelTextIfOutOfRange(name, target, key, min, max, std::nullopt);
  }

  // The text a list shows for an item on this row: "shortContent" before "content", without its
  // first " (default)".
  static std::string rowTextOfItem(const Ref<NSObject>& item);

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UILabel> valueLabel() const { return valueLabel_; }
  Ref<NSArray> list() const { return list_; }
  int addMeToReturnValue() const { return addMeToReturnValue_; }
  // Stored for callers; the layout does not read it.
  CGFloat nameLabelWidthOverride() const { return nameLabelWidthOverride_; }
  void setNameLabelWidthOverride(CGFloat width) { nameLabelWidthOverride_ = width; }

  // Pushes the picker over the list, titled by the name, carrying the change block.
  void cellSelectedWithController(const Ref<UIViewController>& controller) override;
  // (value label, name label), in the room left of the accessory.
  std::vector<Ref<UIView>> subviewArrayForLayout() override;

 protected:
  // The picker the tap pushes.
  virtual Ref<UIViewController> newPickerViewController();
  // The labels sit in the content view: the narrow right margin is measured from the accessory.
  Ref<UIView> layoutContainer() override;

 private:
  Ref<UILabel> nameLabel_;
  Ref<UILabel> valueLabel_;
  Ref<NSArray> list_;
  int addMeToReturnValue_ = 0;
  CGFloat nameLabelWidthOverride_ = 0;
};

// The same row opening a picker whose first row opens a further screen (the class named by
// subviewControllerClassName, "UIViewController" unless set) titled subtableTitle.
class QVListPickSettingsCellWithSubtable : public QVListPickSettingsCell {
  NS_CLASS(QVListPickSettingsCellWithSubtable, QVListPickSettingsCell)
 public:
  const std::string& subtableTitle() const { return subtableTitle_; }
  void setSubtableTitle(const std::string& title) { subtableTitle_ = title; }
  const std::string& subviewControllerClassName() const { return subviewControllerClassName_; }
  void setSubviewControllerClassName(const std::string& name) { subviewControllerClassName_ = name; }

 protected:
  Ref<UIViewController> newPickerViewController() override;

 private:
  std::string subtableTitle_;
  std::string subviewControllerClassName_ = "UIViewController";
};
