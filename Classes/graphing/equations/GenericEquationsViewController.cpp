/*
 * Provides what the equation list screens share: the tab item, the button to the graph type
 * picker, the table with its row heights, and the way to the calculator screen. The table is built
 * on the first appearance; later appearances and rotations refit it and reload it. Four rows
 * together fill the window height left by the bars, whose measured heights are kept for the life
 * of the process. Subclasses have to supply the row count and the cells, since the versions here
 * only report an error.
 */
#include "Classes/graphing/equations/GenericEquationsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBar.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"

NS_REGISTER_CLASS(GenericEquationsViewController);

namespace {
// 0 until measured.
CGFloat cachedTabBarHeight = 0;
// A navigation bar can have a different height in landscape, so each orientation is measured and
// kept separately. All controllers share these values.
CGFloat cachedNavBarHeightPortrait = 0;
CGFloat cachedNavBarHeightLandscape = 0;

// The table always fills the container's bounds.
class EquationsContainerView : public UIView {
  NS_CLASS(EquationsContainerView, UIView)
 public:
  void layoutSubviews() override {
    super::layoutSubviews();
    // This applies to each subview, so a second one would lie over the whole table.
    for (const auto& subview : subviews()) subview->setFrame(bounds());
  }
};
}  // namespace

Ref<GenericEquationsViewController> GenericEquationsViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                          const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  auto me = self<GenericEquationsViewController>();
  // contentViewFrame already leaves out the bars; automatic insets on top of that would move the
  // rows down a second time.
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(me, false);
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), tabBarItemImage());
  return me;
}

Ref<UIImage> GenericEquationsViewController::tabBarItemImage() const {
  return UIImage_HXAdditions::hxImageNamed(tabBarItemImageName());
}

void GenericEquationsViewController::createRightButton() {
  // The controller owns the navigation item and, through it, the button, so a strong capture in
  // the action would form a cycle.
  Weak<GenericEquationsViewController> weak = self<GenericEquationsViewController>();
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Mode", UIBarButtonItemStyleDone, self<GenericEquationsViewController>(), [weak](const Ref<UIBarButtonItem>&) {
        if (auto me = weak.lock()) me->switchButtonPressed();
      }));
}

// The picker works on the model's "graphType" key directly and needs no callback here: the list
// reads the new type when viewWillAppear runs on return.
void GenericEquationsViewController::switchButtonPressed() {
  auto model = Model::m();
  auto picker = alloc<QVListPickViewController>()->initWithTitleListTargetKeyAddMeToReturnValue(
      "Graph type", model->graphTypeNamesArray(), model, "graphType", 0);
  if (auto nav = navigationController()) nav->pushViewControllerAnimated(picker, true);
}

void GenericEquationsViewController::viewDidLoad() {
  super::viewDidLoad();
  // The container's frame is set explicitly in updateViews, so automatic resizing must not change
  // it as well.
  view()->setAutoresizesSubviews(false);
  createRightButton();
}

void GenericEquationsViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  updateViews();
}

// Both the frame and the row heights depend on the orientation, so the views are refitted as part
// of the rotation.
void GenericEquationsViewController::willAnimateRotationToInterfaceOrientationDuration(
    UIInterfaceOrientation orientation, double duration) {
  super::willAnimateRotationToInterfaceOrientationDuration(orientation, duration);
  updateViews();
}

// The container and the table are created together, so a table that exists implies a container.
// The first call can return without a reload because a new table asks its data source by itself.
void GenericEquationsViewController::updateViews() {
  if (!tableView_) {
    auto me = self<GenericEquationsViewController>();
    tableView_ = alloc<UITableView>()->initWithFrameStyle(CGRectZero, UITableViewStylePlain);
    tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView_->setTableDelegate(std::static_pointer_cast<UITableViewDelegate>(me));
    UITableView_QVAdditions::qvZeroSeparatorInset(tableView_);
    containerView_ = alloc<EquationsContainerView>()->initWithFrame(contentViewFrame());
    tableView_->setFrame(containerView_->bounds());
    containerView_->addSubview(tableView_);
    view()->addSubview(containerView_);
    return;
  }
  containerView_->setFrame(contentViewFrame());
  tableView_->setFrame(containerView_->bounds());
  // Moving the table is not enough: the reload makes it ask again for row heights, which follow
  // from the window and the bars.
  tableView_->reloadData();
}

CGRect GenericEquationsViewController::contentViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(
      self<GenericEquationsViewController>(), true, true, true);
}

void GenericEquationsViewController::viewWillLayoutSubviews() {
  super::viewWillLayoutSubviews();
  // Separators reach the left edge only when the layout margins are zero along with the separator
  // inset. Layout can run before the table has been made, hence the check.
  if (tableView_) tableView_->setLayoutMargins(UIEdgeInsetsZero);
}

// Measures a temporary bar that is never shown. Since 0 stands for "not measured", a failed
// measurement is reported and tried again on the next call.
CGFloat GenericEquationsViewController::tabBarHeight() {
  if (cachedTabBarHeight == 0) {
    auto bar = alloc<UITabBar>()->initWithFrame(CGRectZero);
    bar->sizeToFit();
    cachedTabBarHeight = bar->frame().size.height;
    // Rows then share the height without the bar.
    if (cachedTabBarHeight == 0) reportErrorCondition();
  }
  return cachedTabBarHeight;
}

CGFloat GenericEquationsViewController::navBarHeightWithCurrentStatusBarOrientation() {
  bool landscape = UIInterfaceOrientationIsLandscape(UIApplication::sharedApplication()->statusBarOrientation());
  // A reference, so that the measurement below is stored in the cache of the current orientation.
  CGFloat& cached = landscape ? cachedNavBarHeightLandscape : cachedNavBarHeightPortrait;
  if (cached == 0) {
    auto bar = alloc<UINavigationBar>()->initWithFrame(CGRectZero);
    bar->sizeToFit();
    cached = bar->frame().size.height;
  }
  return cached;
}

// For example, a window height of 666 with bars of 49 and 44 leaves 573 for four rows.
CGFloat GenericEquationsViewController::combinedHeightOfAllRows() {
  CGSize window = UIApplication_QVAdditions::qvApplicationWindowSize(UIApplication::sharedApplication());
  return window.height - tabBarHeight() - navBarHeightWithCurrentStatusBarOrientation();
}

// Spreads the points left over from the division by four across the first rows of each group, so
// that four rows fill the height without a gap. A height of 573 gives a quarter of 143 and a
// remainder of 1: row 0 gets 144 and rows 1 to 3 get 143, which adds up to 573. Row 4 starts the
// pattern again.
CGFloat GenericEquationsViewController::quarterShareOfHeightForRow(CGFloat combinedHeight, NSInteger row) {
  int32_t quarter = QVIntegerConversion::saturatingInt32(combinedHeight * 0.25);
  int32_t remainder = QVIntegerConversion::saturatingInt32(combinedHeight) % 4;
  // The remainder of a negative height is negative and gives no row an extra point.
  return (row % 4) < remainder ? quarter + 1 : quarter;
}

CGFloat GenericEquationsViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                         const Ref<NSIndexPath>& indexPath) {
  return quarterShareOfHeightForRow(combinedHeightOfAllRows(), indexPath ? indexPath->row() : 0);
}

NSInteger GenericEquationsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  reportErrorCondition();
  return 0;
}

Ref<UITableViewCell> GenericEquationsViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                    const Ref<NSIndexPath>&) {
  reportErrorCondition();
  return nullptr;
}

// Without a navigation controller nothing is created. An empty title leaves the editor with the
// one it has.
void GenericEquationsViewController::pushEntryEditorWithMode(int32_t mode, NSInteger index, const std::string& title,
                                                             const std::shared_ptr<QVInputProtocol>& displayModel,
                                                             bool cancelBackButton) {
  auto nav = navigationController();
  if (!nav) return;
  // UIKit takes the back button from the item of the screen underneath, so "Cancel" is set on this
  // controller's item before the push. With no target or action the button simply goes back.
  if (cancelBackButton) {
    navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
        "Cancel", UIBarButtonItemStyleBordered, nullptr, nullptr));
  }
  auto editor = alloc<CalculatorViewController>()->initForEntering(mode);
  if (!title.empty()) editor->setTitle(title);
  // The conversion takes a double and limits an index outside the 32-bit range instead of letting
  // it wrap around.
  editor->setEnteringIndex(QVIntegerConversion::saturatingInt32(static_cast<double>(index)));
  editor->setDisplayModel(displayModel);
  nav->pushViewControllerAnimated(editor, true);
}

// The editor works on a copy of the token array, so going back with "Cancel" leaves the list's
// entry as it was. If there is no list or no entry at the index, no screen is pushed.
void GenericEquationsViewController::pushEditorOfCopyOfEntry(const Ref<ExpressionList>& list, NSInteger index,
                                                             int32_t mode, const std::string& title) {
  auto tokens = list ? list->expressionTokenArray(index) : nullptr;
  if (!tokens) return;
  auto copy = std::static_pointer_cast<NSMutableArray>(tokens->mutableCopy());
  pushEntryEditorWithMode(mode, index, title, alloc<ExpressionWithTokenArray>()->initWithTokenArray(copy), true);
}
