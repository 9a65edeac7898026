/*
 * Centres attributed text on a point by measuring it and shifting the drawing origin by half its
 * size; null text draws nothing.
 */
#include "QVLibrary/Classes/foundation/NSAttributedString_QVUIAdditions.h"

#include "Platform/UIKit/NSAttributedString.h"

namespace NSAttributedString_QVUIAdditions {

CGSize qvDrawCenteredAtPoint(const Ref<NSAttributedString>& text, CGPoint point) {
  if (!text) return CGSizeZero;
  const CGSize size = text->size();
  return text->drawAtPoint(CGPointMake(point.x - size.width / 2, point.y - size.height / 2));
}

}  // namespace NSAttributedString_QVUIAdditions
