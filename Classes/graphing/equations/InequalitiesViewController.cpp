/*
 * Shows the model's inequalities one per row and opens the calculator screen on the row that is
 * tapped. The cell builder and the tap handler both fetch their entry through one bounds-checked
 * lookup, so a missing or short array gives a placeholder cell and a tap that does nothing. The
 * rows are rebuilt from the model whenever the list is about to appear, which is how an edit made
 * on the calculator screen becomes visible here.
 */
#include "Classes/graphing/equations/InequalitiesViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/equations/InequalityCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(InequalitiesViewController);

namespace {
// Null for a row the array does not reach. The row count is fixed at four whatever the array
// holds, so callers must expect null.
Ref<InequalityTokens> inequalityAtRow(NSInteger row) {
  auto inequalities = Model::m()->inequalityArray();
  if (!inequalities || row < 0 || row >= static_cast<NSInteger>(inequalities->count())) return nullptr;
  return inequalities->objectAtIndex<InequalityTokens>(row);
}
}  // namespace

Ref<InequalitiesViewController> InequalitiesViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                  const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Inequalities");
  return self<InequalitiesViewController>();
}

void InequalitiesViewController::viewWillAppear(bool animated) {
  if (tableView()) tableView()->reloadData();
  super::viewWillAppear(animated);
}

Ref<UITableViewCell> InequalitiesViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                const Ref<NSIndexPath>& indexPath) {
  NSInteger row = indexPath ? indexPath->row() : 0;
  auto cell = alloc<InequalityCell>()->initWithInequality(inequalityAtRow(row));
  auto color = equationColor(row);
  // Replaces the black that the cell's initializer set; a row without a colour of its own stays
  // black.
  cell->inequalityLabel()->setTextColor(color ? color : UIColor::blackColor());
  return cell;
}

void InequalitiesViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                  const Ref<NSIndexPath>& indexPath) {
  NSInteger row = indexPath ? indexPath->row() : 0;
  auto inequality = inequalityAtRow(row);
  if (!inequality) return;
  // No title and no "Cancel": the keys edit the stored inequality itself.
  pushEntryEditorWithMode(6, row, "", inequality, false);
}
