#include "Classes/matrices/solvers/SolverTableViewcontroller.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UITableViewCell.h"

NS_REGISTER_CLASS(SolverTableViewcontroller);

namespace {
constexpr const char* kTitle = "Polynomial Solvers";
constexpr const char* kRowTitles[] = {"Linear Equation Solver", "Quadratic Equation Solver", "Cubic Equation Solver"};
}  // namespace

Ref<SolverTableViewcontroller> SolverTableViewcontroller::init() {
  super::init();
  return self<SolverTableViewcontroller>();
}

void SolverTableViewcontroller::viewDidLoad() {
  UITableViewController::viewDidLoad();
  navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Solvers", UIBarButtonItemStyleBordered, nullptr, nullptr));
  polynomialSolverViewControllerArray_.fill(nullptr);
  setTitle(kTitle);
}

void SolverTableViewcontroller::viewWillAppear(bool animated) {
  UITableViewController::viewWillAppear(animated);
  setTitle(kTitle);
}

NSInteger SolverTableViewcontroller::numberOfSectionsInTableView(const Ref<UITableView>&) { return 1; }

NSInteger SolverTableViewcontroller::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) { return 3; }

std::string SolverTableViewcontroller::tableViewTitleForHeaderInSection(const Ref<UITableView>&, NSInteger) {
  return kTitle;
}

CGFloat SolverTableViewcontroller::tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) { return 22; }

Ref<UITableViewCell> SolverTableViewcontroller::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const Ref<NSIndexPath>& indexPath) {
  auto cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  const NSInteger row = indexPath->row();
  cell->textLabel()->setText(row >= 0 && row < 3 ? kRowTitles[row] : "");
  cell->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return cell;
}

void SolverTableViewcontroller::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                 const Ref<NSIndexPath>& indexPath) {
  const int degree = indexPath->row() == 0 ? 1 : indexPath->row() == 1 ? 2 : 3;
  auto& solver = polynomialSolverViewControllerArray_[static_cast<size_t>(degree)];
  if (!solver) solver = alloc<PolynomialSolverViewController>()->init();
  solver->setDegree(degree);
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(solver, true);
}

Ref<PolynomialSolverViewController> SolverTableViewcontroller::solverOfDegree(int degree) const {
  return degree >= 1 && degree <= 3 ? polynomialSolverViewControllerArray_[static_cast<size_t>(degree)] : nullptr;
}
