/*
 * Gives each cell a content view that resizes with it, and clears the selected state before reuse.
 */
#include "Platform/UIKit/UICollectionViewCell.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(UICollectionViewCell);

Ref<UICollectionViewCell> UICollectionViewCell::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UICollectionViewCell>();
}

void UICollectionViewCell::setUp() {
  UIView::setUp();
  contentView_ = alloc<UIView>()->initWithFrame(bounds());
  contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  addSubview(contentView_);
}

void UICollectionViewCell::prepareForReuse() {
  // Goes through the virtual setter so that a subclass's override sees the change.
  if (selected_) setSelected(false);
}
