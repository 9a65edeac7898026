#pragma once
// A settings cell bound to a target object and a key: it reads the target's value for the key by
// key-value coding when it is made, writes a new value as soon as the user changes its control,
// reads the value back at once and shows what the target kept (the target may clamp or refuse), and
// then reports the change. Nothing is kept anywhere but in the target.
//
// A cell may carry a help text, given as text or as the name of a "txt" resource; it then shows the
// detail accessory, whose tap opens the text on a page of its own.

#include <optional>
#include <string>

#include "QVLibrary/Classes/views/settings/QVGenericSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class UILabel;

class QVSettingsCellWithTarget : public QVGenericSettingsCell, public QVSettingsCellAccessoryHandling {
  NS_CLASS(QVSettingsCellWithTarget, QVGenericSettingsCell)
 public:
  // The name label's font shrinks to fit its width down to this size.
  static constexpr CGFloat kMinimumNameFontSize = 10;

  // The default style and no reuse identifier.
  Ref<QVSettingsCellWithTarget> initWithTargetKey(const Ref<NSObject>& target, const std::string& key);

  Ref<NSObject> targetObject() const { return targetObject_; }
  const std::string& targetKey() const { return targetKey_; }

  // The stored text; without one, the text of the "txt" resource named by the file name; else none.
  std::optional<std::string> disclosureText() const;
  // A different text is stored; the accessory becomes the detail accessory for a text with
  // characters and none for an empty text.
  void setDisclosureText(const std::string& text);
  const std::string& disclosureTextFilename() const { return disclosureTextFilename_; }
  // A different name is stored; one with characters sets the detail accessory (an empty one leaves
  // the accessory as it is).
  void setDisclosureTextFilename(const std::string& name);
  // Pushes a page of the help text, when it has characters.
  void accessoryTappedWithController(const Ref<UIViewController>& controller) override;

 protected:
  // The target's value for the key; nil without a target.
  Ref<NSObject> targetValue() const;
  void setTargetValue(const Ref<NSObject>& value);
  // A label of the row's name, in the platform's 17 points, shrinking to fit.
  static Ref<UILabel> newNameLabel(const std::string& name);

 private:
  Ref<NSObject> targetObject_;
  std::string targetKey_;
  std::optional<std::string> disclosureText_;
  std::string disclosureTextFilename_;
};
