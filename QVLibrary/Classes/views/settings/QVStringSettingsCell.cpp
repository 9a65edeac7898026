/*
 * Lets the user edit one key of a target as text. The Done key only makes the field resign; the
 * write hangs on the field's end-of-editing event, so every way of leaving the field goes through
 * editingDidEnd(). The cell is both the field's delegate and the receiver of that event.
 */
#include "QVLibrary/Classes/views/settings/QVStringSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"

NS_REGISTER_CLASS(QVStringSettingsCell);

namespace {
// What the field shows for a value: its description, as "%@" writes it.
std::string shownText(const Ref<NSObject>& value) { return value ? value->description() : "(null)"; }
}  // namespace

Ref<QVStringSettingsCell> QVStringSettingsCell::initWithNameTargetKey(const std::string& name,
                                                                      const Ref<NSObject>& target,
                                                                      const std::string& key) {
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "")) return nullptr;
  // The reference is weak, so something else must keep the target alive for later edits to reach
  // it.
  targetObject_ = target;
  targetKey_ = key;
  nameLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  nameLabel_->setText(name);
  nameLabel_->setBackgroundColor(UIColor::clearColor());
  addSubview(nameLabel_);
  valueTextField_ = alloc<UITextField>()->init();
  valueTextField_->setText(shownText(valueForKey(target, key)));
  valueTextField_->setBorderStyle(UITextBorderStyleRoundedRect);
  valueTextField_->setAutocorrectionType(UITextAutocorrectionTypeNo);
  valueTextField_->setReturnKeyType(UIReturnKeyDone);
  valueTextField_->setDelegate(self<QVStringSettingsCell>());
  // The field belongs to the cell and holds the closure, so a strong capture would keep the cell
  // from being freed.
  Weak<QVStringSettingsCell> weak = self<QVStringSettingsCell>();
  valueTextField_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weak](const Ref<UIControl>&, UIEvent*) {
        if (auto cell = weak.lock()) cell->editingDidEnd();
      },
      UIControlEventEditingDidEnd);
  addSubview(valueTextField_);
  return self<QVStringSettingsCell>();
}

bool QVStringSettingsCell::textFieldShouldReturn(const Ref<UITextField>& textField) {
  // Resigning runs editingDidEnd(), and so the write to the target, before it returns; the cell is
  // held until that is over.
  auto keep = self<QVStringSettingsCell>();
  if (textField) textField->resignFirstResponder();
  return false;
}

void QVStringSettingsCell::editingDidEnd() {
  auto text = valueTextField_->text();
  // Locking the weak reference into a local keeps a live target alive through the write.
  auto target = targetObject();
  // The target is handed a string whatever the key held before: a number shown as "5" goes back as
  // the text "5".
  setValueForKey(target, NSString::stringWithString(text), targetKey_);
  valueTextField_->setText(text);
}

std::vector<Ref<UIView>> QVStringSettingsCell::subviewArrayForLayout() { return {nameLabel_, valueTextField_}; }
