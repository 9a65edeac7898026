#pragma once
// The "Table" tab: the values of the current equations at 111 evenly spaced values of the variable
// (x, θ or t), one row each, in the equation colours; a tap on a row lists its values on a screen
// of their own, and "edit" changes the start and the step. Graphs without a table (implicit
// functions, inequalities, statistics) and a function list with nothing saved show one notice row.

#include <optional>
#include <string>

#include "Classes/expression/ComplexDouble.h"
#include "Platform/UIKit/UITableViewController.h"

class ExpressionList;
class UIFont;
class ValueTableView;

class ValueTableViewController : public UITableViewController {
  NS_CLASS(ValueTableViewController, UITableViewController)
 public:
  static constexpr NSInteger kRowCount = 111;

  Ref<ValueTableViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  Ref<ExpressionList> target() const { return target_.lock(); }
  Ref<ExpressionList> xtarget() const { return xtarget_.lock(); }
  Ref<ExpressionList> ytarget() const { return ytarget_.lock(); }
  Ref<ValueTableView> valueTableView();

  // --- Sizes: up to 650 points of width, and wider ---
  bool isWide();
  CGFloat marginForTable();
  CGFloat valueTableLabelFontSize();
  Ref<UIFont> valueTableLabelFont();
  CGFloat leftLabelWidth();
  CGFloat rowHeightIfNotParametric();
  CGFloat labelVerticalMargin() { return 2; }
  CGFloat labelHeight() { return rowHeightIfNotParametric() - labelVerticalMargin(); }
  // One line per parametric pair that has both halves.
  CGFloat rowHeight();

  // The targets from the model by graph type, handed to the table, which reloads.
  void reloadAll();
  // The notice that stands instead of the values, when there is one.
  std::optional<std::string> customTextForRowZero();
  int outputType() const;
  // A fraction or mixed number when the output type asks for one and the value has one.
  std::string tableDisplayStringWithComplex(ComplexDouble z) const;
  // The name of the variable: the x list's for parametric graphs, else the target's ("" without one).
  std::string variableName() const;
  void editStartXAndDx();

  // The table is a ValueTableView.
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UIView> tableViewViewForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  // The notice row selects nothing.
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                     const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

 private:
  Ref<UITableViewCell> noticeCell(const Ref<UITableView>& tableView, const std::string& notice);
  Ref<UITableViewCell> valueCell(const Ref<UITableView>& tableView, NSInteger row);
  Ref<UITableViewCell> parametricValueCell(const Ref<UITableView>& tableView, NSInteger row);

  Weak<ExpressionList> target_;
  Weak<ExpressionList> xtarget_;
  Weak<ExpressionList> ytarget_;
};
