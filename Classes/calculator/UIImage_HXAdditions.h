#pragma once
// The application's images: those of the image bundle "HXImages.bundle" in the main bundle.

#include <string>

#include "Platform/UIKit/UIImage.h"

namespace UIImage_HXAdditions {

// The image of that name in "HXImages.bundle" (NAME@2x.png, NAME.png or NAME.svg); a missing image
// is reported and answers none.
Ref<UIImage> hxImageNamed(const std::string& name);

}  // namespace UIImage_HXAdditions
