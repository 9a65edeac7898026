#pragma once
// The explanation a statistics plot shows in place of a plot: wrapped in the view's bounds, with
// the words "press save" in red.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"

namespace HXNeedsDataText {

void drawExplanationInBounds(const std::string& text, CGRect bounds);

}  // namespace HXNeedsDataText
