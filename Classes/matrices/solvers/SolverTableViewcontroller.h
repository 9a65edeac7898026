#pragma once
// The polynomial solvers tab: the linear, quadratic and cubic solvers. Each solver screen is made
// on first use and kept, with the coefficients typed into it, for the run.

#include <array>

#include "Classes/matrices/solvers/PolynomialSolverViewController.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class SolverTableViewcontroller : public QVGenericSettingsViewController {
  NS_CLASS(SolverTableViewcontroller, QVGenericSettingsViewController)
 public:
  Ref<SolverTableViewcontroller> init();
  Ref<UIViewController> initByName() override { return init(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  NSInteger rawNumberOfSectionsInTableView() override { return 1; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger) override { return 3; }
  std::string titleForHeaderInRawSection(NSInteger) override;
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // Row 0 the linear solver, row 1 the quadratic, any other the cubic.
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

  // The solver of a degree 1 to 3 once it has been made; nil before.
  Ref<PolynomialSolverViewController> solverOfDegree(int degree) const;

 private:
  // Slot d holds the solver of degree d; slot 0 is never used.
  std::array<Ref<PolynomialSolverViewController>, 4> polynomialSolverViewControllerArray_;
};
