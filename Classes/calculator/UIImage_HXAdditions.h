#pragma once
// The application's images: each lives in the image bundle "HXImages.bundle" of the main bundle.

#include <string>

#include "Platform/UIKit/UIImage.h"

namespace UIImage_HXAdditions {
// The image of that name in HXImages.bundle, through the platform's named-image lookup; a missing
// image reports the soft assertion and answers nil.
Ref<UIImage> hxImageNamed(const std::string& name);
}  // namespace UIImage_HXAdditions
