#pragma once
// The row at the top of the transformation explorer: (x', y') = M (x, y) with M's entries adjustable,
// scrolled to its right end once, and a "reset" button in the room to its left. Every reload posts
// CatViewShouldUpdateNotification, so the picture follows the matrix.

#include <string>
#include <vector>

#include "Platform/UIKit/UIScrollView.h"
#include "QVLibrary/Classes/layout/views/QVReloadableViewProtocol.h"

class QVComplexMatrix;
class QVRowView;
class UIButton;

class TransformationExplorerDriverViewGeneric : public UIScrollView, public QVReloadableViewProtocol {
  NS_CLASS(TransformationExplorerDriverViewGeneric, UIScrollView)
 public:
  void createSubviews();
  void createTransformationView();
  void createResetButton();
  // The matrix the driver adjusts and the names of its coordinates: a subclass's; here the
  // soft-assertion line and none.
  virtual Ref<QVComplexMatrix> transformationMatrix() const;
  virtual std::vector<std::string> createXYArray() const;
  virtual Ref<UIView> createTransformationMatrixView();

  void resetButtonPressed();
  void qvReloadData() override;
  CGFloat qvDesiredHeight();
  void layoutSubviews() override;
  void updateContentSize();
  CGRect transformationViewFrame();
  CGRect resetButtonFrame();

  Ref<QVRowView> transformationView() const { return transformationView_; }
  Ref<UIButton> resetButton() const { return resetButton_; }
  bool contentOffsetHasBeenSet() const { return contentOffsetHasBeenSet_; }

 protected:
  void setUp() override;

 private:
  Ref<QVRowView> transformationView_;
  Ref<UIButton> resetButton_;
  bool contentOffsetHasBeenSet_ = false;
};

// The linear explorer's driver: the 2 × 2 matrix of the matrix settings acting on (x, y). A matrix
// found there that the buttons could not have made (another size, an entry that is not a finite
// real number within −10 … 10) is replaced by the identity first.
class TransformationExplorerDriverViewLinear : public TransformationExplorerDriverViewGeneric {
  NS_CLASS(TransformationExplorerDriverViewLinear, TransformationExplorerDriverViewGeneric)
 public:
  Ref<QVComplexMatrix> transformationMatrix() const override;
  std::vector<std::string> createXYArray() const override { return {"x", "y"}; }
  Ref<UIView> createTransformationMatrixView() override;
  // Puts the identity in the matrix settings when their linear matrix is not one the explorer makes.
  static void repairExplorerLinearTransformation();

 protected:
  void setUp() override;
};
