/*
 * Gives a tab item its images and title colours according to the system's version.
 * hxSetupWithImage makes an untinted copy for the unselected state and passes it, with the image
 * itself, to hxSetupWithImageSelectedImage, which sets the colours too. Before system 7 both end
 * after setting the plain image.
 */
#include "Classes/calculator/UITabBarItem_HXAdditions.h"

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIControl.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace UITabBarItem_HXAdditions {

void hxSetupWithImageSelectedImage(const Ref<UITabBarItem>& item, const Ref<UIImage>& image,
                                   const Ref<UIImage>& selectedImage) {
  if (!item) return;
  item->setImage(image);
  if (!UIDevice_QVAdditions::qvIOS7()) return;
  item->setSelectedImage(selectedImage);
  item->setTitleTextAttributesForState(
      NSDictionary::dictionaryWithEntries({{NSForegroundColorAttributeName, UIColor::whiteColor()}}),
      UIControlStateNormal);
  item->setTitleTextAttributesForState(
      NSDictionary::dictionaryWithEntries(
          {{NSForegroundColorAttributeName, UIColor::colorWithRedGreenBlueAlpha(0, 0.5, 1, 1)}}),
      UIControlStateSelected);
}

void hxSetupWithImage(const Ref<UITabBarItem>& item, const Ref<UIImage>& image) {
  if (!item) return;
  if (!UIDevice_QVAdditions::qvIOS7()) {
    item->setImage(image);
    return;
  }
  // A null image is passed on as null for both states, so the item still gets its title colours.
  hxSetupWithImageSelectedImage(
      item, image ? image->imageWithRenderingMode(UIImageRenderingModeAlwaysOriginal) : nullptr, image);
}

}  // namespace UITabBarItem_HXAdditions
