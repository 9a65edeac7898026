/*
 * Finds images by their path inside the image bundle: the name "gear" is looked up as
 * "HXImages.bundle/gear".
 */
#include "Classes/calculator/UIImage_HXAdditions.h"

#include "Platform/Foundation/NSPathUtilities.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace UIImage_HXAdditions {

Ref<UIImage> hxImageNamed(const std::string& name) {
  auto image = UIImage::imageNamed(NSPathUtilities::stringByAppendingPathComponent("HXImages.bundle", name));
  checkCondition(image);
  return image;
}

}  // namespace UIImage_HXAdditions
