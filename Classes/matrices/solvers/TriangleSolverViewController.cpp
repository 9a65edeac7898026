/*
 * Runs the solver screen: it lays out the message, the drawing and the entry grid, and as the
 * fields' delegate it carries values between them and the triangle held by SingletonTriangle.
 * Ending an edit drops the computed values, stores the typed one, solves and refreshes the texts;
 * a tap on the drawing switches the wanted solution and solves again. The subviews are thrown away
 * and rebuilt on loading and on rotation, so the measures live in the shared triangle and not in
 * the views. A flag records whether the views are raised for the keyboard, and both the scrolling
 * and the layout depend on it.
 */
#include "Classes/matrices/solvers/TriangleSolverViewController.h"

#include <cmath>

#include "Classes/matrices/solvers/SingletonTriangle.h"
#include "Classes/matrices/solvers/TriangleDataView.h"
#include "Classes/matrices/solvers/TriangleDatumView.h"
#include "Classes/matrices/solvers/TriangleView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UITextInput.h"
#include "Platform/UIKit/UITouch.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(TriangleSolverViewController);

namespace {
constexpr const char* kInstructions = "Enter three values, including at least one side.  Use degrees for angles.";

CGSize mainScreenSize() { return UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()); }

bool statusBarIsLandscape() {
  return UIInterfaceOrientationIsLandscape(UIApplication::sharedApplication()->statusBarOrientation());
}
}  // namespace

Ref<TriangleSolverViewController> TriangleSolverViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                      const Ref<NSObject>& bundle) {
  super::initWithNibNameBundle(nibName, bundle);
  setTitle("Triangle Solver");
  auto holder = SingletonTriangle::s();
  // A triangle already held is kept. One must exist from here on, because the rest of the
  // controller uses the current triangle without a null check.
  if (!holder->currentTriangle()) holder->setCurrentTriangle(alloc<Triangle>()->init());
  auto weakSelf = this->weakSelf<TriangleSolverViewController>();
  // The controller's navigation item holds this button, so the action captures the controller
  // weakly to avoid a cycle.
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Clear", UIBarButtonItemStylePlain, self<NSObject>(), [weakSelf](const Ref<UIBarButtonItem>&) {
        if (auto me = weakSelf.lock()) me->clearButtonPressed();
      }));
  return self<TriangleSolverViewController>();
}

void TriangleSolverViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  // On the first load no grid exists yet, so this clears the triangle and updateEverything returns
  // early; createSolver then fills the new views.
  reset();
  createSolver();
}

void TriangleSolverViewController::viewWillAppear(bool animated) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, false);
  UIViewController::viewWillAppear(animated);
}

void TriangleSolverViewController::viewWillLayoutSubviews() { layoutViews(); }

void TriangleSolverViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) {
  // Several frames depend on the orientation, so everything is rebuilt. Typed values survive
  // because the new fields read them from the triangle.
  createSolver();
}

void TriangleSolverViewController::observeKeyboard() {
  auto center = NSNotificationCenter::defaultCenter();
  auto me = self<TriangleSolverViewController>();
  center->addObserverSelectorNameObject(me, &TriangleSolverViewController::keyboardWillShow,
                                        UIKeyboardWillShowNotification, nullptr);
  center->addObserverSelectorNameObject(me, &TriangleSolverViewController::keyboardWillHide,
                                        UIKeyboardWillHideNotification, nullptr);
}

void TriangleSolverViewController::stopObservingKeyboard() {
  auto center = NSNotificationCenter::defaultCenter();
  center->removeObserverNameObject(this, UIKeyboardWillShowNotification, nullptr);
  center->removeObserverNameObject(this, UIKeyboardWillHideNotification, nullptr);
}

void TriangleSolverViewController::createSolver() {
  // A rebuild (after a rotation) starts with the keyboard down and the views at rest, observed once.
  respondersResign();
  viewIsRaisedForKeyboard_ = false;
  stopObservingKeyboard();

  auto root = view();
  // The loop runs over a copy, since removing a subview changes the root's own list.
  for (const auto& subview : std::vector<Ref<UIView>>(root->subviews())) subview->removeFromSuperview();
  root->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.85, 1));
  triangleView_ = cast<TriangleView>(alloc<TriangleView>()->initWithFrame(triangleViewFrame()));
  root->addSubview(triangleView_);
  triangleDataView_ = alloc<TriangleDataView>()->initWithFrameDelegate(
      triangleDataViewFrame(), std::static_pointer_cast<UITextFieldDelegate>(self<TriangleSolverViewController>()));
  root->addSubview(triangleDataView_);
  nSolutionsLabel_ = alloc<UILabel>()->initWithFrame(nSolutionsLabelFrame());
  nSolutionsLabel_->setBackgroundColor(UIColor::clearColor());
  nSolutionsLabel_->setNumberOfLines(0);
  nSolutionsLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  if (UIDevice_QVAdditions::qvIsPad()) nSolutionsLabel_->setFont(UIFont::systemFontOfSize(34));
  root->addSubview(nSolutionsLabel_);
  updateNSolutionsLabel();
  triangleView_->setNeedsDisplay();
  observeKeyboard();
  // The new fields start with empty text, so the triangle's values have to be written into them
  // here.
  updateEverything();
}

CGFloat TriangleSolverViewController::qvqv_scaleFactor() const {
  const CGFloat height = mainScreenSize().height;
  // A height of 568 gives 1, 667 gives 1.5 and 1024 gives 2. The limits themselves fall to the
  // lower step: 600 gives 1 and 800 gives 1.5.
  return height > 800 ? 2 : height > 600 ? 1.5 : 1;
}

CGFloat TriangleSolverViewController::nSolutionsLabelY() const {
  CGFloat y = 4 * qvqv_scaleFactor();
  // From iOS 7 on, a controller's view extends beneath the bars, so their heights are added. At
  // scale 1, with a status bar of 20 and a navigation bar of 44, the label starts at 4 + 20 + 44 =
  // 68.
  if (UIDevice_QVAdditions::qvIOS7()) {
    y += UIApplication_QVAdditions::qvStatusBarHeight(UIApplication::sharedApplication());
    if (auto navigation = navigationController()) y += navigation->navigationBar()->frame().size.height;
  }
  return y;
}

CGRect TriangleSolverViewController::nSolutionsLabelFrame() const {
  const CGFloat k = qvqv_scaleFactor();
  return CGRectMake(20 * k, nSolutionsLabelY(), mainScreenSize().width - 40 * k, 60 * k);
}

CGRect TriangleSolverViewController::triangleViewFrame() const {
  const CGFloat w = mainScreenSize().width;
  CGRect frame = CGRectMake(0, CGRectGetMaxY(nSolutionsLabelFrame()), w, 140 * qvqv_scaleFactor());
  // On a tablet in landscape the drawing takes the left part and the grid stands beside it. For a
  // width of 1024, 0.52 × 1024 = 532.48 is widened to 533.
  if (UIDevice_QVAdditions::qvIsPad() && statusBarIsLandscape()) {
    frame.size.width = 0.52 * w;
    frame = CGRectIntegral(frame);
  }
  return frame;
}

CGRect TriangleSolverViewController::triangleDataViewFrame() const {
  const bool pad = UIDevice_QVAdditions::qvIsPad();
  // Fixed points that do not follow the screen size: 524 + 500 ends at the right edge of a screen
  // 1024 wide.
  if (pad && statusBarIsLandscape()) return CGRectMake(524, 190, 500, 208);
  return CGRectMake(0, CGRectGetMaxY(triangleViewFrame()), mainScreenSize().width, pad ? 208 : 104);
}

void TriangleSolverViewController::layoutViews() {
  // Layout can run before createSolver has made the views. All three are made there together, so
  // one check stands for them.
  if (!triangleView_) return;
  // Setting a text lays the screen out again; while the keyboard is up the views stay raised.
  const CGFloat dy = viewIsRaisedForKeyboard_ ? -scrollUpDistance() : 0;
  triangleView_->setFrame(CGRectOffset(triangleViewFrame(), 0, dy));
  triangleDataView_->setFrame(CGRectOffset(triangleDataViewFrame(), 0, dy));
  nSolutionsLabel_->setFrame(CGRectOffset(nSolutionsLabelFrame(), 0, dy));
}

void TriangleSolverViewController::reset() {
  SingletonTriangle::s()->currentTriangle()->reset();
  updateEverything();
}

void TriangleSolverViewController::clearButtonPressed() {
  reset();
  if (triangleView_) triangleView_->setNeedsDisplay();
}

// Refreshes texts only. The drawing is not redrawn here, so a caller that changes the triangle's
// shape has to see to that separately.
void TriangleSolverViewController::updateEverything() {
  if (!triangleDataView_) return;
  triangleDataView_->updateText();
  updateNSolutionsLabel();
}

void TriangleSolverViewController::updateNSolutionsLabel() {
  if (!nSolutionsLabel_) return;
  auto triangle = SingletonTriangle::s()->currentTriangle();
  switch (triangle->nSolutions()) {
    case -2:
      nSolutionsLabel_->setText(kInstructions);
      nSolutionsLabel_->setTextAlignment(NSTextAlignmentLeft);
      break;
    case 0:
      nSolutionsLabel_->setText(triangle->reasonForFailureToSolve());
      nSolutionsLabel_->setTextAlignment(NSTextAlignmentLeft);
      break;
    case 1:
      nSolutionsLabel_->setText("There is one solution.");
      nSolutionsLabel_->setTextAlignment(NSTextAlignmentCenter);
      break;
    case 2:
      nSolutionsLabel_->setText("There are two solutions.  Tap the triangle to toggle.");
      nSolutionsLabel_->setTextAlignment(NSTextAlignmentLeft);
      break;
    // Any other count, such as the solver's initial −1, leaves the previous message standing.
    default: break;
  }
}

void TriangleSolverViewController::respondersResign() {
  if (triangleDataView_) triangleDataView_->respondersResign();
}

void TriangleSolverViewController::textFieldDidBeginEditing(const Ref<UITextField>& field) {
  auto triangle = SingletonTriangle::s()->currentTriangle();
  auto keyed = std::dynamic_pointer_cast<TextFieldControllingKeyValue>(field);
  auto datum = keyed ? triangle->measureForKey(keyed->key()) : nullptr;
  // Acts only once there is a result, solved or failed. With sides 3, 4 and 5 typed, entering the
  // field of b keeps all three and drops the computed angles, while entering the field of angle A
  // starts a new triangle. While the count is −2 nothing is cleared, so values can be gathered one
  // by one.
  if (triangle->nSolutions() >= 0 && datum) {
    if (datum->isEntered()) {
      triangle->clearCalculatedValues();
    } else {
      triangle->reset();
    }
  }
  updateEverything();
}

double TriangleSolverViewController::valueOfFieldText(const std::string& text) {
  if (text.empty()) return -1;
  const double value = NSNumberText::readDouble(text);
  // Empty, negative and non-finite input all become −1, the solver's mark for a missing value:
  // "-5" gives −1, while "0" stays 0.
  return value < 0 || !std::isfinite(value) ? -1 : value;
}

void TriangleSolverViewController::textFieldDidEndEditing(const Ref<UITextField>& field) {
  auto keyed = std::dynamic_pointer_cast<TextFieldControllingKeyValue>(field);
  if (!keyed) return;
  auto triangle = SingletonTriangle::s()->currentTriangle();
  // Old results go first, so none is left beside the new value if the typed measures no longer fix
  // a triangle. Typing 5 for c after 3 and 4 for a and b then yields angles of about 36.87°,
  // 53.13° and 90°, and the area 6.
  triangle->clearCalculatedValues();
  triangle->setEnteredValueForDatum(valueOfFieldText(field->text()), keyed->key());
  triangle->solveIfReady();
  updateEverything();
}

bool TriangleSolverViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
  // Resigning leads to textFieldDidEndEditing, where the value is stored and solved. Answering
  // false keeps the Return key from having its default effect.
  field->resignFirstResponder();
  return false;
}

void TriangleSolverViewController::touchesEnded(const UITouchSet& touches, UIEvent*) {
  auto touch = touches.empty() ? nullptr : touches.front();
  if (touch && triangleView_ && touch->view() == triangleView_) {
    auto triangle = SingletonTriangle::s()->currentTriangle();
    // The choice matters only when two triangles fit. With a = 6, b = 10 and angle A = 30°, the
    // sine of B is 10 × 0.5 / 6 ≈ 0.833, so taps alternate B between about 56.44° and 123.56°.
    triangle->setPrimarySolution(!triangle->primarySolution());
    triangle->clearCalculatedValues();
    triangle->solveIfReady();
    updateEverything();
    triangleView_->setNeedsDisplay();
    return;
  }
  // A touch elsewhere ends any edit in progress, which also stores and solves what was typed.
  respondersResign();
}

CGFloat TriangleSolverViewController::scrollUpDistance() const {
  // The cast is needed because view() is not const. Views up to 650 wide move by 146; wider ones
  // move by 60 in landscape and not at all in portrait.
  const CGFloat width = const_cast<TriangleSolverViewController*>(this)->view()->frame().size.width;
  if (width > 650) return statusBarIsLandscape() ? 60 : 0;
  return 146;
}

void TriangleSolverViewController::scroll(CGFloat distance) {
  UIView::beginAnimationsContext("Scroll", nullptr);
  for (const Ref<UIView>& moved :
       {Ref<UIView>(triangleView_), Ref<UIView>(triangleDataView_), Ref<UIView>(nSolutionsLabel_)}) {
    // The shift is relative to the present frames, so each raise must be matched by exactly one
    // lowering; the flag in the keyboard handlers sees to that.
    if (moved) moved->setFrame(CGRectOffset(moved->frame(), 0, distance));
  }
  UIView::commitAnimations();
}

void TriangleSolverViewController::keyboardWillShow(const Ref<NSNotification>&) {
  // The notification can arrive again while the keyboard is already up, and a second shift would
  // push the views too far.
  if (viewIsRaisedForKeyboard_) return;
  viewIsRaisedForKeyboard_ = true;
  scroll(-scrollUpDistance());
}

void TriangleSolverViewController::keyboardWillHide(const Ref<NSNotification>&) {
  // After a rebuild the flag is down and the views are at rest, so a late hide notification must
  // not move them below their places.
  if (!viewIsRaisedForKeyboard_) return;
  viewIsRaisedForKeyboard_ = false;
  scroll(scrollUpDistance());
  // Ending an edit refreshes the texts but not the drawing, which catches up here as the keyboard
  // leaves.
  if (triangleView_) triangleView_->setNeedsDisplay();
}
