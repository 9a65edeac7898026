#pragma once
// The list of the ten named matrices, each row the name, "=" and the matrix as it is now; a row
// opens that matrix's entry screen. The rows are read again every time the list appears.

#include "Platform/UIKit/UITableViewController.h"

class CalculatorStyleSheet;
class MatrixList;
class QVStyleSheet;

class MatrixListViewController : public UITableViewController {
  NS_CLASS(MatrixListViewController, UITableViewController)
 public:
  // The application model's matrices.
  Ref<MatrixListViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  Ref<MatrixListViewController> initWithMatrixList(const Ref<MatrixList>& list);

  void viewWillAppear(bool animated) override;
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation orientation) override;

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& ip) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& ip) override;
  void tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                 const Ref<NSIndexPath>& ip) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& ip) override;

  Ref<MatrixList> matrixList() const { return matrixList_; }
  Ref<CalculatorStyleSheet> stylesheet() const { return stylesheet_; }
  // Kept for the creator; the rows do not use it.
  Ref<QVStyleSheet> leftSideStyleSheet() const { return leftSideStyleSheet_; }
  void setLeftSideStyleSheet(const Ref<QVStyleSheet>& sheet) { leftSideStyleSheet_ = sheet; }

 private:
  Ref<MatrixList> matrixList_;
  Ref<CalculatorStyleSheet> stylesheet_;
  Ref<QVStyleSheet> leftSideStyleSheet_;
};
