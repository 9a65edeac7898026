#pragma once
// A screen whose view is a collection view, with itself as the view's data source and delegate.

#include "Platform/UIKit/UICollectionView.h"
#include "Platform/UIKit/UIViewController.h"

class UICollectionViewController : public UIViewController,
                                   public UICollectionViewDataSource,
                                   public UICollectionViewDelegate {
  NS_CLASS(UICollectionViewController, UIViewController)
 public:
  Ref<UICollectionViewController> initWithCollectionViewLayout(const Ref<UICollectionViewLayout>& layout);

  Ref<UICollectionViewLayout> collectionViewLayout() const { return layout_; }
  // The view, made on first use.
  Ref<UICollectionView> collectionView();
  // Becomes the view, with this controller as its data source and delegate.
  void setCollectionView(const Ref<UICollectionView>& view);

  // A collection view over the screen with the layout.
  void loadView() override;

  NSInteger collectionViewNumberOfItemsInSection(const Ref<UICollectionView>&, NSInteger) override { return 0; }
  Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(const Ref<UICollectionView>&,
                                                                 const Ref<NSIndexPath>&) override {
    return nullptr;
  }

 private:
  Ref<UICollectionViewLayout> layout_;
};
