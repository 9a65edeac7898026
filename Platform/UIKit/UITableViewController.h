/*
 * Gives subclasses a working table screen in which they override only the data and delegate
 * methods they need.
 */
#pragma once
// A screen whose view is a table, with itself as the table's data source and delegate.

#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIViewController.h"

class UITableViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
  NS_CLASS(UITableViewController, UIViewController)
 public:
  Ref<UITableViewController> init() { return initWithStyle(UITableViewStylePlain); }
  Ref<UITableViewController> initWithStyle(UITableViewStyle style);

  // The table is not stored separately: it is the controller's view cast to a table, so replacing
  // the view replaces the table.
  Ref<UITableView> tableView();
  void setTableView(const Ref<UITableView>& table);
  bool clearsSelectionOnViewWillAppear() const { return clearsSelection_; }
  void setClearsSelectionOnViewWillAppear(bool clears) { clearsSelection_ = clears; }

  void loadView() override;
  void viewWillAppear(bool animated) override;

  // With zero rows as the default there is no row to supply a cell for, which is why the method
  // below can return null. A subclass that reports rows must override both.
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return 0; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return nullptr;
  }

 private:
  UITableViewStyle style_ = UITableViewStylePlain;
  bool clearsSelection_ = true;
  bool loadedOnce_ = false;
};
