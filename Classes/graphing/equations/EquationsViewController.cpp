/*
 * Fills the equation list for the graph type that the model currently holds. The title, the
 * entering mode and the list are looked up in the model whenever they are needed, so a reload is
 * enough after the type has changed. A tapped row hands a copy of its entry to the calculator
 * screen through the base class, while the detail button of an implicit row opens an editor on the
 * heights object itself.
 */
#include "Classes/graphing/equations/EquationsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/graphing/equations/EditLevelCurvesViewController.h"
#include "Classes/graphing/equations/EquationCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarItem.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

NS_REGISTER_CLASS(EquationsViewController);

Ref<EquationsViewController> EquationsViewController::initWithNibNameBundle(const std::string& nibName,
                                                                            const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  updateTitle();
  return self<EquationsViewController>();
}

// In UIKit a controller's title also becomes the title of its tab, so the shorter tab title has to
// be set after setTitle. Types without a case keep the title they had.
void EquationsViewController::updateTitle() {
  switch (Model::m()->graphType()) {
    case Model::kFunctionGraph: setTitle("Equations"); break;
    case Model::kPolarGraph:
      setTitle("Polar Equations");
      tabBarItem()->setTitle("Equations");
      break;
    case Model::kImplicitGraph:
      setTitle("Implicit Functions");
      tabBarItem()->setTitle("Equations");
      break;
    default: break;
  }
}

// The inequality and guessing types share mode 1 with function graphs; 0 is left for the
// parametric type and unknown values.
int32_t EquationsViewController::enteringWhat() {
  switch (Model::m()->graphType()) {
    case Model::kFunctionGraph: return 1;
    case Model::kPolarGraph: return 2;
    case Model::kImplicitGraph: return 7;
    case Model::kParametricGraph: return 0;
    case Model::kInequalityGraph:
    case Model::kGuessMyFunctionGraph: return 1;
    default: return 0;
  }
}

// Mode 0 means that there is no list, so the model is not asked for one.
Ref<ExpressionList> EquationsViewController::target() const {
  int32_t mode = enteringWhat();
  return mode == 0 ? nullptr : Model::m()->expressionListForEntering(mode);
}

// The row is the entry's index in the list; a null path counts as row 0.
NSInteger EquationsViewController::indexWithIndexPath(const Ref<NSIndexPath>& indexPath) const {
  return indexPath ? indexPath->row() : 0;
}

// On the first appearance there is no table yet, and the base class creates it in the call to
// super. On later ones the entries or the graph type may have changed while another screen was on
// top.
void EquationsViewController::viewWillAppear(bool animated) {
  updateTitle();
  if (tableView()) tableView()->reloadData();
  super::viewWillAppear(animated);
}

NSInteger EquationsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger section) {
  auto list = target();
  return section == 0 && list ? list->maxExpressions() : 0;
}

Ref<UITableViewCell> EquationsViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                             const Ref<NSIndexPath>& indexPath) {
  // A new cell for each request means that no text, colour or accessory of another row can linger.
  auto cell = alloc<EquationCell>()->initWithReuseIdentifier("");
  cell->setIndexPath(indexPath);
  auto list = target();
  if (!list) return cell;
  auto model = Model::m();
  NSInteger i = indexWithIndexPath(indexPath);
  bool implicit = model->graphType() == Model::kImplicitGraph;
  if (implicit) {
    // An implicit function has no name in front; the row reads as the expression followed by "= "
    // and its heights.
    cell->variableLabel()->setText("");
    cell->setAccessoryType(UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure());
  } else {
    cell->variableLabel()->setText(list->fullFunctionNameWithIndex(i) + "=");
  }
  // Only rows that belong to the current graph get a curve colour. With a count of 4, row 3 is
  // coloured and row 4 is black, and black also stands in for a missing colour.
  auto color = i < model->nEquationsForCurrentGraph() ? equationColor(i) : nullptr;
  cell->setTextColor(color ? color : UIColor::blackColor());
  cell->equationLabel()->setText(list->nonNilExpressionString(i));
  std::string equals;
  if (implicit) {
    // Heights exist only in this kind of list. If the cast fails or the entry has none, the label
    // at the right stays empty.
    auto implicitList = cast<ExpressionWithLevelCurveHeightsList>(list);
    auto heights = implicitList ? implicitList->levelCurveHeightsAtIndex(i) : nullptr;
    if (heights) equals = "= " + heights->heightsAsString();
  }
  cell->equalsZeroLabel()->setText(equals);
  return cell;
}

void EquationsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                               const Ref<NSIndexPath>& indexPath) {
  pushEditorOfCopyOfEntry(target(), indexWithIndexPath(indexPath), enteringWhat(), "Equation");
}

void EquationsViewController::tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>&,
                                                                                const Ref<NSIndexPath>& indexPath) {
  auto model = Model::m();
  // Only implicit rows are given a detail button, and the check keeps a row index of another list
  // from being applied to the implicit functions.
  if (model->graphType() != Model::kImplicitGraph) return;
  auto heights = model->impliedFunctions()->levelCurveHeightsAtIndex(indexWithIndexPath(indexPath));
  if (!heights) return;
  auto editor = alloc<EditLevelCurvesViewController>()->initWithLevelCurveHeights(heights);
  if (auto nav = navigationController()) nav->pushViewControllerAnimated(editor, true);
}
