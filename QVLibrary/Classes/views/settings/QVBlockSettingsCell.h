#pragma once
// A row with a name and a field that blocks fill and read: the update block gives the text to show,
// the value-changed block takes the text typed. Editing empties the field first; when editing ends
// the value-changed block gets the text. The Done key (Return) then fills the field again from the
// update block and reports the change. A missing update block shows an empty field; a missing
// value-changed block is skipped.

#include <functional>
#include <string>

#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"

class UILabel;

class QVBlockSettingsCell : public QVGenericSettingsCell, public UITextFieldDelegate {
  NS_CLASS(QVBlockSettingsCell, QVGenericSettingsCell)
 public:
  using UpdateBlock = std::function<std::string()>;
  using ValueChangedBlock = std::function<void(const std::string&)>;

  Ref<QVBlockSettingsCell> initWithNameUpdateBlock(const std::string& name, UpdateBlock updateBlock);

  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UITextField> valueTextField() const { return valueTextField_; }
  const ValueChangedBlock& valueChangedBlock() const { return valueChangedBlock_; }
  void setValueChangedBlock(ValueChangedBlock block) { valueChangedBlock_ = std::move(block); }

  void textFieldDidBeginEditing(const Ref<UITextField>& textField) override;
  void textFieldDidEndEditing(const Ref<UITextField>& textField) override;
  bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
  // (field, name label).
  std::vector<Ref<UIView>> subviewArrayForLayout() override;

 private:
  void fillFromUpdateBlock();

  Ref<UILabel> nameLabel_;
  Ref<UITextField> valueTextField_;
  UpdateBlock updateBlock_;
  ValueChangedBlock valueChangedBlock_;
};

// The same row under the name that callers with a block taking a text use.
class QVStringVoidBlockTextSettingsCell : public QVBlockSettingsCell {
  NS_CLASS(QVStringVoidBlockTextSettingsCell, QVBlockSettingsCell)
 public:
};
