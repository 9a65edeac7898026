/*
 * Supplies the three fixed rows of the matrices menu and keeps its title steady. The first two
 * rows name their target screens by class name as text, so those names must match the registered
 * classes. The title is set again after each appearance step of the base.
 */
#include "Classes/matrices/editor/TopLevelMatricesViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(TopLevelMatricesViewController);
// The functions catalogue names the menu.
QV_REGISTER_CREATABLE_CLASS(TopLevelMatricesViewController);

namespace {
constexpr const char* kTitle = "Matrices";
}  // namespace

// This title is handed to the base for when the menu is visible; correctTitle() covers the steps
// around that.
Ref<TopLevelMatricesViewController> TopLevelMatricesViewController::init() {
  if (!super::init()) return nullptr;
  setTitleWhenVisible(kTitle);
  return self<TopLevelMatricesViewController>();
}

Ref<UITableViewCell> TopLevelMatricesViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                    const Ref<NSIndexPath>& indexPath) {
  // The base translates the table's index path into the menu's own numbering, which the cases use.
  // A null result becomes -1 and so reaches the default branch.
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  switch (raw ? raw->row() : -1) {
    case 0:
      return alloc<QVTextSettingsCellWithSubcontroller>()->initWithTextSubcontrollerClass("Matrix Entry",
                                                                                          "MatrixListViewController");
    case 1:
      return alloc<QVTextSettingsCellWithSubcontroller>()->initWithTextSubcontrollerClass(
          "Matrix Calculator", "MatrixCalculatorViewController");
    case 2: {
      auto help = alloc<QVTextSettingsCell>()->initWithTextFile("Matrix Help", "MatrixHelp");
      help->setSubviewTitle("Matrix Help");
      return help;
    }
    default: return super::tableViewCellForRowAtIndexPath(tableView, indexPath);
  }
}

// Must run after the base's step in each of the four methods below; called earlier, its title
// would be overwritten.
void TopLevelMatricesViewController::correctTitle() { setTitle(kTitle); }

void TopLevelMatricesViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  correctTitle();
}

void TopLevelMatricesViewController::viewDidAppear(bool animated) {
  super::viewDidAppear(animated);
  correctTitle();
}

void TopLevelMatricesViewController::viewWillDisappear(bool animated) {
  super::viewWillDisappear(animated);
  correctTitle();
}

void TopLevelMatricesViewController::viewDidDisappear(bool animated) {
  super::viewDidDisappear(animated);
  correctTitle();
}
