/*
 * Ties a fixed list of strings to a weakly held listener. The initializer supplies both, and the
 * table callbacks then read them.
 */
#pragma once
// A debugging menu: one row per item; choosing a row tells the delegate the item.

#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/QVTableViewController.h"

class QVDebugMenuViewControllerDelegate {
 public:
  virtual ~QVDebugMenuViewControllerDelegate() = default;
  // Receives the text, not the row, so two equal items cannot be told apart.
  virtual void debugMenuItemSelected(const std::string& item) = 0;
};

class QVDebugMenuViewController : public QVTableViewController {
  NS_CLASS(QVDebugMenuViewController, QVTableViewController)
 public:
  Ref<QVDebugMenuViewController> initWithDebugMenuContentsDelegate(
      std::vector<std::string> items, const Weak<QVDebugMenuViewControllerDelegate>& delegate);
  // The reference points into the controller and is valid no longer than it lives.
  const std::vector<std::string>& menuItemArray() const { return items_; }
  Weak<QVDebugMenuViewControllerDelegate> delegate() const { return delegate_; }

  // With a single section, the row alone identifies an item.
  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& ip) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& ip) override;

 private:
  std::vector<std::string> items_;
  // Weak, so the menu does not keep its delegate alive; someone else has to own it.
  Weak<QVDebugMenuViewControllerDelegate> delegate_;
};
