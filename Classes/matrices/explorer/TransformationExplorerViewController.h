#pragma once
// "Transform the Cat": the screen that shows a cat transformed by a 2 × 2 matrix the user adjusts
// entry by entry. Made by name from the functions catalogue.

#include "Platform/UIKit/UIViewController.h"

class NSDictionary;
class TransformationExplorerViewGeneric;

class TransformationExplorerViewControllerGeneric : public UIViewController {
  NS_CLASS(TransformationExplorerViewControllerGeneric, UIViewController)
 public:
  // The dictionary of the catalogue entry is not read.
  Ref<TransformationExplorerViewControllerGeneric> initWithDictionary(const Ref<NSDictionary>& dictionary);
  Ref<UIViewController> initByName() override { return initWithDictionary(nullptr); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void createHelpItem();
  void createViews();
  // The subclass's transformation view; here none.
  virtual Ref<TransformationExplorerViewGeneric> createTransformationView();
  CGRect contentViewFrame();
  void updateTitle();
  void helpButtonPressed();

  Ref<UIView> contentView() const { return contentView_; }
  Ref<TransformationExplorerViewGeneric> transformationView() const { return transformationView_; }

 private:
  Ref<UIView> contentView_;
  Ref<TransformationExplorerViewGeneric> transformationView_;
};

class TransformationExplorerViewControllerLinear : public TransformationExplorerViewControllerGeneric {
  NS_CLASS(TransformationExplorerViewControllerLinear, TransformationExplorerViewControllerGeneric)
 public:
  Ref<TransformationExplorerViewGeneric> createTransformationView() override;
};
