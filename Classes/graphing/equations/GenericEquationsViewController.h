#pragma once
// The base of the equation tab's lists: a plain table that fills the room between the navigation bar
// and the tab bar, every row read from the model whenever the list appears, and a "Mode" button that
// picks the graph type. Four rows share the visible height; longer lists scroll. The subclasses say
// which rows there are and what each shows.

#include <string>

#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"
#include "QVLibrary/Classes/foundation/QVTableViewController.h"

class UIImage;

class GenericEquationsViewController : public QVViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate,
                                       public QVTabBarItemImageProtocol {
  NS_CLASS(GenericEquationsViewController, QVViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<GenericEquationsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);

  std::string tabBarItemImageName() const override { return "equation"; }
  Ref<UIImage> tabBarItemImage() const;

  Ref<UITableView> tableView() const { return tableView_; }
  Ref<UIView> containerView() const { return containerView_; }

  // The right bar button: "Mode", which opens the graph-type picker.
  virtual void createRightButton();
  void switchButtonPressed();

  // Makes the table on the first call; later calls re-frame it and reload the rows.
  void updateViews();
  CGRect contentViewFrame();

  // The height that one screenful of rows shares: the window less the tab bar and the navigation bar.
  CGFloat combinedHeightOfAllRows();
  // Measured once per run from a bar of each kind sized to fit.
  static CGFloat tabBarHeight();
  static CGFloat navBarHeightWithCurrentStatusBarOrientation();
  // Row r of a screenful that is H high: four consecutive rows share trunc(H) with the remainder
  // going to the first ones, so every row is a whole number of points.
  static CGFloat quarterShareOfHeightForRow(CGFloat combinedHeight, NSInteger row);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  // Every concrete list gives its own rows; the base reports the fault and shows none.
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;

 protected:
  // Sets this list's back button to "Cancel" and pushes the calculator screen that edits one entry.
  void pushEntryEditorWithMode(int32_t mode, NSInteger index, const std::string& title,
                               const std::shared_ptr<class QVInputProtocol>& displayModel, bool cancelBackButton);
  // The same on a copy of entry `index` of the list, so that the stored entry changes only when the
  // calculator screen saves it; nothing for an index outside the list.
  void pushEditorOfCopyOfEntry(const Ref<class ExpressionList>& list, NSInteger index, int32_t mode,
                               const std::string& title);

 private:
  Ref<UITableView> tableView_;
  Ref<UIView> containerView_;
};
