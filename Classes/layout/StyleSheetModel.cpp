/*
 * Turns a property list of sheet dictionaries into sheet objects stored by name. Inheritance is
 * settled while the table is built, so a later lookup is a plain fetch. Callers asking for the
 * same name get the same object, so a change made to it shows for all of them.
 */
#include "Classes/layout/StyleSheetModel.h"

#include "Classes/layout/NSDictionary_DictionaryValueForKeyWithInheritanceAdditions.h"
#include "Platform/Foundation/NSBundle.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(StyleSheetModel);

Ref<StyleSheetModel> StyleSheetModel::sharedInstance() { return sharedInstanceOf<StyleSheetModel>(); }

Ref<QVNamedObject> StyleSheetModel::init() {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType("CalculatorStyleSheets", "plist");
  return initWithSheetDictionary(path.empty() ? nullptr : NSDictionary::dictionaryWithContentsOfFile(path));
}

Ref<StyleSheetModel> StyleSheetModel::initWithSheetDictionary(const Ref<NSDictionary>& sheets) {
  super::init();
  // Set before the nil check, so that lookups without a list search an empty table.
  stylesheetDictionary_ = NSMutableDictionary::dictionary();
  if (!sheets) return self<StyleSheetModel>();
  for (const auto& [key, value] : *sheets) {
    const std::string name = key->description();
    // Parents are looked up in the source list, not in the table being filled, so the order of the
    // entries does not matter.
    const auto resolved = cast<NSDictionary>(
        NSDictionary_DictionaryValueForKeyWithInheritanceAdditions::qvValueForKeyWithInheritance(sheets, name));
    if (!checkCondition(resolved != nullptr)) continue;
    if (auto sheet = alloc<CalculatorStyleSheet>()->initWithDictionary(resolved))
      stylesheetDictionary_->setObjectForKey(sheet, name);
  }
  return self<StyleSheetModel>();
}

Ref<CalculatorStyleSheet> StyleSheetModel::stylesheetForKey(const std::string& name) const {
  auto sheet = stylesheetDictionary_ ? stylesheetDictionary_->objectForKey<CalculatorStyleSheet>(name) : nullptr;
  checkCondition(sheet);
  return sheet;
}
