#pragma once
// The shared table of named calculator style sheets, read once from the resource
// "CalculatorStyleSheets", where a sheet may inherit from another. Sheets handed out are the
// table's own; code that asks for a sheet must accept nil.

#include <string>

#include "Classes/layout/CalculatorStyleSheet.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class StyleSheetModel : public QVNamedObject {
  NS_CLASS(StyleSheetModel, QVNamedObject)
 public:
  static Ref<StyleSheetModel> sharedInstance();

  // Reads the table from the main bundle; a missing or unreadable list gives an empty table.
  Ref<QVNamedObject> init() override;
  // The table of a property list already read: every top-level entry, resolved through its
  // parents, becomes a sheet; an entry that is not a dictionary is skipped after the
  // soft-assertion line.
  Ref<StyleSheetModel> initWithSheetDictionary(const Ref<NSDictionary>& sheets);

  // The sheet of that name; nil after the soft-assertion line when there is none.
  Ref<CalculatorStyleSheet> stylesheetForKey(const std::string& name) const;

  const Ref<NSMutableDictionary>& stylesheetDictionary() const { return stylesheetDictionary_; }
  void setStylesheetDictionary(const Ref<NSMutableDictionary>& dictionary) { stylesheetDictionary_ = dictionary; }

 private:
  Ref<NSMutableDictionary> stylesheetDictionary_ = NSMutableDictionary::dictionary();
};
