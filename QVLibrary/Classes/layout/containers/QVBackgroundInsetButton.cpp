/*
 * Builds a button from a layout dictionary and draws its background image inside an inset
 * rectangle. The initialiser reads the frame, the image and the insets in turn. The insets are
 * held in one field, which backgroundRectForBounds applies whenever the background's place is
 * asked for.
 */
#include "QVLibrary/Classes/layout/containers/QVBackgroundInsetButton.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVBackgroundInsetButton);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVBackgroundInsetButton);

Ref<QVBackgroundInsetButton> QVBackgroundInsetButton::initQVWithDictionary(const Ref<NSDictionary>& dictionary) {
  const auto value = [&](const char* key) { return dictionary ? dictionary->objectForKey(key) : nullptr; };
  const auto frame = value("frame");
  if (!super::initWithFrame(frame ? NSString_QVAdditions::qvCGRectValue(frame->description()) : CGRectZero))
    return nullptr;
  if (const auto name = value("backgroundImage")) {
    const std::string text = name->description();
    // An image that is refused or not found is null, and that null is still set for the normal
    // state below.
    auto image = QVResourceNames::isSafeResourceName(text) ? UIImage::imageNamed(text) : nullptr;
    const auto doNotStretch = value("doNotStretch");
    // Stretching is the default: only a "doNotStretch" value that reads as true keeps the image as
    // loaded.
    if (image && !(doNotStretch && QVBooleanText::readBoolean(doNotStretch->description())))
      image = UIImage_QVAdditions::qvResizableImageWithCapInsets(image, stretchingCapInsetsForSize(image->size()));
    setBackgroundImageForState(image, UIControlStateNormal);
  }
  if (const auto insets = value("edgeInsets")) setBackgroundEdgeInsets(UIEdgeInsetsFromString(insets->description()));
  return self<QVBackgroundInsetButton>();
}

// For an image 20 wide and 11 high the caps are 9 at the sides and 5 at top and bottom, leaving a
// middle 2 wide and 1 high to stretch. A zero side gives 0, since -1 / 2 truncates towards zero.
UIEdgeInsets QVBackgroundInsetButton::stretchingCapInsetsForSize(CGSize size) {
  const int32_t vertical = (QVIntegerConversion::saturatingInt32(size.height) - 1) / 2;
  const int32_t horizontal = (QVIntegerConversion::saturatingInt32(size.width) - 1) / 2;
  return UIEdgeInsetsMake(vertical, horizontal, vertical, horizontal);
}

CGRect QVBackgroundInsetButton::backgroundRectForBounds(CGRect bounds) const {
  // The insets apply to the rectangle UIButton chooses, not to the raw bounds.
  return UIEdgeInsetsInsetRect(UIButton::backgroundRectForBounds(bounds), backgroundEdgeInsets_);
}

void QVBackgroundInsetButton::setBackgroundEdgeInsets(UIEdgeInsets insets) {
  backgroundEdgeInsets_ = insets;
  // The background rectangle depends on the insets, so a change has to ask for a new drawing.
  setNeedsDisplay();
}
