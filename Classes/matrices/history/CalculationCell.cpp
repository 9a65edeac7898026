/*
 * Builds a table row from a horizontal scroller with a calculation's view inside, and replaces
 * both when the row is given another calculation. The creating method stores the calculation and
 * the sheet, makes the two views and asks for a layout, where the calculation's own width decides
 * whether the scroller takes touches. Sheets and sizers are passed on to the calculation view, so
 * without that view there is no sizer to read or set. A self-selecting row turns a tap into a
 * selection followed by a call to the table's delegate.
 */
#include "Classes/matrices/history/CalculationCell.h"

#include <algorithm>

#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

NS_REGISTER_CLASS(CalculationViewScrollView);
NS_REGISTER_CLASS(CalculationCell);
NS_REGISTER_CLASS(SelfSelectingCalculationCell);

Ref<CalculationViewScrollView> CalculationViewScrollView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setShowsVerticalScrollIndicator(false);
  return self<CalculationViewScrollView>();
}

void CalculationCell::removeSubviews() {
  if (calculationView_) calculationView_->removeFromSuperview();
  if (scrollView_) scrollView_->removeFromSuperview();
  calculationView_.reset();
  scrollView_.reset();
}

void CalculationCell::createSubviewsWithCalculationStylesheetSizer(const Ref<Calculation>& calculation,
                                                                   const Ref<QVStyleSheet>& sheet,
                                                                   const Ref<SizerCalculationGeneric>& sizer) {
  // Cells are reused, so the previous calculation's views must leave the content view first;
  // otherwise old and new would lie on top of each other.
  removeSubviews();
  calculation_ = calculation;
  stylesheet_ = sheet;
  scrollView_ = alloc<CalculationViewScrollView>()->initWithFrame(CGRectZero);
  contentView()->addSubview(scrollView_);
  calculationView_ =
      alloc<CalculationView>()->initWithParentStylesheetCalculationSizer(scrollView_, sheet, calculation, sizer);
  if (calculationView_) calculationView_->setUserInteractionEnabled(false);
  setNeedsLayout();
}

void CalculationCell::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  // Sheets are compared by reference, so setting the sheet already in use again passes nothing on,
  // even if its properties have changed; updateStyleSheet does that.
  if (sheet == stylesheet_) return;
  stylesheet_ = sheet;
  updateStyleSheet();
}

void CalculationCell::updateStyleSheet() {
  if (calculationView_) calculationView_->setStylesheet(stylesheet_);
}

Ref<SizerCalculationGeneric> CalculationCell::sizer() const {
  return calculationView_ ? calculationView_->calculationSizer() : nullptr;
}

void CalculationCell::setSizer(const Ref<SizerCalculationGeneric>& sizer) {
  if (calculationView_ && calculationView_->existingSizer() != sizer) calculationView_->setSizer(sizer);
}

void CalculationCell::layoutSubviews() {
  if (scrollView_ && calculationView_) {
    // One point stays free above and below, which uses up the 2 points the history table adds to
    // the measured height.
    const CGRect inset = CGRectInset(bounds(), 0, 1);
    const CGSize own = QVSizerGeneric::classSizeOfObject(calculationView_);
    scrollView_->setFrame(inset);
    // The content is at least as wide as the scroller: in a 320-point row a 500-point calculation
    // can scroll by 180, while a 200-point one gets 320 and stays still.
    scrollView_->setContentSize(CGSizeMake(std::max(own.width, inset.size.width), inset.size.height));
    scrollView_->setUserInteractionEnabled(own.width > inset.size.width);
    calculationView_->setFrame(CGRectMake(0, 0, inset.size.width, inset.size.height));
  }
  super::layoutSubviews();
}

void CalculationCell::selectMe() {
  auto table = UITableViewCell_QVAdditions::qvTableView(self<UITableViewCell>());
  auto path = table ? table->indexPathForCell(self<UITableViewCell>()) : nullptr;
  if (!path) return;
  table->selectRowAtIndexPathAnimatedScrollPosition(path, false, UITableViewScrollPositionNone);
  // Selecting a row from code does not notify the delegate in UIKit, so it is told here as it
  // would be after a tap.
  if (auto delegate = table->tableDelegate().lock()) delegate->tableViewDidSelectRowAtIndexPath(table, path);
}

void SelfSelectingCalculationCell::wasTappedAtPoint(CGPoint) { selectMe(); }
