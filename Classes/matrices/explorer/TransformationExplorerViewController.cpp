/*
 * Hosts the transformation explorer as a screen with a title and a help button. Once the view has
 * loaded, the generic controller builds a content view clear of the bars and fills it with the
 * explorer view its subclass creates. Title and layout are renewed at each appearance, while the
 * views are built once per load. Help opens as a further screen on the same navigation stack.
 */
#include "Classes/matrices/explorer/TransformationExplorerViewController.h"

#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/matrices/explorer/TransformationExplorerView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

NS_REGISTER_CLASS(TransformationExplorerViewControllerGeneric);
NS_REGISTER_CLASS(TransformationExplorerViewControllerLinear);
// The functions catalogue names the linear explorer under "class".
QV_REGISTER_CREATABLE_CLASS(TransformationExplorerViewControllerLinear);

namespace {
// The help pages: the first part, then the second under an expander captioned "Other Systems".
constexpr const char* kHelpPartNames = "Transform the Cat.html; Other Systems";
}  // namespace

// The dictionary's contents are not used; the parameter lets the screen be created in the same way
// as others made from a dictionary.
Ref<TransformationExplorerViewControllerGeneric> TransformationExplorerViewControllerGeneric::initWithDictionary(
    const Ref<NSDictionary>&) {
  if (!super::init()) return nullptr;
  return self<TransformationExplorerViewControllerGeneric>();
}

void TransformationExplorerViewControllerGeneric::viewDidLoad() {
  super::viewDidLoad();
  createHelpItem();
  // The content frame already allows for the bars, and the driver row is a scroll view; automatic
  // insets would shift its content a second time.
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  createViews();
}

void TransformationExplorerViewControllerGeneric::createHelpItem() {
  // The controller owns the navigation item and through it this button, so the action holds the
  // controller weakly to avoid a cycle.
  auto weakSelf = this->weakSelf<TransformationExplorerViewControllerGeneric>();
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Help", UIBarButtonItemStylePlain, self<NSObject>(), [weakSelf](const Ref<UIBarButtonItem>&) {
        if (auto me = weakSelf.lock()) me->helpButtonPressed();
      }));
}

CGRect TransformationExplorerViewControllerGeneric::contentViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

void TransformationExplorerViewControllerGeneric::createViews() {
  transformationView_ = createTransformationView();
  contentView_ = alloc<UIView>()->initWithFrame(contentViewFrame());
  // The generic class creates no explorer view, which leaves an empty content view on the screen.
  if (transformationView_) {
    // Replaces the provisional size given at creation; from then on the mask makes the explorer
    // follow the content view's size.
    transformationView_->setFrame(contentView_->bounds());
    transformationView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    contentView_->addSubview(transformationView_);
  }
  view()->addSubview(contentView_);
}

Ref<TransformationExplorerViewGeneric> TransformationExplorerViewControllerGeneric::createTransformationView() {
  return nullptr;
}

void TransformationExplorerViewControllerGeneric::updateTitle() {
  setTitle(UIDevice_QVAdditions::qvIsPad() ? "Transform the Cat (Linear)" : "Transform the Cat");
}

void TransformationExplorerViewControllerGeneric::viewWillAppear(bool animated) {
  updateTitle();
  // Requests a fresh layout pass, since the bounds may have changed while another screen was in
  // front.
  view()->setNeedsLayout();
  super::viewWillAppear(animated);
}

void TransformationExplorerViewControllerGeneric::helpButtonPressed() {
  // Each press makes a new help screen, which the navigation stack then keeps alive. Without a
  // navigation controller it is dropped and nothing is shown.
  auto screen = alloc<FormulaViewController>()->initWithPartNames(kHelpPartNames);
  if (auto navigation = navigationController(); navigation && screen)
    navigation->pushViewControllerAnimated(screen, true);
}

Ref<TransformationExplorerViewGeneric> TransformationExplorerViewControllerLinear::createTransformationView() {
  return cast<TransformationExplorerViewGeneric>(
      alloc<TransformationExplorerViewLinear>()->initWithFrame(CGRectMake(0, 0, 320, 400)));
}
