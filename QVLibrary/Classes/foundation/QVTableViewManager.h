#pragma once
// A table's data source and delegate that is not a controller: it makes its table, owns it and a
// style sheet, and keeps the table's separators edge to edge.

#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class UIFont;

class QVTableViewManagerProtocol : public UITableViewDataSource, public UITableViewDelegate {
 public:
  virtual void tableViewQvScrollToEndAnimated(const Ref<UITableView>& tableView, bool animated) = 0;
  virtual void qvScrollToEndAnimated(bool animated) = 0;
  virtual void qvReloadTableView() = 0;
  virtual Ref<UITableView> createTableView() = 0;
  virtual Ref<UITableView> tableView() const = 0;
  virtual void setTableView(const Ref<UITableView>& tableView) = 0;
  virtual void qvViewDidLayoutSubviews() = 0;
  virtual void qvViewWillLayoutSubviews() = 0;
};

class QVTableViewManager : public NSObject, public QVTableViewManagerProtocol {
  NS_CLASS(QVTableViewManager, NSObject)
 public:
  Ref<QVTableViewManager> init();
  virtual Ref<QVStyleSheet> createStyleSheet();
  // Subclasses may make their own kind of table.
  virtual Ref<UITableView> makeTableOfClass();

  Ref<UITableView> createTableView() override;
  Ref<UITableView> tableView() const override { return tableView_; }
  void setTableView(const Ref<UITableView>& tableView) override { tableView_ = tableView; }
  Ref<QVStyleSheet> stylesheet() const { return stylesheet_; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) { stylesheet_ = sheet; }
  Ref<UIFont> font() const;
  void setFont(const Ref<UIFont>& font);

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return 0; }
  // Subclasses give the cells; the base reports the fault and gives a plain cell.
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& ip) override;

  void qvReloadTableView() override;
  void tableViewQvScrollToEndAnimated(const Ref<UITableView>& tableView, bool animated) override;
  void qvScrollToEndAnimated(bool animated) override { tableViewQvScrollToEndAnimated(tableView_, animated); }
  void qvViewDidLayoutSubviews() override;
  void qvViewWillLayoutSubviews() override;

 private:
  Ref<UITableView> tableView_;
  Ref<QVStyleSheet> stylesheet_;
};
