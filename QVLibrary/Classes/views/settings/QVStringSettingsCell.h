#pragma once
// A row with a name and a field for a text: the text is written to the target unchanged when
// editing ends (by the Done key or otherwise) and shown again; nothing is read back and nothing is
// reported. The target is not owned. With the base sides the field lies at the left and the name
// at the right.

#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"

class UILabel;

class QVStringSettingsCell : public QVGenericSettingsCell, public UITextFieldDelegate {
  NS_CLASS(QVStringSettingsCell, QVGenericSettingsCell)
 public:
  Ref<QVStringSettingsCell> initWithNameTargetKey(const std::string& name, const Ref<NSObject>& target,
                                                  const std::string& key);

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UITextField> valueTextField() const { return valueTextField_; }
  Ref<NSObject> targetObject() const { return targetObject_.lock(); }
  const std::string& targetKey() const { return targetKey_; }

  // The field resigns, which takes the edit; the newline is refused.
  bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
  // (name label, field).
  std::vector<Ref<UIView>> subviewArrayForLayout() override;

 private:
  void editingDidEnd();

  Ref<UILabel> nameLabel_;
  Ref<UITextField> valueTextField_;
  Weak<NSObject> targetObject_;
  std::string targetKey_;
};
