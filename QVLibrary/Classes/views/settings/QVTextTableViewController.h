#pragma once
// A page that shows one long text: a table of one row, a QVTextSettingsCell as tall as its wrapped
// text (at least 50 points), which cannot be selected. The text is set before the page is shown.

#include <string>

#include "Platform/UIKit/UITableViewController.h"

class QVTextTableViewController : public UITableViewController {
  NS_CLASS(QVTextTableViewController, UITableViewController)
 public:
  Ref<QVTextTableViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  const std::string& text() const { return text_; }
  void setText(const std::string& text) { text_ = text; }

  // An empty footer, so that no empty rows are drawn under the text.
  void viewDidLoad() override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // The text cell's height at the table's width; 50 for a row of any other kind.
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  bool tableViewShouldHighlightRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return false;
  }
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return nullptr;
  }

 private:
  std::string text_;
};
