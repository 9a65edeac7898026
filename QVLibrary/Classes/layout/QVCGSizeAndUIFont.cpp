/*
 * Keeps a size together with a font and prints the pair as whole numbers.
 */
#include "QVLibrary/Classes/layout/QVCGSizeAndUIFont.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

NS_REGISTER_CLASS(QVCGSizeAndUIFont);

Ref<QVCGSizeAndUIFont> QVCGSizeAndUIFont::initWithSizeFont(CGSize size, const Ref<UIFont>& font) {
  super::init();
  // Where CGFloat is a double, the sides lose precision here but not in setSize, which stores its
  // argument as given.
  size_ = CGSizeMake(static_cast<float>(size.width), static_cast<float>(size.height));
  font_ = font;
  return self<QVCGSizeAndUIFont>();
}

std::string QVCGSizeAndUIFont::description() const {
  using QVIntegerConversion::saturatingInt32;
  // Without a font the size printed for it is 0.
  return NSStringWithFormat("fontSize: %d size: %d %d", saturatingInt32(font_ ? font_->pointSize() : 0),
                            saturatingInt32(size_.width), saturatingInt32(size_.height));
}
