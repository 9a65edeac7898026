#pragma once
// The views of the visible windows as scripts read them: each visible view with its place on the
// screen and what it shows (UIView::scriptTexts), depth first, back to front.

#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Host/HostApplication.h"

class UIColor;
class UIView;

namespace UIScriptViews {

// Lays the windows out first.
std::vector<HostViewRecord> visibleViews();
// The same views themselves, in the same order (each once).
std::vector<Ref<UIView>> visibleViewObjects();
// "#RRGGBBAA", each component × 255 rounded; "-" for none.
std::string colourText(const Ref<UIColor>& color);

}  // namespace UIScriptViews
