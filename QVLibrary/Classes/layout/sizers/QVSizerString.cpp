/*
 * Turns an object into a text and the text into a one-line size. The first matching rule picks the
 * text, which is measured in the sheet's font before margins and rounding room are added. The
 * multi-line sizer shares the text lookup but switches the display-string rule off.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UITextView.h"
#include "QVLibrary/Classes/layout/QVStringValueProtocols.h"

NS_REGISTER_CLASS(QVSizerString);

std::string QVSizerString::textOfObject(const Ref<NSObject>& object, bool useDisplayString) {
  if (!object) return {};
  if (const auto text = cast<NSString>(object)) return text->string();
  // For an object that offers both strings, the display string wins; its input string is used only
  // when the flag is off.
  if (useDisplayString) {
    if (auto* value = dynamic_cast<const QVDisplayStringValue*>(object.get())) return value->displayStringValue();
  }
  if (auto* input = dynamic_cast<const QVInputDisplayString*>(object.get())) return input->toInputDisplayString();
  if (const auto label = cast<UILabel>(object)) return label->text();
  if (const auto textView = cast<UITextView>(object)) return textView->text();
  if (const auto field = cast<UITextField>(object)) return field->text();
  return object->description();
}

std::string QVSizerString::stringValueOfObject(const Ref<NSObject>& object) { return textOfObject(object, true); }

CGSize QVSizerString::sizeOfStringWithStyleSheet(const std::string& text, const Ref<QVStyleSheet>& sheet) {
  // An empty text is not measured but still gets its margins and rounding room, so without margins
  // its size is 1 by 1.
  const CGSize textSize = text.empty() ? CGSizeZero : NSStringDrawing::sizeWithFont(text, fontOfSheet(sheet));
  const UIEdgeInsets m = marginsOfSheet(sheet);
  // With side margins of 5 each, a text 20.3 wide sums to 32.29999 and gives 32, while one 20 wide
  // sums to 31.99999 and gives 31.
  return CGSizeMake(std::floor(m.left + m.right + textSize.width + 1.99999),
                    std::floor(textSize.height + m.top + m.bottom + 1.99999));
}

CGSize QVSizerString::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  return sizeOfStringWithStyleSheet(stringValueOfObject(object), sheet);
}
