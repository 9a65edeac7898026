/*
 * Ties a controller to the collection view it shows: whichever view is set gets the controller as
 * data source and delegate, and loadView makes a screen-sized one from the stored layout.
 */
#include "Platform/UIKit/UICollectionViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(UICollectionViewController);

Ref<UICollectionViewController> UICollectionViewController::initWithCollectionViewLayout(
    const Ref<UICollectionViewLayout>& layout) {
  if (!super::init()) return nullptr;
  layout_ = layout;
  return self<UICollectionViewController>();
}

Ref<UICollectionView> UICollectionViewController::collectionView() { return cast<UICollectionView>(view()); }

void UICollectionViewController::setCollectionView(const Ref<UICollectionView>& view) {
  // A null view skips the wiring but still reaches setView.
  if (view) {
    view->setDataSource(self<UICollectionViewController>());
    view->setCollectionDelegate(self<UICollectionViewController>());
  }
  setView(view);
}

void UICollectionViewController::loadView() {
  setCollectionView(
      alloc<UICollectionView>()->initWithFrameCollectionViewLayout(UIScreen::mainScreen()->bounds(), layout_));
}
