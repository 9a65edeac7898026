#pragma once
// The look of the application's tab items: the image in its own colours while the tab is not
// selected and tinted by the bar when it is, white titles, and blue titles on the selected tab.

#include "Platform/UIKit/UITabBarItem.h"

class UIImage;

namespace UITabBarItem_HXAdditions {
// Sets the image; on system 7 or later also the selected image and the title colours of both states.
void hxSetupWithImageSelectedImage(const Ref<UITabBarItem>& item, const Ref<UIImage>& image,
                                   const Ref<UIImage>& selectedImage);
// On system 7 or later the image untinted when not selected and the image itself (tinted) when
// selected; before, the image alone.
void hxSetupWithImage(const Ref<UITabBarItem>& item, const Ref<UIImage>& image);
}  // namespace UITabBarItem_HXAdditions
