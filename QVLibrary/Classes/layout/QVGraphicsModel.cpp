/*
 * Loads settings grouped by class name and answers typed lookups in them. Device suffixes are
 * resolved once, during initialisation, by rewriting the keys of a deep mutable copy, so that
 * lookups afterwards need only the plain key. The typed readers all go through objectForClassKey,
 * which reports a missing value, and then convert or reject what it returns.
 */
#include "QVLibrary/Classes/layout/QVGraphicsModel.h"

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

NS_REGISTER_CLASS(QVGraphicsModel);

Ref<QVGraphicsModel> QVGraphicsModel::initWithFilenameWithoutExtension(const std::string& name) {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType(name, "plist");
  // A missing resource is passed on as nil, which the next initialiser turns into an empty table,
  // so later lookups still work and report their values as missing.
  return initWithGraphicsDictionary(path.empty() ? nullptr : NSDictionary::dictionaryWithContentsOfFile(path));
}

Ref<QVGraphicsModel> QVGraphicsModel::initWithGraphicsDictionary(const Ref<NSDictionary>& dictionary) {
  super::init();
  // The copy must be deep because the suffix removal below changes keys at any depth, and the
  // caller's dictionary has to stay as it was.
  graphicsDictionary_ =
      dictionary ? NSDictionary_QVAdditions::copyQVDeepMutable(dictionary) : NSMutableDictionary::dictionary();
  using NSMutableDictionary_QVAdditions::qvRemoveExtensionFromKeys;
  // The short suffix first, so that the full one ("-phone320") wins over it.
  if (const auto suffix = UIDevice_QVAdditions::qvDeviceNameSuffix())
    qvRemoveExtensionFromKeys(graphicsDictionary_, "-" + *suffix);
  // Given "size", "size-phone" and "size-phone320" on a 320-point phone, the first pass puts the
  // second value under "size" and this pass replaces it with the third.
  if (const auto full = UIDevice_QVAdditions::qvDeviceNameFullSuffix())
    qvRemoveExtensionFromKeys(graphicsDictionary_, "-" + *full);
  return self<QVGraphicsModel>();
}

Ref<NSObject> QVGraphicsModel::objectForClassKey(const std::string& className, const std::string& key) const {
  const auto settings = graphicsDictionary_->objectForKey(className);
  const auto classSettings = cast<NSDictionary>(settings);
  auto value = classSettings ? classSettings->objectForKey(key) : nullptr;
  // The check reports and lets execution go on, so callers still have to handle nil.
  checkCondition(value);
  return value;
}

Ref<NSDictionary> QVGraphicsModel::dictionaryForClassKey(const std::string& className, const std::string& key) const {
  // A value of another kind gives nil without a report, since the check has already passed for a
  // value that exists.
  return cast<NSDictionary>(objectForClassKey(className, key));
}

Ref<NSArray> QVGraphicsModel::arrayForClassKey(const std::string& className, const std::string& key) const {
  return cast<NSArray>(objectForClassKey(className, key));
}

Ref<NSString> QVGraphicsModel::stringForClassKey(const std::string& className, const std::string& key) const {
  return cast<NSString>(objectForClassKey(className, key));
}

Ref<NSMutableDictionary> QVGraphicsModel::attributeDictionaryForClassKey(const std::string& className,
                                                                         const std::string& key) const {
  const auto dictionary = dictionaryForClassKey(className, key);
  return dictionary ? NSDictionary_QVAttributeAdditions::qvAttributeDictionaryValue(dictionary) : nullptr;
}

float QVGraphicsModel::floatForClassKey(const std::string& className, const std::string& key) const {
  const auto value = objectForClassKey(className, key);
  // A number is read directly; anything else is parsed from its description, so the text "12.5"
  // gives 12.5 and a text that starts with no number gives 0.
  if (const auto number = cast<NSNumber>(value)) return number->floatValue();
  return value ? NSString(value->description()).floatValue() : 0.0f;
}

NSInteger QVGraphicsModel::integerForClassKey(const std::string& className, const std::string& key) const {
  const auto value = objectForClassKey(className, key);
  if (const auto number = cast<NSNumber>(value)) return number->integerValue();
  // Parsing stops at the decimal point, so the text "12.7" gives 12.
  return value ? NSString(value->description()).integerValue() : 0;
}

UIEdgeInsets QVGraphicsModel::insetsForClassKey(const std::string& className, const std::string& key) const {
  const auto text = cast<NSString>(objectForClassKey(className, key));
  return text ? NSString_QVAdditions::qvUIEdgeInsetsValue(text->string()) : UIEdgeInsetsZero;
}
