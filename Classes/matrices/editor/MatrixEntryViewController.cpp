/*
 * Runs the screen on which one matrix is edited. The container view holds the matrix view and the
 * keyboard, and the keyboard in turn holds the size panel, so both are reached through the
 * container and may be null before viewDidLoad() has built it. Key input, panel buttons and
 * stepper presses arrive here as the keyboard's delegate or as button actions. Handlers that alter
 * the matrix write to the shared matrix object and then call update(), which refreshes the views
 * from it.
 */
#include "Classes/matrices/editor/MatrixEntryViewController.h"

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/MatrixEntryContainerView.h"
#include "Classes/matrices/editor/MatrixEntryEditView.h"
#include "Classes/matrices/editor/MatrixEntryKeyboardView.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(MatrixEntryViewController);

// The matrix may be null, as it is when the screen is created by name; the handlers that change it
// test for that.
Ref<MatrixEntryViewController> MatrixEntryViewController::initWithMatrix(const Ref<QVEWTAMatrix>& matrix) {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  matrix_ = matrix;
  setTitle("Matrix Entry");
  return self<MatrixEntryViewController>();
}

bool MatrixEntryViewController::hasNavBar() { return UIDevice_QVAdditions::qvIsPad(); }

CGRect MatrixEntryViewController::contentFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, hasNavBar(), true);
}

// The container must come first, because setupEditView() finds the panel's buttons through it.
void MatrixEntryViewController::viewDidLoad() {
  super::viewDidLoad();
  createContainerView();
  setupEditView();
}

void MatrixEntryViewController::createContainerView() {
  view()->setBackgroundColor(UIColor::blackColor());
  container_ = alloc<MatrixEntryContainerView>()->initWithFrameControllerMatrix(
      contentFrame(), std::static_pointer_cast<KeyboardDelegate>(self<MatrixEntryViewController>()), matrix_);
  // The container's subviews are not resized automatically when layoutView() gives it a new frame.
  container_->setAutoresizesSubviews(false);
  view()->addSubview(container_);
}

void MatrixEntryViewController::setupEditView() {
  auto panel = matrixEntryEditView();
  if (!panel) return;
  // The buttons keep these handlers and are themselves kept alive through this controller's views.
  // A strong capture would close that circle and the screen would never be released.
  auto weakSelf = this->weakSelf<MatrixEntryViewController>();
  auto connect = [&](const Ref<UIButton>& button, void (MatrixEntryViewController::*action)()) {
    button->addTargetActionForControlEvents(
        self<NSObject>(),
        [weakSelf, action](const Ref<UIControl>&, UIEvent*) {
          if (auto me = weakSelf.lock()) ((*me).*action)();
        },
        UIControlEventTouchUpInside);
  };
  connect(panel->clearAllButton(), &MatrixEntryViewController::clearAll);
  connect(panel->identityMatrixButton(), &MatrixEntryViewController::setIdentityMatrix);
  connect(panel->okButton(), &MatrixEntryViewController::okButtonPressed);
}

// Where the screen has no navigation bar, the bar is hidden before the view shows; the list screen
// brings it back when it reappears. The frame is set last, after the bar's state has changed.
void MatrixEntryViewController::viewWillAppear(bool animated) {
  if (!hasNavBar()) {
    if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(true, animated);
  }
  super::viewWillAppear(animated);
  layoutView();
}

void MatrixEntryViewController::viewDidAppear(bool animated) {
  updateDisplay();
  super::viewDidAppear(animated);
}

void MatrixEntryViewController::layoutView() {
  if (container_) container_->setFrame(contentFrame());
}

void MatrixEntryViewController::updateDisplay() {
  layoutView();
  if (container_) container_->update();
}

void MatrixEntryViewController::update() {
  if (!container_) return;
  container_->update();
  layoutView();
}

// A missing view is reported here, whereas editingObject() reads the container directly and
// quietly answers null.
Ref<MatrixView> MatrixEntryViewController::matrixView() const {
  auto view = container_ ? container_->matrixView() : nullptr;
  checkCondition(view != nullptr);
  return view;
}

Ref<MatrixEntryEditView> MatrixEntryViewController::matrixEntryEditView() const {
  auto keyboard = container_ ? container_->keyboardView() : nullptr;
  return keyboard ? keyboard->editView() : nullptr;
}

std::shared_ptr<QVInputProtocol> MatrixEntryViewController::editingObject() {
  auto view = container_ ? container_->matrixView() : nullptr;
  return view ? view->editingEntry() : nullptr;
}

// The two words are commands for this screen and must be caught before the base handles them.
// Other strings, and objects that are not strings, go on to the base.
void MatrixEntryViewController::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  if (auto text = cast<NSString>(object)) {
    if (text->string() == "size") return editButtonPressed();
    if (text->string() == "save") return saveButtonPressed();
  }
  super::qvHandleUserInputWithObject(object);
}

void MatrixEntryViewController::editButtonPressed() {
  if (container_) container_->editButtonPressed();
  update();
}

void MatrixEntryViewController::saveButtonPressed() {
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void MatrixEntryViewController::leftButtonPressed() {
  auto entry = editingObject();
  // A true result means the cursor moved within the entry, and that ends the key press. Only a
  // false one, at the entry's start, leads to the previous field.
  if (!entry || entry->moveCursor(-1)) return;
  if (auto view = matrixView()) view->moveToPreviousField();
}

void MatrixEntryViewController::rightButtonPressed() {
  auto entry = editingObject();
  // Mirrors the left key: the next field is reached only when the cursor cannot move further
  // right.
  if (!entry || entry->moveCursor(1)) return;
  if (auto view = matrixView()) view->moveToNextField();
}

void MatrixEntryViewController::clearAll() {
  if (matrix_) matrix_->clearAll();
  update();
}

void MatrixEntryViewController::setIdentityMatrix() {
  if (matrix_) matrix_->reset();
  update();
}

// Two states are closed together: the container's size editing and the keyboard's panel flag.
// Clearing only one would leave the container and the keyboard disagreeing about whether the panel
// is open.
void MatrixEntryViewController::okButtonPressed() {
  if (container_) container_->setEditingSize(false);
  if (auto keyboard = container_ ? container_->keyboardView() : nullptr) keyboard->setEditViewIsShowing(false);
  update();
}

// The sender is compared by identity with the panel's two steppers to choose the dimension. With a
// limit of 5, a matrix of 4 columns gets a fifth, and one of 5 or more stays as it is. The views
// are refreshed in either case.
void MatrixEntryViewController::incrementButtonPressed(const Ref<NSObject>& sender) {
  auto panel = matrixEntryEditView();
  if (matrix_ && panel) {
    if (sender == panel->rowsIDView()) {
      matrix_->addRow();
    } else if (sender == panel->columnsIDView() && matrix_->nColumns() < MatrixModel::maxMatrixColumns()) {
      // A matrix read wider than the limit would otherwise grow on every press.
      matrix_->addColumn();
    }
  }
  update();
}

// The last row or column goes, together with its entries. The minimum of 1 is given to the
// steppers at creation and is not tested again here.
void MatrixEntryViewController::decrementButtonPressed(const Ref<NSObject>& sender) {
  auto panel = matrixEntryEditView();
  if (matrix_ && panel) {
    if (sender == panel->rowsIDView()) {
      matrix_->removeLastRow();
    } else if (sender == panel->columnsIDView()) {
      matrix_->removeLastColumn();
    }
  }
  update();
}
