/*
 * Builds an image view from a layout dictionary: the common container setup runs first, then the
 * image and the stretch insets are read.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerImageView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVContainerImageView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerImageView);

Ref<QVContainerImageView> QVContainerImageView::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                         const Ref<NSDictionary>& dictionary) {
  // The zero frame is only a start; the common setup replaces it when the dictionary has a
  // "frame".
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  setupWithParentDictionary(parent, dictionary);
  return self<QVContainerImageView>();
}

void QVContainerImageView::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  // This runs before the null test, so a view made without a dictionary still gets its parent and
  // an empty subview array.
  QVContainerViewFactory::setupContainerViewWithParentDictionary(self<UIView>(), parent, dictionary);
  if (!dictionary) return;
  if (const auto name = dictionary->objectForKey("filename")) {
    const std::string text = name->description();
    // A refused name clears the image, while a dictionary without "filename" leaves the present
    // one in place.
    setImage(QVResourceNames::isSafeResourceName(text) ? UIImage::imageNamed(text) : nullptr);
  }
  if (const auto insets = dictionary->objectForKey("edgeInsets"))
    contentStretchEdgeInsets_ = NSString_QVAdditions::qvUIEdgeInsetsValue(insets->description());
}
