#pragma once
// Text views of the library: attributed text where the system has it, and none of the input aids
// (capitals, corrections, spelling) that the system's own keyboards do not want.

#include "Platform/UIKit/UITextView.h"

namespace UITextView_QVAdditions {
void qvSetAttributedText(const Ref<UITextView>& view, const Ref<NSAttributedString>& text);
void qvSetTextAlignment(const Ref<UITextView>& view, NSTextAlignment alignment);
void qvDisableUnwantedFunctionality(const Ref<UITextView>& view);
}  // namespace UITextView_QVAdditions
