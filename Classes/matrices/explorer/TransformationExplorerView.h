#pragma once
// The transformation explorer's content: the driver row at the top and the picture below it.

#include "Platform/UIKit/UIView.h"

class CatView;
class TransformationExplorerDriverViewGeneric;

class TransformationExplorerViewGeneric : public UIView {
  NS_CLASS(TransformationExplorerViewGeneric, UIView)
 public:
  void createSubviews();
  void createCatView();
  // The subclass's driver; here the soft-assertion line and none.
  virtual Ref<TransformationExplorerDriverViewGeneric> createDriverView();
  void layoutSubviews() override;
  CGRect driverViewFrame();
  CGRect catViewFrame();

  Ref<TransformationExplorerDriverViewGeneric> driverView() const { return driverView_; }
  Ref<CatView> catView() const { return catView_; }

 protected:
  void setUp() override;

 private:
  Ref<TransformationExplorerDriverViewGeneric> driverView_;
  Ref<CatView> catView_;
};

class TransformationExplorerViewLinear : public TransformationExplorerViewGeneric {
  NS_CLASS(TransformationExplorerViewLinear, TransformationExplorerViewGeneric)
 public:
  Ref<TransformationExplorerDriverViewGeneric> createDriverView() override;
};
