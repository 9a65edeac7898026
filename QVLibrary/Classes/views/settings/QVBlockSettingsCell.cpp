/*
 * Lets a pair of callbacks stand in for a stored setting: one supplies the text shown, the other
 * receives what was typed. The cell is its field's delegate, so the editing events drive the
 * exchange. The cell keeps no value of its own, and after Return the field shows whatever the
 * update block reports, which may differ from the typed text.
 */
#include "QVLibrary/Classes/views/settings/QVBlockSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

NS_REGISTER_CLASS(QVBlockSettingsCell);
NS_REGISTER_CLASS(QVStringVoidBlockTextSettingsCell);

Ref<QVBlockSettingsCell> QVBlockSettingsCell::initWithNameUpdateBlock(const std::string& name,
                                                                      UpdateBlock updateBlock) {
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "")) return nullptr;
  // Stored before the field is first filled below, which calls it.
  updateBlock_ = std::move(updateBlock);
  valueTextField_ = alloc<UITextField>()->init();
  valueTextField_->setTextAlignment(NSTextAlignmentRight);
  valueTextField_->setBorderStyle(UITextBorderStyleRoundedRect);
  valueTextField_->setDelegate(self<QVBlockSettingsCell>());
  fillFromUpdateBlock();
  addSubview(valueTextField_);
  nameLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  nameLabel_->setText(name);
  nameLabel_->setBackgroundColor(UIColor::clearColor());
  addSubview(nameLabel_);
  return self<QVBlockSettingsCell>();
}

void QVBlockSettingsCell::fillFromUpdateBlock() { valueTextField_->setText(updateBlock_ ? updateBlock_() : ""); }

void QVBlockSettingsCell::textFieldDidBeginEditing(const Ref<UITextField>& textField) {
  // Because the field starts empty, ending the edit without typing hands the block an empty text.
  if (textField) textField->setText("");
}

void QVBlockSettingsCell::textFieldDidEndEditing(const Ref<UITextField>& textField) {
  if (!textField || !valueChangedBlock_) return;
  // Called through a copy, since the block may set another one on this cell and so destroy the
  // stored function while it runs.
  auto block = valueChangedBlock_;
  block(textField->text());
}

bool QVBlockSettingsCell::textFieldShouldReturn(const Ref<UITextField>& textField) {
  auto keep = self<QVBlockSettingsCell>();
  // The cell is held and its table looked up first, because the block run by the next step may
  // take the row out of the table.
  auto table = UITableViewCell_QVAdditions::qvTableView(keep);
  // Giving up focus ends the editing and so delivers the typed text; refilling the field before
  // this would deliver the old value instead.
  if (textField) textField->resignFirstResponder();
  fillFromUpdateBlock();
  valueDidChangeInTableView(table);
  return false;
}

std::vector<Ref<UIView>> QVBlockSettingsCell::subviewArrayForLayout() { return {valueTextField_, nameLabel_}; }
