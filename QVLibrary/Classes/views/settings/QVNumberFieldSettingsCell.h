#pragma once
// What the integer and the double settings cells share: a name and a text field for a number,
// rounded, with the numbers-and-punctuation keyboard and a Done key, none of the platform's input
// aids, and the cell as the field's delegate.
//
// An edit is taken exactly once, when the field gives up first responder: by the Done key (Return),
// when another field takes over, or when the field leaves the window (its screen goes, its row is
// scrolled away or reloaded). Return marks the edit as ended by Return before it resigns, for the
// subclass that reports only then.

#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

class QVNumberFieldSettingsCell : public QVSettingsCellWithTarget, public UITextFieldDelegate {
  NS_CLASS(QVNumberFieldSettingsCell, QVSettingsCellWithTarget)
 public:
  Ref<UILabel> nameLabel() const { return nameLabel_; }
  Ref<UITextField> valueTextField() const { return valueTextField_; }

  // Return: the field resigns, which takes the edit; the newline is refused.
  bool textFieldShouldReturn(const Ref<UITextField>& textField) override;
  void textFieldDidBeginEditing(const Ref<UITextField>& textField) override;
  // (field, name label).
  std::vector<Ref<UIView>> subviewArrayForLayout() override;

 protected:
  // Adds the name label and the field showing the text.
  Ref<QVNumberFieldSettingsCell> initWithNameTargetKeyText(const std::string& name, const Ref<NSObject>& target,
                                                           const std::string& key, const std::string& text);
  // The edit, taken when editing ends, with the table the cell is in at that moment.
  virtual void takeEdit(const Ref<UITableView>& tableView, bool endedByReturn) = 0;
  // The field's text when the edit began.
  const std::string& textWhenEditingBegan() const { return textWhenEditingBegan_; }

 private:
  void editingDidEnd();

  Ref<UILabel> nameLabel_;
  Ref<UITextField> valueTextField_;
  std::string textWhenEditingBegan_;
  bool endingByReturn_ = false;
};
