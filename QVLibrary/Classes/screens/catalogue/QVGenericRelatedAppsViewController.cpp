/*
 * Turns a text of catalogue numbers into a table of applications and opens the about screen of the
 * one tapped. Loading fills appArray_ once, in the order of the text, and the row count, the cells
 * and the taps all index that same array. The row height is given both to the table and to each
 * cell, so the icon size suits the row.
 */
#include "QVLibrary/Classes/screens/catalogue/QVGenericRelatedAppsViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppCell.h"
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppViewController.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

NS_REGISTER_CLASS(QVGenericRelatedAppsViewController);

Ref<QVGenericRelatedAppsViewController> QVGenericRelatedAppsViewController::initWithString(const std::string& numbers) {
  if (!super::init()) return nullptr;
  loadAppsFromFileWithString(numbers);
  return self<QVGenericRelatedAppsViewController>();
}

void QVGenericRelatedAppsViewController::loadAppsFromFileWithString(const std::string& numbers) {
  // Starts from an empty array, so loading again replaces the list instead of adding to it.
  appArray_ = NSMutableArray::array();
  // Read once for the whole text; calling QVApp::appWithMyID for each number would read the file
  // again every time.
  auto catalogue = QVApp::appDictionary();
  const auto pieces = NSString::stringWithString(numbers)->componentsSeparatedByString(",");
  for (const auto& piece : *pieces) {
    // Leading white space is skipped, so "5, 3" gives 5 and 3. A piece without a number counts as
    // 0.
    const int32_t wanted = cast<NSString>(piece)->intValue();
    for (const auto& [key, app] : *catalogue) {
      if (cast<NSNumber>(key)->intValue() != wanted) continue;
      appArray_->addObject(app);
      // Keys are unique in the catalogue, so the first match is the only one.
      break;
    }
  }
}

CGFloat QVGenericRelatedAppsViewController::rowHeight() const { return UIDevice_QVAdditions::qvIsPad() ? 110 : 73; }

void QVGenericRelatedAppsViewController::viewDidLoad() {
  tableView()->setRowHeight(rowHeight());
  super::viewDidLoad();
}

void QVGenericRelatedAppsViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  setTitle("By Quenlark");
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, true);
}

NSInteger QVGenericRelatedAppsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return static_cast<NSInteger>(appArray_->count());
}

Ref<UITableViewCell> QVGenericRelatedAppsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  // A negative row would become a very large unsigned value, so the single comparison with the
  // count covers both ends of the range.
  const auto row = static_cast<NSUInteger>(indexPath->row());
  auto app = row < appArray_->count() ? cast<QVApp>(appArray_->objectAtIndex(row)) : nullptr;
  if (app) {
    // A new cell is made for each request rather than reused. A height of 110 gives it a 72-point
    // icon, 73 a 57-point one.
    if (auto cell = alloc<QVAboutAppCell>()->initWithAppHeight(app, rowHeight())) return cell;
  }
  // The table must be given a cell, so a row without a usable entry gets a plain one.
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  cell->textLabel()->setText("Undefined Cell");
  return cell;
}

void QVGenericRelatedAppsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                          const Ref<NSIndexPath>& indexPath) {
  const auto row = static_cast<NSUInteger>(indexPath->row());
  if (row >= appArray_->count()) return;
  auto about = alloc<QVAboutAppViewController>()->initWithApp(cast<QVApp>(appArray_->objectAtIndex(row)));
  // Without a navigation controller there is nowhere to push the screen, and the tap does nothing.
  if (auto navigation = navigationController(); navigation && about)
    navigation->pushViewControllerAnimated(about, true);
}
