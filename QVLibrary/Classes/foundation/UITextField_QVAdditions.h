#pragma once
// Text fields of the library: attributed text where the system has it, and none of the input aids
// (capitals, corrections, spelling) that the system's own keyboards do not want.

#include "Platform/UIKit/UITextField.h"

namespace UITextField_QVAdditions {
void qvSetAttributedText(const Ref<UITextField>& field, const Ref<NSAttributedString>& text);
void qvSetTextAlignment(const Ref<UITextField>& field, NSTextAlignment alignment);
void qvDisableUnwantedFunctionality(const Ref<UITextField>& field);
}  // namespace UITextField_QVAdditions
