#pragma once
// The base of every settings-style screen: a grouped table of settings cells in sections. A
// subclass describes its table as a fixed grid of *raw* sections and rows and says which raw rows
// are hidden at the moment; the controller shows only the visible ones and maps every visible index
// to its raw index, so a subclass never renumbers its rows when a setting shows or hides others.
//
// What a subclass writes:
//   - rawNumberOfSectionsInTableView and rawNumberOfRowsInRawSection: the grid;
//   - titleForHeaderInRawSection: a section's title (empty for none, which also hides its header);
//   - hideCellAtSectionRow: whether a raw row is hidden now (asked again at every reload);
//   - tableViewCellForRowAtIndexPath: converts the visible path with increasedIndexPathWithIndexPath
//     and builds a new cell for that raw position (cells are never reused), with a fallback cell for
//     a position outside the grid;
//   - dataChanged: a cell's value changed (the base lays the content view out; a subclass whose
//     rows depend on that value also reloads the table).
// Every hook may answer from live state: nothing is cached between calls.

#include <optional>
#include <string>

#include "QVLibrary/Classes/foundation/QVTableViewController.h"

class UIViewController;

// A row that acts when it is tapped. The settings controller passes itself; a list picker that shows
// such a row passes itself.
class QVSettingsCellSelectionHandling {
 public:
  virtual ~QVSettingsCellSelectionHandling() = default;
  virtual void cellSelectedWithController(const Ref<UIViewController>& controller) = 0;
};

// A row that acts when its help accessory is tapped.
class QVSettingsCellAccessoryHandling {
 public:
  virtual ~QVSettingsCellAccessoryHandling() = default;
  virtual void accessoryTappedWithController(const Ref<UIViewController>& controller) = 0;
};

class QVGenericSettingsViewController : public QVViewController,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate {
  NS_CLASS(QVGenericSettingsViewController, QVViewController)
 public:
  // A header with a title is this high; a section without one has no header.
  static constexpr CGFloat kHeaderHeight = 24;
  // Rows are this high unless the subclass says otherwise.
  static constexpr CGFloat kRowHeight = 50;

  Ref<QVGenericSettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  // The title shown while the screen is visible; "Settings" once it is read while unset.
  std::string titleWhenVisible();
  void setTitleWhenVisible(const std::string& title) { titleWhenVisible_ = title; }
  Ref<UITableView> settingsTableView() const { return settingsTableView_; }
  Ref<UIView> contentView() const { return contentView_; }

  // --- The subclass's hooks ---
  virtual NSInteger rawNumberOfSectionsInTableView() { return -1; }
  virtual NSInteger rawNumberOfRowsInRawSection(NSInteger) { return -1; }
  virtual std::string titleForHeaderInRawSection(NSInteger) { return ""; }
  virtual bool hideCellAtSectionRow(NSInteger, NSUInteger) { return false; }
  // The base reports the fault and answers a plain cell.
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // Sent by a cell whose value changed (the action "dataChanged:"), and by the rotation with the
  // controller itself. The base ignores the sender and lays the content view out.
  virtual void dataChanged(const Ref<NSObject>& sender);

  // --- Index mapping: a raw index counts hidden entries, a visible one does not ---
  // Whether a raw section has no rows (a count of 0 or less) or only hidden ones.
  bool hideRawSection(NSInteger rawSection);
  bool hideCellAtIndexPath(const Ref<NSIndexPath>& rawIndexPath);
  // The raw section of a visible one. A negative index is returned unchanged; an index past the
  // visible sections maps past the raw ones, by as many (rawCount + (v − visibleCount)), where the
  // subclass's fallback cell applies. Only raw sections below the raw count are walked.
  NSInteger increasedSectionWithSection(NSInteger section);
  // The raw path of a visible path: the section as above and the row the same way within it.
  Ref<NSIndexPath> increasedIndexPathWithIndexPath(const Ref<NSIndexPath>& indexPath);

  // --- Table data source and delegate ---
  NSInteger numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  std::string tableViewTitleForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  // Headers are dark with white titles.
  void tableViewWillDisplayHeaderViewForSection(const Ref<UITableView>& tableView, const Ref<UIView>& view,
                                                NSInteger section) override;
  // The cell shown at the path acts, when it is a QVSettingsCellSelectionHandling.
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
  // The same for a QVSettingsCellAccessoryHandling.
  void tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>& tableView,
                                                         const Ref<NSIndexPath>& indexPath) override;

  // --- Views and layout ---
  // The frame left by the status bar, the navigation bar and the tab bar.
  CGRect contentViewFrame();
  void layoutContentView();
  void createViews();
  // The width of the table's bounds; 0 without a table.
  CGFloat width() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }

 private:
  // The raw row of a visible row within a raw section, by the same walk as the sections.
  NSInteger increasedRowWithRowInRawSection(NSInteger row, NSInteger rawSection);

  std::optional<std::string> titleWhenVisible_;
  Ref<UITableView> settingsTableView_;
  Ref<UIView> contentView_;
};
