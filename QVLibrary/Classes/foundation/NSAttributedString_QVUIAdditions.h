#pragma once
// Drawing attributed text about a point.

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class NSAttributedString;

namespace NSAttributedString_QVUIAdditions {

// Draws the text on one line (its own line breaks aside) so that its centre lies on the point;
// answers the size drawn.
CGSize qvDrawCenteredAtPoint(const Ref<NSAttributedString>& text, CGPoint point);

}  // namespace NSAttributedString_QVUIAdditions
