/*
 * Does for multi-line text views what the text field functions do for fields: a version-dependent
 * way to set text, plus alignment and input traits, with null views ignored.
 */
#include "QVLibrary/Classes/foundation/UITextView_QVAdditions.h"

#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace UITextView_QVAdditions {

void qvSetAttributedText(const Ref<UITextView>& view, const Ref<NSAttributedString>& text) {
  if (!view) return;
  if (UIDevice_QVAdditions::qvIOS6()) {
    view->setAttributedText(text);
  } else {
    // The fallback before system 6 keeps the characters without their attributes; a null text
    // empties the view.
    view->setText(text ? text->string() : "");
  }
}

void qvSetTextAlignment(const Ref<UITextView>& view, NSTextAlignment alignment) {
  if (view) view->setTextAlignment(alignment);
}

void qvDisableUnwantedFunctionality(const Ref<UITextView>& view) {
  if (!view) return;
  view->setAutocapitalizationType(UITextAutocapitalizationTypeNone);
  view->setAutocorrectionType(UITextAutocorrectionTypeNo);
  view->setSpellCheckingType(UITextSpellCheckingTypeNo);
}

}  // namespace UITextView_QVAdditions
