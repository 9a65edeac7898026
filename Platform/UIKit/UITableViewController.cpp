/*
 * Puts a table on screen and keeps this controller wired to it. loadView makes a table in the
 * stored style and hands it to setTableView, which connects it before it becomes the view.
 */
#include "Platform/UIKit/UITableViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(UITableViewController);

Ref<UITableViewController> UITableViewController::initWithStyle(UITableViewStyle style) {
  if (!super::init()) return nullptr;
  style_ = style;
  return self<UITableViewController>();
}

Ref<UITableView> UITableViewController::tableView() { return cast<UITableView>(view()); }

void UITableViewController::setTableView(const Ref<UITableView>& table) {
  // A null table skips the wiring but is still passed to setView.
  if (table) {
    table->setDataSource(self<UITableViewController>());
    table->setTableDelegate(self<UITableViewController>());
  }
  setView(table);
}

void UITableViewController::loadView() {
  setTableView(alloc<UITableView>()->initWithFrameStyle(UIScreen::mainScreen()->bounds(), style_));
}

void UITableViewController::viewWillAppear(bool animated) {
  auto table = tableView();
  if (!table) return;
  // The first appearance loads the rows; later ones clear the selection, as the platform does.
  if (!loadedOnce_) {
    // Never set back, so later appearances keep the loaded rows; the selection check below runs on
    // each appearance.
    loadedOnce_ = true;
    table->reloadData();
  }
  if (clearsSelection_ && table->indexPathForSelectedRow())
    table->deselectRowAtIndexPathAnimated(table->indexPathForSelectedRow(), animated);
}
