/*
 * Stores an item's place as centre and size, deriving the frame from them, and passes a layout's
 * invalidation on to the collection view showing it.
 */
#include "Platform/UIKit/UICollectionViewLayout.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UICollectionView.h"

NS_REGISTER_CLASS(UICollectionViewLayoutAttributes);
NS_REGISTER_CLASS(UICollectionViewLayout);

Ref<UICollectionViewLayoutAttributes> UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(
    const Ref<NSIndexPath>& indexPath) {
  auto attributes = alloc<UICollectionViewLayoutAttributes>();
  attributes->indexPath_ = indexPath;
  return attributes;
}

CGRect UICollectionViewLayoutAttributes::frame() const {
  // Centre (60, 45) with size 100 by 50 gives the origin (10, 20).
  return CGRectMake(center_.x - size_.width / 2, center_.y - size_.height / 2, size_.width, size_.height);
}

void UICollectionViewLayoutAttributes::setFrame(CGRect frame) {
  size_ = frame.size;
  center_ = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
}

Ref<NSObject> UICollectionViewLayoutAttributes::copy() const {
  // The copy is a separate object, so moving it leaves this one alone, but both refer to the same
  // index path object.
  auto attributes = layoutAttributesForCellWithIndexPath(indexPath_);
  attributes->center_ = center_;
  attributes->size_ = size_;
  return attributes;
}

std::string UICollectionViewLayoutAttributes::description() const {
  // Without an index path, section and item both print as 0.
  return NSObject::description() + " index path: (" + std::to_string(indexPath_ ? indexPath_->section() : 0) + ", " +
         std::to_string(indexPath_ ? indexPath_->item() : 0) + "); frame = " + NSStringFromCGRect(frame());
}

Ref<UICollectionViewLayout> UICollectionViewLayout::init() { return self<UICollectionViewLayout>(); }

void UICollectionViewLayout::invalidateLayout() {
  // A layout with no living view has nothing to tell.
  if (auto view = collectionView()) view->layoutWasInvalidated();
}
