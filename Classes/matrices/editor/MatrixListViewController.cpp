/*
 * Shows the named matrices as a table and opens the tapped one for editing. Each row asks the
 * matrix list for a calculation object, which is measured for the row height and drawn in the
 * cell. Both steps use the same style sheet, so the height fits what is drawn. The table holds no
 * copies of its own, and reloading it is enough to show edits made on the entry screen.
 */
#include "Classes/matrices/editor/MatrixListViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/editor/MatrixEntryViewController.h"
#include "Classes/matrices/history/CalculationCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

NS_REGISTER_CLASS(MatrixListViewController);

Ref<MatrixListViewController> MatrixListViewController::init() { return initWithMatrixList(Model::m()->matrices()); }

// A null list is accepted and gives an empty table. The style sheet is looked up once, and the row
// height check requires it.
Ref<MatrixListViewController> MatrixListViewController::initWithMatrixList(const Ref<MatrixList>& list) {
  if (!super::initWithStyle(UITableViewStylePlain)) return nullptr;
  matrixList_ = list;
  setTitle("Matrix Entry");
  stylesheet_ = StyleSheetModel::sharedInstance()->stylesheetForKey("matrixList");
  return self<MatrixListViewController>();
}

// Reloading here picks up changes made on the entry screen, which edits the matrices in place. The
// navigation bar is shown again because that screen hides it on a phone.
void MatrixListViewController::viewWillAppear(bool animated) {
  if (auto table = tableView()) {
    UITableView_QVAdditions::qvZeroSeparatorInset(table);
    table->reloadData();
  }
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, animated);
  super::viewWillAppear(animated);
}

// A reload makes the table ask for heights and cells again at the new width.
void MatrixListViewController::didRotateFromInterfaceOrientation(UIInterfaceOrientation) {
  if (auto table = tableView()) table->reloadData();
}

NSInteger MatrixListViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return matrixList_ ? matrixList_->count() : 0;
}

CGFloat MatrixListViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                   const Ref<NSIndexPath>& ip) {
  checkCondition(stylesheet_ != nullptr);
  auto calculation = matrixList_ ? matrixList_->calculationWithMatrixAtIndex(ip->row()) : nullptr;
  // A row without a calculation still gets a usable height.
  if (!calculation) return 44;
  return QVSizerGeneric::classSizeOfObjectWithStyleSheet(calculation, stylesheet_).height;
}

// A new cell is built on each request, with no reuse queue, so no old matrix content can linger in
// it.
Ref<UITableViewCell> MatrixListViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                              const Ref<NSIndexPath>& ip) {
  auto cell = cast<SelfSelectingCalculationCell>(
      alloc<SelfSelectingCalculationCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, ""));
  cell->createSubviewsWithCalculationStylesheetSizer(
      matrixList_ ? matrixList_->calculationWithMatrixAtIndex(ip->row()) : nullptr, stylesheet_,
      cast<SizerCalculationGeneric>(alloc<SizerCalculationContainer>()->init()));
  return cell;
}

void MatrixListViewController::tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                         const Ref<UITableViewCell>& cell,
                                                                         const Ref<NSIndexPath>&) {
  cell->contentView()->setBackgroundColor(UIColor::whiteColor());
}

// The entry screen receives the matrix that the list hands out, so it works on the list's entry.
// An index without a matrix opens nothing.
void MatrixListViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) {
  auto matrix = matrixList_ ? matrixList_->matrixAtIndex(ip->row()) : nullptr;
  if (!matrix) return;
  auto entry = alloc<MatrixEntryViewController>()->initWithMatrix(matrix);
  entry->setTitle("Matrix Entry");
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(entry, true);
}
