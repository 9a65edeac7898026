/*
 * Runs a grouped table whose visible rows are a filtered view of a larger grid. Table callbacks
 * arrive with visible indexes: the counting methods subtract what the hide hooks report, and the
 * mapping walks go the other way, so the hooks must not change their answers between a reload and
 * the callbacks that follow it. The views are built once in viewDidLoad, the table is reloaded at
 * each appearance, and the content frame is measured again at appearance, data change and
 * rotation. Taps are forwarded to a cell that implements the matching handling interface.
 */
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITableViewHeaderFooterView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(QVGenericSettingsViewController);
// QVGenericSettingsCell performs this selector by name on its table's delegate, which createViews
// sets to this controller. The two strings must stay equal, or the reports no longer arrive. The
// call goes through the virtual dataChanged, so a subclass's override receives it.
NS_REGISTER_ACTION(QVGenericSettingsViewController,
                   "dataChanged:", [](QVGenericSettingsViewController& controller, const Ref<NSObject>& sender) {
                     controller.dataChanged(sender);
                   });

namespace {
constexpr const char* kDefaultTitle = "Settings";
// The headers' background: white 0.3, opaque.
constexpr CGFloat kHeaderWhite = 0.3;
}  // namespace

Ref<QVGenericSettingsViewController> QVGenericSettingsViewController::init() {
  if (!super::init()) return nullptr;
  return self<QVGenericSettingsViewController>();
}

std::string QVGenericSettingsViewController::titleWhenVisible() {
  // The optional tells an unset title from an empty one: a title set to "" is kept and not
  // replaced by the default.
  if (!titleWhenVisible_) titleWhenVisible_ = kDefaultTitle;
  return *titleWhenVisible_;
}

Ref<UITableViewCell> QVGenericSettingsViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                     const Ref<NSIndexPath>&) {
  reportErrorCondition();
  return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
}

void QVGenericSettingsViewController::dataChanged(const Ref<NSObject>&) { layoutContentView(); }

// MARK: index mapping

bool QVGenericSettingsViewController::hideRawSection(NSInteger rawSection) {
  const NSInteger rows = rawNumberOfRowsInRawSection(rawSection);
  // A section without rows counts as hidden, so it takes up no visible index and shows no header.
  if (rows <= 0) return true;
  for (NSInteger row = 0; row < rows; ++row) {
    // One visible row is enough to show the section, so the walk stops at the first.
    if (!hideCellAtSectionRow(rawSection, static_cast<NSUInteger>(row))) return false;
  }
  return true;
}

bool QVGenericSettingsViewController::hideCellAtIndexPath(const Ref<NSIndexPath>& rawIndexPath) {
  // The sign is tested before the cast below, which would turn a row of -1 into a huge unsigned
  // index. A null path or negative row counts as not hidden.
  if (!rawIndexPath || rawIndexPath->row() < 0) return false;
  return hideCellAtSectionRow(rawIndexPath->section(), static_cast<NSUInteger>(rawIndexPath->row()));
}

NSInteger QVGenericSettingsViewController::increasedSectionWithSection(NSInteger section) {
  if (section < 0) return section;
  // The base hook answers -1. Raising that to 0 keeps the result for an index past the end from
  // starting below zero.
  const NSInteger rawCount = std::max<NSInteger>(0, rawNumberOfSectionsInTableView());
  NSInteger visible = 0;
  // With five raw sections of which 1 and 2 are hidden, visible section 1 maps to 3: raw 0 raises
  // visible to 1, raw 1 and 2 are skipped, and raw 3 then matches. Comparing before counting means
  // that the answer is a shown section.
  for (NSInteger raw = 0; raw < rawCount; ++raw) {
    if (hideRawSection(raw)) continue;
    if (visible == section) return raw;
    ++visible;
  }
  // Here visible is the number of shown sections. With five raw and three shown, asking for 4
  // gives 5 + (4 - 3) = 6, which no real section has.
  return rawCount + (section - visible);
}

NSInteger QVGenericSettingsViewController::increasedRowWithRowInRawSection(NSInteger row, NSInteger rawSection) {
  if (row < 0) return row;
  // The raw section can lie past the grid when the visible one did, so the row count hook must be
  // able to answer for such a section.
  const NSInteger rowCount = std::max<NSInteger>(0, rawNumberOfRowsInRawSection(rawSection));
  NSInteger visible = 0;
  for (NSInteger raw = 0; raw < rowCount; ++raw) {
    if (hideCellAtSectionRow(rawSection, static_cast<NSUInteger>(raw))) continue;
    if (visible == row) return raw;
    ++visible;
  }
  // With three raw rows of which row 0 is hidden, visible row 2 gives 3 + (2 - 2) = 3, the first
  // position past the grid.
  return rowCount + (row - visible);
}

Ref<NSIndexPath> QVGenericSettingsViewController::increasedIndexPathWithIndexPath(const Ref<NSIndexPath>& indexPath) {
  if (!indexPath) return nullptr;
  // The section is mapped first because the row walk asks the hide hook about raw positions. The
  // visible section number could test another section's rows.
  const NSInteger section = increasedSectionWithSection(indexPath->section());
  return NSIndexPath::indexPathForRowInSection(increasedRowWithRowInRawSection(indexPath->row(), section), section);
}

// MARK: table data source and delegate

NSInteger QVGenericSettingsViewController::numberOfSectionsInTableView(const Ref<UITableView>&) {
  const NSInteger rawCount = rawNumberOfSectionsInTableView();
  if (rawCount <= 0) return rawCount;
  NSInteger hidden = 0;
  // This is the same test that increasedSectionWithSection uses, so the count and the mapping
  // agree. Five raw sections with two hidden give 3.
  for (NSInteger raw = 0; raw < rawCount; ++raw) hidden += hideRawSection(raw) ? 1 : 0;
  return rawCount - hidden;
}

NSInteger QVGenericSettingsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger section) {
  const NSInteger rawSection = increasedSectionWithSection(section);
  const NSInteger rawCount = rawNumberOfRowsInRawSection(rawSection);
  if (rawCount <= 0) return rawCount;
  NSInteger hidden = 0;
  for (NSInteger raw = 0; raw < rawCount; ++raw)
    hidden += hideCellAtSectionRow(rawSection, static_cast<NSUInteger>(raw)) ? 1 : 0;
  return rawCount - hidden;
}

std::string QVGenericSettingsViewController::tableViewTitleForHeaderInSection(const Ref<UITableView>&,
                                                                              NSInteger section) {
  return titleForHeaderInRawSection(increasedSectionWithSection(section));
}

CGFloat QVGenericSettingsViewController::tableViewHeightForHeaderInSection(const Ref<UITableView>& tableView,
                                                                           NSInteger section) {
  // The title comes through the virtual method, so a subclass that overrides the title also
  // decides whether the header has a height.
  return tableViewTitleForHeaderInSection(tableView, section).empty() ? 0 : kHeaderHeight;
}

void QVGenericSettingsViewController::tableViewWillDisplayHeaderViewForSection(const Ref<UITableView>&,
                                                                               const Ref<UIView>& view, NSInteger) {
  if (!UIDevice_QVAdditions::qvIOS7()) return;
  auto header = cast<UITableViewHeaderFooterView>(view);
  if (!header) return;
  header->contentView()->setBackgroundColor(UIColor::colorWithWhiteAlpha(kHeaderWhite, 1));
  header->textLabel()->setTextColor(UIColor::whiteColor());
}

void QVGenericSettingsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                       const Ref<NSIndexPath>& indexPath) {
  // The cell's action may lead to the release of this controller, for example by leaving the
  // screen. The reference holds it until the method returns.
  auto keep = self<QVGenericSettingsViewController>();
  // The table knows only visible positions, so the path is used as it came, without mapping to a
  // raw one.
  auto cell = tableView ? tableView->cellForRowAtIndexPath(indexPath) : nullptr;
  // A cell takes part by also deriving from the handling class. For another cell, or none at the
  // path, the cast gives null and the tap does nothing.
  if (auto selectable = std::dynamic_pointer_cast<QVSettingsCellSelectionHandling>(cell))
    selectable->cellSelectedWithController(keep);
}

void QVGenericSettingsViewController::tableViewAccessoryButtonTappedForRowWithIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  auto keep = self<QVGenericSettingsViewController>();
  auto cell = tableView ? tableView->cellForRowAtIndexPath(indexPath) : nullptr;
  if (auto helped = std::dynamic_pointer_cast<QVSettingsCellAccessoryHandling>(cell))
    helped->accessoryTappedWithController(keep);
}

// MARK: views and layout

CGRect QVGenericSettingsViewController::contentViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, true, true);
}

void QVGenericSettingsViewController::layoutContentView() {
  // dataChanged is public and may be called before viewDidLoad has built the content view, hence
  // the test.
  if (contentView_) contentView_->setFrame(contentViewFrame());
}

void QVGenericSettingsViewController::createViews() {
  CGRect frame = contentViewFrame();
  settingsTableView_ = alloc<UITableView>()->initWithFrameStyle(CGRectMake(0, 0, frame.size.width, frame.size.height),
                                                                UITableViewStyleGrouped);
  settingsTableView_->setDataSource(self<QVGenericSettingsViewController>());
  settingsTableView_->setTableDelegate(self<QVGenericSettingsViewController>());
  // layoutContentView sets only the frame of contentView_. The flexible width and height make the
  // table inside follow it.
  settingsTableView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  contentView_ = alloc<UIView>()->initWithFrame(frame);
  contentView_->addSubview(settingsTableView_);
  view()->addSubview(contentView_);
}

CGFloat QVGenericSettingsViewController::width() const {
  return settingsTableView_ ? settingsTableView_->bounds().size.width : 0;
}

void QVGenericSettingsViewController::viewDidLoad() {
  QVViewController::viewDidLoad();
  // contentViewFrame already leaves out the bars. With automatic insets on, the table could be
  // moved in for them a second time.
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  createViews();
}

void QVGenericSettingsViewController::viewWillAppear(bool animated) {
  // The bar is brought back before layoutContentView runs below, because the measured frame
  // depends on it.
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, animated);
  setTitle(titleWhenVisible());
  if (settingsTableView_) {
    // The height is set before the reload so that the rows are laid out with it. The reload at
    // each appearance picks up values and hidden rows that changed while another screen was in
    // front.
    settingsTableView_->setRowHeight(kRowHeight);
    UITableView_QVAdditions::qvZeroSeparatorInset(settingsTableView_);
    settingsTableView_->reloadData();
  }
  QVViewController::viewWillAppear(animated);
  layoutContentView();
}

void QVGenericSettingsViewController::viewDidAppear(bool animated) {
  QVViewController::viewDidAppear(animated);
  // The bars may have changed during the transition, so the frame is measured once more when it
  // has ended.
  layoutContentView();
}

void QVGenericSettingsViewController::willRotateToInterfaceOrientationDuration(UIInterfaceOrientation orientation,
                                                                               double duration) {
  QVViewController::willRotateToInterfaceOrientationDuration(orientation, duration);
  // Rotation takes the same path as a value change, so a subclass's reload runs here too. An
  // override of dataChanged must therefore accept a sender that is not a cell.
  dataChanged(self<NSObject>());
}
