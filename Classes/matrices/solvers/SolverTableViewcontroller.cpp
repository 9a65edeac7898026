/*
 * Shows a fixed table of three solvers and opens the one chosen. Rows count from 0 and degrees
 * from 1, and the cache of solver screens is indexed by degree. Choosing a row takes the screen
 * from its slot, or creates it there, sets its degree and pushes it.
 */
#include "Classes/matrices/solvers/SolverTableViewcontroller.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(SolverTableViewcontroller);

namespace {
constexpr const char* kTitle = "Polynomial Solvers";
constexpr const char* kRowTitles[] = {"Linear Equation Solver", "Quadratic Equation Solver", "Cubic Equation Solver"};
}  // namespace

Ref<SolverTableViewcontroller> SolverTableViewcontroller::init() {
  if (!super::init()) return nullptr;
  setTitleWhenVisible(kTitle);
  return self<SolverTableViewcontroller>();
}

void SolverTableViewcontroller::viewDidLoad() {
  super::viewDidLoad();
  // A navigation bar takes its back button from the screen underneath, so this title appears on
  // the solver screens, not on this one.
  navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Solvers", UIBarButtonItemStyleBordered, nullptr, nullptr));
  // With the slots empty, the next choice of a row makes a new solver screen with blank fields.
  polynomialSolverViewControllerArray_.fill(nullptr);
  setTitle(kTitle);
}

void SolverTableViewcontroller::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  setTitle(kTitle);
}

std::string SolverTableViewcontroller::titleForHeaderInRawSection(NSInteger) { return kTitle; }

CGFloat SolverTableViewcontroller::tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) { return 22; }

Ref<UITableViewCell> SolverTableViewcontroller::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                               const Ref<NSIndexPath>& indexPath) {
  // A null path becomes row −1, which fails the range check below and goes to the base class
  // instead of indexing kRowTitles.
  const NSInteger row = indexPath ? indexPath->row() : -1;
  if (row < 0 || row >= 3) return super::tableViewCellForRowAtIndexPath(tableView, indexPath);
  auto cell = alloc<QVTextSettingsCell>()->initWithText(kRowTitles[row]);
  cell->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  return cell;
}

void SolverTableViewcontroller::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                 const Ref<NSIndexPath>& indexPath) {
  const NSInteger row = indexPath ? indexPath->row() : -1;
  // Every value gives a degree from 1 to 3, so the slot index stays within the array; a null path
  // opens the cubic solver.
  const int degree = row == 0 ? 1 : row == 1 ? 2 : 3;
  // Taken by reference, so that the assignment below fills the slot itself.
  auto& solver = polynomialSolverViewControllerArray_[static_cast<size_t>(degree)];
  if (!solver) solver = alloc<PolynomialSolverViewController>()->init();
  // Must come before the push, because the solver builds its fields from the degree when its view
  // loads.
  solver->setDegree(degree);
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(solver, true);
}

Ref<PolynomialSolverViewController> SolverTableViewcontroller::solverOfDegree(int degree) const {
  // Out-of-range degrees give null rather than reading past the array, and asking never creates a
  // solver.
  return degree >= 1 && degree <= 3 ? polynomialSolverViewControllerArray_[static_cast<size_t>(degree)] : nullptr;
}
