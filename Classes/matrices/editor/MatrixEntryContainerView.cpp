/*
 * Stacks a sideways-scrolling display of one matrix above its entry keyboard and keeps both in
 * step with the matrix. After an edit, update discards the cached measure, reloads the display,
 * refreshes the keyboard and requests layout. layoutSubviews then places the parts from the frame
 * methods, which share keyboardViewY as the dividing line, so a change there moves both halves
 * together.
 */
#include "Classes/matrices/editor/MatrixEntryContainerView.h"

#include <algorithm>

#include "Classes/calculator/Model.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/editor/MatrixEntryEditView.h"
#include "Classes/matrices/editor/MatrixEntryKeyboardView.h"
#include "Classes/matrices/history/CalculationCell.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

NS_REGISTER_CLASS(MatrixEntryContainerView);

Ref<MatrixEntryContainerView> MatrixEntryContainerView::initWithFrameControllerMatrix(
    CGRect frame, const std::shared_ptr<KeyboardDelegate>& controller, const Ref<QVEWTAMatrix>& matrix) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::blackColor());
  controller_ = controller;
  matrix_ = matrix;
  // The scroll view must come first, because createNamedMatrixView passes it on as the parent.
  createScrollView();
  createNamedMatrixView();
  createKeyboardViewWithController(controller);
  return self<MatrixEntryContainerView>();
}

Ref<MatrixExpression> MatrixEntryContainerView::matrix() { return matrix_; }

void MatrixEntryContainerView::createScrollView() {
  scrollView_ = alloc<CalculationViewScrollView>()->initWithFrame(scrollViewFrame());
  // A provisional size; layoutSubviews replaces it with one that follows the measured matrix.
  scrollView_->setContentSize(CGSizeMake(1000, 400));
  addSubview(scrollView_);
}

Ref<Calculation> MatrixEntryContainerView::calculation() const {
  auto list = Model::m()->matrices();
  // The search goes by object, not by contents, so a copy of a named matrix counts as absent and
  // gives null, as does a missing list.
  const NSInteger index = list ? list->indexOfMatrix(matrix_) : NSNotFound;
  return index == NSNotFound ? nullptr : list->calculationWithMatrixAtIndex(index);
}

void MatrixEntryContainerView::createNamedMatrixView() {
  namedMatrixView_ = alloc<CalculationView>()->initWithParentStylesheetCalculationSizer(
      scrollView_, StyleSheetModel::sharedInstance()->stylesheetForKey("matrixEntry"), calculation(),
      cast<SizerCalculationGeneric>(alloc<SizerCalculationContainer>()->init()));
}

void MatrixEntryContainerView::createKeyboardViewWithController(const std::shared_ptr<KeyboardDelegate>& controller) {
  // Without this, a second call would leave the old keyboard in the view beneath the new one.
  if (keyboardView_) keyboardView_->removeFromSuperview();
  keyboardView_ =
      alloc<MatrixEntryKeyboardView>()->initWithParentFrameController(self<UIView>(), keyboardViewFrame(), controller);
}

Ref<MatrixView> MatrixEntryContainerView::matrixView() const {
  // Goes from the named-matrix view to its right side and then to that view's content. Each step
  // may be absent or of another class, and either case ends in null.
  auto output = namedMatrixView_ ? cast<QVExpressionView>(namedMatrixView_->rightSideView()) : nullptr;
  return output ? cast<MatrixView>(output->contentView()) : nullptr;
}

void MatrixEntryContainerView::update() {
  if (namedMatrixView_) {
    // The calculation shown is always the same object, so its measure must be taken again.
    if (auto sizer = namedMatrixView_->calculationSizer()) sizer->clearCache();
    namedMatrixView_->qvReloadData();
  }
  // Looked up after the reload, so that the flag reaches the matrix view now on show.
  if (auto view = matrixView()) view->setDisableEditing(editingSize_);
  keyboardView_->updateKeyTitles();
  keyboardView_->setNeedsLayout();
  if (auto panel = keyboardView_->editView()) panel->update();
  setNeedsLayout();
}

void MatrixEntryContainerView::editButtonPressed() {
  // Set before the keyboard is told, so an update that follows already finds it on. The matrix
  // view itself learns of it only in update, and the flag stays on until setEditingSize clears it.
  editingSize_ = true;
  keyboardView_->editButtonPressed();
}

void MatrixEntryContainerView::setFrame(CGRect frame) {
  // An unchanged frame returns early and so causes no further layout pass.
  if (CGRectEqualToRect(frame, this->frame())) return;
  super::setFrame(frame);
  setNeedsLayout();
}

CGFloat MatrixEntryContainerView::margin() const { return UIDevice_QVAdditions::qvIsPad() ? 8 : 6; }

CGFloat MatrixEntryContainerView::keyboardViewY() const {
  CGFloat y = 0;
  if (UIDevice_QVAdditions::qvIsPad()) {
    switch (Model::m()->keyboardGeometry()) {
      case 0: y = 630; break;
      case 1: y = 400; break;
      case 2: y = 300; break;
      default: reportErrorCondition(); break;
    }
  } else {
    y = UIDevice_QVAdditions::qvIsTallPhone(UIDevice::currentDevice()) ? 246 : 216;
  }
  // Where qvIOS7 answers false the line sits 50 points higher: a tall phone's 246 becomes 196, a
  // tablet's 630 becomes 580. The scroll view loses those 50 points of height and the keyboard
  // gains them.
  if (!UIDevice_QVAdditions::qvIOS7()) y -= 50;
  return y;
}

CGRect MatrixEntryContainerView::keyboardViewFrame() const {
  const CGFloat m = margin(), y = keyboardViewY();
  const CGSize size = bounds().size;
  // Leaves the margin at both sides and 18 points below. With bounds of 320 × 460, a margin of 6
  // and y = 216, the keyboard is 308 wide and 460 − 216 − 18 = 226 high.
  return CGRectMake(m, y, size.width - 2 * m, size.height - y - 18);
}

CGRect MatrixEntryContainerView::scrollViewFrame() const {
  const CGFloat m = margin();
  return CGRectMake(m, 0, bounds().size.width - 2 * m, keyboardViewY());
}

CGRect MatrixEntryContainerView::namedMatrixViewFrame() const {
  // With no matrix view the size is zero, and the content width then falls back to the scroll
  // view's own.
  const CGSize size = namedMatrixView_ ? QVSizerGeneric::classSizeOfObject(namedMatrixView_) : CGSizeZero;
  return CGRectMake(0, 0, size.width, size.height);
}

void MatrixEntryContainerView::layoutSubviews() {
  super::layoutSubviews();
  keyboardView_->setFrame(keyboardViewFrame());
  const CGRect scroll = scrollViewFrame();
  scrollView_->setFrame(scroll);
  const CGRect named = namedMatrixViewFrame();
  if (namedMatrixView_) namedMatrixView_->setFrame(named);
  // The content is at least as wide as the scroll view. At a width of 308, a matrix 500 wide gives
  // 500 and can scroll, while one 200 wide gives 308 and has nowhere to go. The height equals the
  // view's own, so the content adds no vertical travel.
  scrollView_->setContentSize(CGSizeMake(std::max(scroll.size.width, named.size.width), scroll.size.height));
}
