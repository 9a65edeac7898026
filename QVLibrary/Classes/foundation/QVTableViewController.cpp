/*
 * Builds the controller's view in loadView from two overridable factories, createTableView and
 * createView. The initialisers all end in the three-argument one, which records whether the view
 * is the table itself; loadView later reads that choice. setTableView makes the controller the
 * table's data source and delegate, so a table given from outside is wired in the same way as a
 * created one.
 */
#include "QVLibrary/Classes/foundation/QVTableViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(QVViewController);
NS_REGISTER_CLASS(QVTableViewController);

Ref<QVTableViewController> QVTableViewController::initWithNibNameBundleViewEqualToTableView(const std::string& nibName,
                                                                                            const Ref<NSObject>& bundle,
                                                                                            bool viewEqualToTableView) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  // Has to be recorded before the view is first asked for, since loadView picks the layout from
  // it.
  viewShouldEqualTableView_ = viewEqualToTableView;
  // Only the container layout turns the automatic insets off; when the table is the view, the
  // setting is left alone.
  if (!viewEqualToTableView)
    UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  return self<QVTableViewController>();
}

Ref<QVTableViewController> QVTableViewController::initWithViewEqualToTableView(bool viewEqualToTableView) {
  return initWithNibNameBundleViewEqualToTableView("", nullptr, viewEqualToTableView);
}

Ref<QVTableViewController> QVTableViewController::initWithNibNameBundle(const std::string& nibName,
                                                                        const Ref<NSObject>& bundle) {
  return initWithNibNameBundleViewEqualToTableView(nibName, bundle, false);
}

void QVTableViewController::setTableView(const Ref<UITableView>& tableView) {
  // Nil is accepted and just clears the stored table.
  tableView_ = tableView;
  if (tableView_) {
    tableView_->setTableDelegate(self<QVTableViewController>());
    tableView_->setDataSource(self<QVTableViewController>());
  }
}

Ref<UITableView> QVTableViewController::createTableView() {
  auto table = alloc<UITableView>()->initWithFrameStyle(CGRectZero, UITableViewStylePlain);
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  return table;
}

Ref<UIView> QVTableViewController::createView() {
  return alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds());
}

void QVTableViewController::loadView() {
  // The table is wired before it is placed in either layout, so it has its data source by the time
  // it can be laid out.
  setTableView(createTableView());
  if (viewShouldEqualTableView_) {
    setView(tableView_);
    return;
  }
  auto container = createView();
  // The base createTableView gives a zero frame, so the table is sized to the container here and
  // then follows it through the mask.
  tableView_->setFrame(container->bounds());
  tableView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  container->addSubview(tableView_);
  setView(container);
}

void QVTableViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation,
                                                                              double duration) {
  UIViewController::willAnimateRotationToInterfaceOrientationDuration(orientation, duration);
  view()->setNeedsLayout();
}

Ref<UITableViewCell> QVTableViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                           const Ref<NSIndexPath>&) {
  reportErrorCondition();
  return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
}
