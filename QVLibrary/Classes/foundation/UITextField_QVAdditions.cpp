/*
 * Sets text, alignment and input traits on text fields, ignoring a null field. The system version
 * decides whether attributed text goes in whole or as its bare string.
 */
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace UITextField_QVAdditions {

void qvSetAttributedText(const Ref<UITextField>& field, const Ref<NSAttributedString>& text) {
  if (!field) return;
  if (UIDevice_QVAdditions::qvIOS6()) {
    field->setAttributedText(text);
  } else {
    // Before system 6 the attributes are lost and just the characters are shown; a null text
    // empties the field.
    field->setText(text ? text->string() : "");
  }
}

void qvSetTextAlignment(const Ref<UITextField>& field, NSTextAlignment alignment) {
  if (field) field->setTextAlignment(alignment);
}

void qvDisableUnwantedFunctionality(const Ref<UITextField>& field) {
  if (!field) return;
  field->setAutocapitalizationType(UITextAutocapitalizationTypeNone);
  field->setAutocorrectionType(UITextAutocorrectionTypeNo);
  field->setSpellCheckingType(UITextSpellCheckingTypeNo);
}

}  // namespace UITextField_QVAdditions
