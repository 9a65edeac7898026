/*
 * Interleaves the model's two parametric lists into one table: row 2k is entry k of the x list and
 * row 2k+1 is entry k of the y list. The row's parity picks the list and half the row number picks
 * the entry. Building a cell and opening the editor both rest on this mapping, so they must change
 * together.
 */
#include "Classes/graphing/equations/ParametricEquationsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/equations/ParametricEquationCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UITabBarItem.h"

NS_REGISTER_CLASS(ParametricEquationsViewController);

namespace {
// Even rows are the x list, odd rows the y list.
Ref<ExpressionList> listOfRow(NSInteger row) {
  auto model = Model::m();
  return row % 2 == 0 ? model->parametricX() : model->parametricY();
}
}  // namespace

Ref<ParametricEquationsViewController> ParametricEquationsViewController::initWithNibNameBundle(
    const std::string& nibName, const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Parametric Equations");
  // Must follow setTitle(), which in UIKit also renames the tab; in the other order the long title
  // would end up there.
  tabBarItem()->setTitle("Equations");
  return self<ParametricEquationsViewController>();
}

void ParametricEquationsViewController::viewWillAppear(bool animated) {
  if (tableView()) tableView()->reloadData();
  super::viewWillAppear(animated);
}

NSInteger ParametricEquationsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  auto x = Model::m()->parametricX();
  // The x list alone sets the count, so the y list is taken to be as long: four x entries make
  // eight rows.
  return x ? 2 * x->nExpressions() : 0;
}

Ref<UITableViewCell> ParametricEquationsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  auto cell = alloc<ParametricEquationCell>()->initWithReuseIdentifier("");
  NSInteger row = indexPath ? indexPath->row() : 0;
  NSInteger pair = row / 2;
  if (auto list = listOfRow(row)) cell->label()->setText(list->descriptionWithIndex(pair));
  // The colour goes by pair, so rows 4 and 5 both take colour 2 and read as one curve.
  auto color = equationColor(pair);
  cell->label()->setTextColor(color ? color : UIColor::blackColor());
  return cell;
}

CGFloat ParametricEquationsViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                            const Ref<NSIndexPath>& indexPath) {
  // Exactly half, with no rounding: eight rows fill the room of four.
  return super::tableViewHeightForRowAtIndexPath(tableView, indexPath) / 2;
}

void ParametricEquationsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                         const Ref<NSIndexPath>& indexPath) {
  NSInteger row = indexPath ? indexPath->row() : 0;
  // Row 5, for example, opens entry 2 of the y list in mode 4; row 4 opens entry 2 of the x list
  // in mode 3.
  pushEditorOfCopyOfEntry(listOfRow(row), row / 2, row % 2 == 0 ? 3 : 4, "Equation");
}
