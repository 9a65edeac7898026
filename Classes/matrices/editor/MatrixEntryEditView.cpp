/*
 * Builds and lays out the panel that shows a matrix's size and offers buttons to change it. The
 * panel keeps no matrix of its own: it climbs the view tree to the nearest container and asks it
 * each time. Initialization creates the subviews without positions, and layoutSubviews() places
 * them later. The frame methods form a chain in which each starts from the one before: title, rows
 * stepper, size text and columns stepper across the first line, then the three buttons below. A
 * longer size text therefore moves whatever stands to its right.
 */
#include "Classes/matrices/editor/MatrixEntryEditView.h"

#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/expression/MatrixExpression.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVTreeWalker.h"

NS_REGISTER_CLASS(MatrixEntryEditView);

CGFloat MatrixEntryEditView::fontSize() { return UIDevice_QVAdditions::qvIsPad() ? 36 : 18; }

Ref<UIFont> MatrixEntryEditView::font() { return UIFont::systemFontOfSize(fontSize()); }

// The search runs again on each call, so the panel follows its container if that switches to
// another matrix. The result is null when no ancestor is a container, and callers must allow for
// that. The cast drops const because the tree walker takes a mutable object.
Ref<MatrixExpression> MatrixEntryEditView::matrix() const {
  auto me = std::const_pointer_cast<MatrixEntryEditView>(self<MatrixEntryEditView>());
  auto holder = QVTreeWalker::sharedInstance()->strictAncestorOfObjectSatisfyingBlock(
      me, [](const Ref<NSObject>& o) { return dynamic_cast<MatrixContainerProtocol*>(o.get()) != nullptr; });
  auto* container = dynamic_cast<MatrixContainerProtocol*>(holder.get());
  return container ? container->matrix() : nullptr;
}

// The base initializer must come first, because matrix() climbs from this view and needs the
// parent in place.
Ref<MatrixEntryEditView> MatrixEntryEditView::initWithParentDelegate(const Ref<UIView>& parent,
                                                                     const Weak<IncrementDecrementProtocol>& delegate) {
  if (!super::initWithParent(parent)) return nullptr;
  setBackgroundColor(UIColor::blackColor());
  const auto m = matrix();
  // Without a matrix the steppers start at 1, the lowest quantity they accept, while the size text
  // shows 0x0.
  rowsIDView_ = alloc<IncrementDecrementView>()->initWithParentQuantityMinMaxDelegate(
      self<UIView>(), m ? m->nRows() : 1, 1, MatrixModel::maxMatrixRows(), delegate);
  columnsIDView_ = alloc<IncrementDecrementView>()->initWithParentQuantityMinMaxDelegate(
      self<UIView>(), m ? m->nColumns() : 1, 1, MatrixModel::maxMatrixColumns(), delegate);
  // The label has to exist before updateMatrixSizeLabelText(), which writes into it without a null
  // check.
  matrixSizeLabel_ = newLabel("");
  updateMatrixSizeLabelText();
  matrixSizeTitleLabel_ = newLabel("Matrix size:");
  clearAllButton_ = newButton("zero matrix", "buttonaWide");
  identityMatrixButton_ = newButton("identity matrix", "buttonaWide");
  okButton_ = newButton("OK", "buttonj");
  return self<MatrixEntryEditView>();
}

// The zero frame is a placeholder until layoutSubviews() measures the text.
Ref<UILabel> MatrixEntryEditView::newLabel(const std::string& text) {
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setText(text);
  label->setTextColor(UIColor::whiteColor());
  label->setBackgroundColor(UIColor::clearColor());
  label->setFont(font());
  addSubview(label);
  return label;
}

Ref<UIButton> MatrixEntryEditView::newButton(const std::string& title, const std::string& imageName) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  button->setTitleForState(title, UIControlStateNormal);
  button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed(imageName), UIControlStateNormal);
  button->titleLabel()->setFont(font());
  addSubview(button);
  return button;
}

// The new text can be wider or narrower, which shifts the columns stepper, so a layout pass is
// requested as well.
void MatrixEntryEditView::update() {
  updateMatrixSizeLabelText();
  setNeedsLayout();
}

// Two rows and three columns give "2x3". The casts make the arguments match the %ld in the format.
void MatrixEntryEditView::updateMatrixSizeLabelText() {
  const auto m = matrix();
  matrixSizeLabel_->setText(
      NSStringWithFormat("%ldx%ld", static_cast<long>(m ? m->nRows() : 0), static_cast<long>(m ? m->nColumns() : 0)));
}

CGRect MatrixEntryEditView::matrixSizeTitleLabelFrame() const {
  const CGSize size = UILabel_QVAdditions::qv_oneLineSize(matrixSizeTitleLabel_);
  return CGRectMake(kLeftMargin, kTopMargin, size.width, size.height);
}

// The stepper is a square centred on the title's line. A title 22 high at y 30 gives a side of 52
// and a y of 15, so both have their middle at 41.
CGRect MatrixEntryEditView::rowsIDViewFrame() const {
  const CGRect title = matrixSizeTitleLabelFrame();
  const CGFloat side = std::trunc(title.size.height + 30);
  return CGRectMake(CGRectGetMaxX(title) + kElementSpacing, std::trunc(title.origin.y - 15), side, side);
}

CGRect MatrixEntryEditView::matrixSizeLabelFrame() const {
  const CGSize size = UILabel_QVAdditions::qv_oneLineSize(matrixSizeLabel_);
  return CGRectMake(CGRectGetMaxX(rowsIDViewFrame()) + kElementSpacing, matrixSizeTitleLabelFrame().origin.y,
                    size.width, size.height);
}

// Same square and height on the line as the rows stepper, only moved right. If the rows stepper
// ends at x 182 and the size text is 30 wide, the text spans 192 to 222 and this stepper starts at
// 232.
CGRect MatrixEntryEditView::columnsIDViewFrame() const {
  CGRect frame = rowsIDViewFrame();
  frame.origin.x = CGRectGetMaxX(matrixSizeLabelFrame()) + kElementSpacing;
  return frame;
}

// Measured from the stepper's bottom, not the title's, because the stepper reaches further down.
CGRect MatrixEntryEditView::clearAllButtonFrame() const {
  const CGSize size = UIButton_QVAdditions::qvSizeThatFits(clearAllButton_);
  return CGRectMake(matrixSizeTitleLabelFrame().origin.x, CGRectGetMaxY(rowsIDViewFrame()) + kElementSpacing,
                    size.width, size.height);
}

CGRect MatrixEntryEditView::identityMatrixButtonFrame() const {
  const CGRect zero = clearAllButtonFrame();
  const CGSize size = UIButton_QVAdditions::qvSizeThatFits(identityMatrixButton_);
  return CGRectMake(zero.origin.x, CGRectGetMaxY(zero) + kElementSpacing, size.width, size.height);
}

// OK normally goes under "identity matrix". If that button ends at y 157 and OK is 40 high, OK
// would end at 207: it stays there in a panel 207 high or more, and moves beside in one of 200.
CGRect MatrixEntryEditView::okButtonFrame() const {
  const CGRect identity = identityMatrixButtonFrame();
  const CGSize size = UIButton_QVAdditions::qvSizeThatFits(okButton_);
  CGRect frame = CGRectMake(identity.origin.x, CGRectGetMaxY(identity) + kElementSpacing, size.width, size.height);
  // Below the panel there is no room: beside "identity matrix" instead.
  if (CGRectGetMaxY(frame) > bounds().size.height) {
    frame.origin = CGPointMake(CGRectGetMaxX(identity) + kElementSpacing, identity.origin.y);
  }
  return frame;
}

// The frame methods use one another's results and not the frames set here, so a changed text or
// panel size is picked up in a single pass.
void MatrixEntryEditView::layoutSubviews() {
  super::layoutSubviews();
  matrixSizeTitleLabel_->setFrame(matrixSizeTitleLabelFrame());
  rowsIDView_->setFrame(rowsIDViewFrame());
  matrixSizeLabel_->setFrame(matrixSizeLabelFrame());
  columnsIDView_->setFrame(columnsIDViewFrame());
  clearAllButton_->setFrame(clearAllButtonFrame());
  identityMatrixButton_->setFrame(identityMatrixButtonFrame());
  okButton_->setFrame(okButtonFrame());
}
