/*
 * Ties a settings row to one key of a target object, leaving the control itself to subclasses.
 * They build their view from targetValue(), send edits through setTargetValue() and read back, so
 * the target stays the only store. Help text takes a separate path: the setters store it and set
 * the accessory, and a tap on the accessory resolves it and pushes a page.
 */
#include "QVLibrary/Classes/views/settings/QVSettingsCellWithTarget.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"

NS_REGISTER_CLASS(QVSettingsCellWithTarget);

Ref<QVSettingsCellWithTarget> QVSettingsCellWithTarget::initWithTargetKey(const Ref<NSObject>& target,
                                                                          const std::string& key) {
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "")) return nullptr;
  targetObject_ = target;
  targetKey_ = key;
  return self<QVSettingsCellWithTarget>();
}

std::optional<std::string> QVSettingsCellWithTarget::disclosureText() const {
  // A stored text wins even when it is empty: after setDisclosureText("") the file name is no
  // longer consulted.
  if (disclosureText_) return disclosureText_;
  if (!disclosureTextFilename_.empty())
    return NSString_QVAdditions::qvStringWithContentsOfFileNamed(disclosureTextFilename_);
  return std::nullopt;
}

void QVSettingsCellWithTarget::setDisclosureText(const std::string& text) {
  // An unset text differs from every string, so a first call with "" gets past this check and
  // clears the accessory.
  if (disclosureText_ == text) return;
  disclosureText_ = text;
  setAccessoryType(text.empty() ? UITableViewCellAccessoryNone
                                : UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure());
}

void QVSettingsCellWithTarget::setDisclosureTextFilename(const std::string& name) {
  if (disclosureTextFilename_ == name) return;
  disclosureTextFilename_ = name;
  if (!name.empty()) setAccessoryType(UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure());
}

void QVSettingsCellWithTarget::accessoryTappedWithController(const Ref<UIViewController>& controller) {
  auto text = disclosureText();
  auto navigation = controller ? controller->navigationController() : nullptr;
  // The text is resolved again at each tap. A missing or empty text, or a controller outside a
  // navigation controller, makes the tap do nothing.
  if (!text || text->empty() || !navigation) return;
  auto page = alloc<QVTextTableViewController>()->init();
  page->setText(*text);
  navigation->pushViewControllerAnimated(page, true);
}

Ref<NSObject> QVSettingsCellWithTarget::targetValue() const { return valueForKey(targetObject_, targetKey_); }

void QVSettingsCellWithTarget::setTargetValue(const Ref<NSObject>& value) {
  setValueForKey(targetObject_, value, targetKey_);
}

Ref<UILabel> QVSettingsCellWithTarget::newNameLabel(const std::string& name) {
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setText(name);
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumFontSize(kMinimumNameFontSize);
  label->setBackgroundColor(UIColor::clearColor());
  return label;
}
