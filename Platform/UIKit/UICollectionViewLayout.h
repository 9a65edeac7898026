#pragma once
// Where a collection view's cells go. A layout answers the size of the whole content and the
// attributes (position and size) of each item, of the items in a rectangle, and of an item as it
// first appears; the collection view asks it again whenever it has been invalidated.

#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/UIKit/NSIndexPath.h"

class UICollectionView;

// One item's place: its index path and its frame, which may be set whole or through its centre
// and size.
class UICollectionViewLayoutAttributes : public NSObject {
  NS_CLASS(UICollectionViewLayoutAttributes, NSObject)
 public:
  static Ref<UICollectionViewLayoutAttributes> layoutAttributesForCellWithIndexPath(const Ref<NSIndexPath>& indexPath);

  Ref<NSIndexPath> indexPath() const { return indexPath_; }
  void setIndexPath(const Ref<NSIndexPath>& indexPath) { indexPath_ = indexPath; }
  CGRect frame() const;
  void setFrame(CGRect frame);
  CGPoint center() const { return center_; }
  void setCenter(CGPoint center) { center_ = center; }
  CGSize size() const { return size_; }
  // Keeps the centre.
  void setSize(CGSize size) { size_ = size; }

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  std::string description() const override;

 private:
  Ref<NSIndexPath> indexPath_;
  CGPoint center_ = CGPointZero;
  CGSize size_ = CGSizeZero;
};

using UICollectionViewLayoutAttributesArray = std::vector<Ref<UICollectionViewLayoutAttributes>>;

// The base answers an empty content and no attributes; layouts override what they place.
class UICollectionViewLayout : public NSObject {
  NS_CLASS(UICollectionViewLayout, NSObject)
 public:
  Ref<UICollectionViewLayout> init();

  // The collection view that shows this layout, held weakly; set by the view.
  Ref<UICollectionView> collectionView() const { return collectionView_.lock(); }
  void setCollectionView(const Weak<UICollectionView>& view) { collectionView_ = view; }

  // Called before the view asks anything after an invalidation.
  virtual void prepareLayout() {}
  virtual CGSize collectionViewContentSize() { return CGSizeZero; }
  virtual UICollectionViewLayoutAttributesArray layoutAttributesForElementsInRect(CGRect) { return {}; }
  virtual Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const Ref<NSIndexPath>&) {
    return nullptr;
  }
  // Where an inserted item starts from: its final attributes unless a layout says otherwise.
  virtual Ref<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItemAtIndexPath(
      const Ref<NSIndexPath>& indexPath) {
    return layoutAttributesForItemAtIndexPath(indexPath);
  }
  // Whether scrolling or resizing to these bounds needs the layout prepared again.
  virtual bool shouldInvalidateLayoutForBoundsChange(CGRect) { return false; }
  // The view prepares the layout again and asks for attributes on its next layout pass.
  void invalidateLayout();

 private:
  Weak<UICollectionView> collectionView_;
};
