/*
 * Lays out an equation row with an adjustable matrix and a reset button inside a horizontally
 * scrolling view, and announces changes of the matrix. The generic class builds and places the
 * views and asks its subclass for the matrix, its view and the coordinate names; the linear class
 * takes the matrix from MatrixModel. Creation runs from setUp, so the matrix must be usable by
 * then. Later changes go through qvReloadData, which refreshes the row and then posts the
 * notification that makes the pictures read the model again.
 */
#include "Classes/matrices/explorer/TransformationExplorerDriverView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/explorer/AdjustableNumberMatrixView.h"
#include "Classes/matrices/explorer/CatView.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/UIButton.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"

NS_REGISTER_CLASS(TransformationExplorerDriverViewGeneric);
NS_REGISTER_CLASS(TransformationExplorerDriverViewLinear);

namespace {
constexpr const char* kStyleSheetName = "adjustableNumberMatrix";

// The matrix views of the coordinate vectors in the row: shown, never edited.
void disableEditingOfVectorsIn(const Ref<UIView>& view) {
  for (const auto& subview : view->subviews()) {
    // A matrix view counts as a vector when it has a QVEWTAMatrix; any other view is searched
    // further down, so vectors nested at any depth are found.
    if (auto matrixView = cast<MatrixView>(subview); matrixView && matrixView->ewtaMatrix()) {
      matrixView->setDisableEditing(true);
    } else {
      disableEditingOfVectorsIn(subview);
    }
  }
}
}  // namespace

void TransformationExplorerDriverViewGeneric::setUp() {
  super::setUp();
  createSubviews();
}

void TransformationExplorerDriverViewGeneric::createSubviews() {
  createTransformationView();
  createResetButton();
}

Ref<QVComplexMatrix> TransformationExplorerDriverViewGeneric::transformationMatrix() const {
  reportErrorCondition();
  return nullptr;
}

std::vector<std::string> TransformationExplorerDriverViewGeneric::createXYArray() const {
  reportErrorCondition();
  return {};
}

Ref<UIView> TransformationExplorerDriverViewGeneric::createTransformationMatrixView() {
  reportErrorCondition();
  return nullptr;
}

void TransformationExplorerDriverViewGeneric::createTransformationView() {
  // A repeated call replaces the row, so the old one must leave the view first or both would be
  // shown.
  if (transformationView_) transformationView_->removeFromSuperview();
  auto elements = alloc<NSMutableArray>()->init();
  elements->addObject(QVEWTAMatrix::columnVectorWithStringArray({"x'", "y'"}));
  elements->addObject(NSString::stringWithString("="));
  // A null matrix view or an empty name list is left out, and the row is built from the remaining
  // elements.
  if (auto matrixView = createTransformationMatrixView()) elements->addObject(matrixView);
  const auto xy = createXYArray();
  if (!xy.empty()) elements->addObject(QVEWTAMatrix::columnVectorWithStringArray(xy));
  elements->addObject(NSValue::valueWithCGSize(CGSizeMake(5, 5)));
  transformationView_ = QVRowView::newWithParentStylesheetArray(
      self<UIView>(), StyleSheetModel::sharedInstance()->stylesheetForKey(kStyleSheetName), elements);
  disableEditingOfVectorsIn(transformationView_);
  transformationView_->qvReloadData();
}

void TransformationExplorerDriverViewGeneric::createResetButton() {
  resetButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
  resetButton_->setTitleForState("reset", UIControlStateNormal);
  resetButton_->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed("buttonaWide"), UIControlStateNormal);
  // The button belongs to this view and holds the action, so a strong capture would keep the two
  // alive in a cycle.
  auto weakSelf = this->weakSelf<TransformationExplorerDriverViewGeneric>();
  resetButton_->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->resetButtonPressed();
      },
      UIControlEventTouchUpInside);
  addSubview(resetButton_);
}

void TransformationExplorerDriverViewGeneric::resetButtonPressed() {
  // The identity is written into the existing matrix instead of a new one being installed, so the
  // matrix view made at creation still refers to the model's matrix. The reload then refreshes the
  // row and the picture.
  if (auto matrix = transformationMatrix()) matrix->setIdentityMatrix();
  qvReloadData();
}

void TransformationExplorerDriverViewGeneric::qvReloadData() {
  if (transformationView_) {
    transformationView_->qvReloadData();
    // Done again after the reload, so that vector views made during it are also closed to editing.
    disableEditingOfVectorsIn(transformationView_);
  }
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(CatViewShouldUpdateNotification, self<NSObject>());
}

CGFloat TransformationExplorerDriverViewGeneric::qvDesiredHeight() {
  return transformationView_ ? QVSizerGeneric::classSizeOfObject(transformationView_).height : 0;
}

void TransformationExplorerDriverViewGeneric::updateContentSize() {
  const CGSize own = bounds().size;
  const CGFloat tw = transformationView_ ? QVSizerGeneric::classSizeOfObject(transformationView_).width : 0;
  const CGFloat bw = resetButton_ ? UIButton_QVAdditions::qvSizeThatFits(resetButton_).width : 0;
  // The 20 leaves room around the button. With a width of 320, a row of 280 and a button of 60,
  // the content is 360 wide; with a row of 200 the sum is 280 and the content stays at 320. The
  // content height equals the view's own, so there is nothing to scroll vertically.
  setContentSize(CGSizeMake(std::max(own.width, tw + bw + 20), own.height));
  // The jump to the right end waits for a real width and happens once; layout runs again while
  // scrolling, and repeating it would undo the user's scrolling. In the 360-wide case the offset
  // is 40.
  if (!contentOffsetHasBeenSet_ && own.width != 0) {
    setContentOffset(CGPointMake(contentSize().width - own.width, 0));
    contentOffsetHasBeenSet_ = true;
  }
}

CGRect TransformationExplorerDriverViewGeneric::transformationViewFrame() {
  const CGSize size = transformationView_ ? QVSizerGeneric::classSizeOfObject(transformationView_) : CGSizeZero;
  const CGSize content = contentSize();
  // Places the row in the bottom right corner of the content, not of the visible bounds.
  return CGRectMake(content.width - size.width, content.height - size.height, size.width, size.height);
}

CGRect TransformationExplorerDriverViewGeneric::resetButtonFrame() {
  const CGSize size = UIButton_QVAdditions::qvSizeThatFits(resetButton_);
  // Centres the button in the space left of the row: with the row starting at 80 and a button 60
  // wide, x is 10. The button must exist here; layoutSubviews checks that.
  return CGRectMake(std::trunc((transformationViewFrame().origin.x - size.width) * 0.5), 5, size.width, size.height);
}

void TransformationExplorerDriverViewGeneric::layoutSubviews() {
  super::layoutSubviews();
  // Comes first because both frames below are computed from the content size it sets.
  updateContentSize();
  if (transformationView_) transformationView_->setFrame(transformationViewFrame());
  if (resetButton_) resetButton_->setFrame(resetButtonFrame());
}

void TransformationExplorerDriverViewLinear::repairExplorerLinearTransformation() {
  const auto model = MatrixModel::m();
  const auto matrix = model->explorerLinearTransformation();
  // One bad entry discards the whole matrix: 10 passes, while 10.5 or 1 + 2i brings in the
  // identity. The size is tested first so that the loops read only existing entries, and both
  // loops stop at the first failure.
  bool usable = matrix && matrix->nRows() == 2 && matrix->nColumns() == 2;
  for (int32_t i = 0; usable && i < 2; ++i) {
    for (int32_t j = 0; usable && j < 2; ++j) {
      const ComplexDouble z = matrix->complexAtRowColumn(i, j);
      usable = std::isfinite(z.real()) && z.imag() == 0 && z.real() >= -10 && z.real() <= 10 &&
               matrix->numberAtRowColumn(i, j) != nullptr;
    }
  }
  if (usable) return;
  auto identity = alloc<QVComplexMatrix>()->initWithRowsColumns(2, 2);
  identity->setIdentityMatrix();
  model->setExplorerLinearTransformation(identity);
}

void TransformationExplorerDriverViewLinear::setUp() {
  // Must precede the base setUp, which builds the matrix view from whatever matrix the model holds
  // at that moment.
  repairExplorerLinearTransformation();
  super::setUp();
}

Ref<QVComplexMatrix> TransformationExplorerDriverViewLinear::transformationMatrix() const {
  return MatrixModel::m()->explorerLinearTransformation();
}

Ref<UIView> TransformationExplorerDriverViewLinear::createTransformationMatrixView() {
  // Created without a parent, since the row receives it as one of its elements.
  return alloc<AdjustableNumberMatrixView>()->initWithParentStylesheetComplexMatrix(
      nullptr, StyleSheetModel::sharedInstance()->stylesheetForKey(kStyleSheetName), transformationMatrix());
}
