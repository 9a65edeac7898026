/*
 * Sets up a name and a number field and turns the end of editing into one call of the subclass's
 * takeEdit. Both the Done key and a loss of focus arrive at editingDidEnd through the field's
 * control event, and a flag tells the two apart. Parsing, limits and writing are left to the
 * subclass.
 */
#include "QVLibrary/Classes/views/settings/QVNumberFieldSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(QVNumberFieldSettingsCell);

Ref<QVNumberFieldSettingsCell> QVNumberFieldSettingsCell::initWithNameTargetKeyText(const std::string& name,
                                                                                    const Ref<NSObject>& target,
                                                                                    const std::string& key,
                                                                                    const std::string& text) {
  if (!super::initWithTargetKey(target, key)) return nullptr;
  valueTextField_ = alloc<UITextField>()->init();
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(valueTextField_);
  valueTextField_->setBorderStyle(UITextBorderStyleRoundedRect);
  valueTextField_->setKeyboardType(UIKeyboardTypeNumbersAndPunctuation);
  valueTextField_->setReturnKeyType(UIReturnKeyDone);
  valueTextField_->setDelegate(self<QVNumberFieldSettingsCell>());
  valueTextField_->setText(text);
  // The cell owns the field and the field stores this handler, so a strong reference here would
  // form a cycle and keep both alive.
  Weak<QVNumberFieldSettingsCell> weak = self<QVNumberFieldSettingsCell>();
  valueTextField_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>&, UIEvent*) {
        if (auto cell = weak.lock()) cell->editingDidEnd();
      },
      UIControlEventEditingDidEnd);
  addSubview(valueTextField_);
  nameLabel_ = newNameLabel(name);
  addSubview(nameLabel_);
  return self<QVNumberFieldSettingsCell>();
}

void QVNumberFieldSettingsCell::textFieldDidBeginEditing(const Ref<UITextField>& textField) {
  textWhenEditingBegan_ = textField ? textField->text() : std::string();
  endingByReturn_ = false;
}

bool QVNumberFieldSettingsCell::textFieldShouldReturn(const Ref<UITextField>& textField) {
  // Ending the edit runs subclass code that may drop the cell from its table; this reference keeps
  // it alive until the flag is reset.
  auto keep = self<QVNumberFieldSettingsCell>();
  if (textField && textField->isFirstResponder()) {
    // Resigning runs editingDidEnd before it returns, so the flag is set just around that call.
    // Left set, it would make a later loss of focus look like Return.
    endingByReturn_ = true;
    textField->resignFirstResponder();
    endingByReturn_ = false;
  }
  return false;
}

void QVNumberFieldSettingsCell::editingDidEnd() {
  auto keep = self<QVNumberFieldSettingsCell>();
  takeEdit(UITableViewCell_QVAdditions::qvTableView(keep), endingByReturn_);
}

std::vector<Ref<UIView>> QVNumberFieldSettingsCell::subviewArrayForLayout() { return {valueTextField_, nameLabel_}; }
