/*
 * Builds a settings table whose rows write through key names into the statistics model's current
 * plot entry. The table works in raw sections and rows: fixed counts give the full layout,
 * hideCellAtSectionRow drops the rows that do not fit the present plot type, columns and bin mode,
 * and a cell request maps the visible path back to a raw one before the section's builder makes
 * the cell. An edit arrives through dataChanged, which reloads the table so that hiding is decided
 * anew. Reset and undo share four fields: the live objects and copies of their earlier values.
 */
#include "Classes/statistics/plots/HXStatDatasetUnivarPlotSettingsViewController.h"

#include <initializer_list>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/plots/HXRegressionSettingsViewController.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(HXStatDatasetUnivarPlotSettingsViewController);
// The regression row in newScatterCell names its action by this same string, so the two must
// change together.
NS_REGISTER_ACTION(HXStatDatasetUnivarPlotSettingsViewController, "regressionCellSelected",
                   [](HXStatDatasetUnivarPlotSettingsViewController& settings) { settings.regressionCellSelected(); });

namespace {

// Raw row counts indexed by Section, with hidden rows included. A count has to match the row cases
// of that section's builder: five for the data section means rows 0 to 4. A row added to a builder
// but not counted here would not be asked for.
constexpr NSInteger kRowCounts[HXStatDatasetUnivarPlotSettingsViewController::kSectionCount] = {1, 5, 5, 4, 2};
constexpr const char* kSectionTitles[HXStatDatasetUnivarPlotSettingsViewController::kSectionCount] = {
    "Plot type", "Data", "Histogram", "Extras (1 variable)", "Scatter plot"};

// The histogram's bin modes whose width and offset rows are hidden: automatic, and 2, which bins
// as automatic does.
bool binModeIsAutomatic(NSInteger mode) { return mode == 0 || mode == 2; }

Ref<NSArray> texts(const std::vector<std::string>& items) {
  auto list = NSMutableArray::array();
  for (const auto& item : items) list->addObject(NSString::stringWithString(item));
  return list;
}

// A list pick that shows nothing for a value outside its list (a column index past the columns).
Ref<UITableViewCell> listCell(const std::string& name, const Ref<NSObject>& target, const std::string& key,
                              const Ref<NSArray>& items) {
  // The cell edits its target by key, so without a target there is no cell; the null travels up to
  // tableViewCellForRowAtIndexPath, which reports it and shows a plain cell instead.
  if (!target) return nullptr;
  // The 0 is added to the picked position, so the position itself is the value stored: in the bin
  // mode list, "automatic" writes 0 and "fixed width" writes 1. Reordering a list therefore
  // changes what its rows mean.
  return alloc<QVListPickSettingsCell>()->initWithNameTargetKeyListAddMeToReturnValueValueLabelTextIfOutOfRange(
      name, target, key, items, 0, std::string());
}

Ref<UITableViewCell> switchCell(const std::string& name, const Ref<NSObject>& target, const std::string& key) {
  return target ? alloc<QVSwitchSettingsCell>()->initWithNameTargetKey(name, target, key) : nullptr;
}

Ref<UITableViewCell> doubleCell(const std::string& name, const Ref<NSObject>& target, const std::string& key) {
  return target ? alloc<QVDoubleSettingsCell>()->initWithNameTargetKey(name, target, key) : nullptr;
}

Ref<NSArray> columnList(const Ref<HXStatDataset>& dataset) {
  return texts(dataset ? dataset->columnHeaderOrPlaceholderArray() : std::vector<std::string>{});
}

}  // namespace

Ref<HXStatDatasetUnivarPlotSettingsViewController> HXStatDatasetUnivarPlotSettingsViewController::init() {
  if (!super::init()) return nullptr;
  setTitleWhenVisible(UIDevice_QVAdditions::qvIsPad() ? "Plot Settings" : "Settings");
  // The undo fields are still null here, so the first button reads "reset".
  createRightButton();
  return self<HXStatDatasetUnivarPlotSettingsViewController>();
}

// MARK: what the rows edit

Ref<HXStatModel> HXStatDatasetUnivarPlotSettingsViewController::statModel() { return Model::m()->statModel(); }

Ref<HXStatDatasetAndFriends> HXStatDatasetUnivarPlotSettingsViewController::plotEntry() const {
  auto model = statModel();
  return model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
}

Ref<HXStatDatasetUnivarPlotSettings> HXStatDatasetUnivarPlotSettingsViewController::plotSettings() const {
  auto entry = plotEntry();
  return entry ? entry->univarPlotSettings() : nullptr;
}

Ref<HXStatDatasetBivarPlotState> HXStatDatasetUnivarPlotSettingsViewController::bivarPlotState() const {
  auto entry = plotEntry();
  return entry ? entry->bivarPlotState() : nullptr;
}

Ref<HXHistogramBinSettings> HXStatDatasetUnivarPlotSettingsViewController::histogramBinSettings() const {
  auto model = statModel();
  return model ? model->binSettingsForHistogram() : nullptr;
}

// MARK: the table

NSInteger HXStatDatasetUnivarPlotSettingsViewController::rawNumberOfRowsInRawSection(NSInteger section) {
  return section >= 0 && section < kSectionCount ? kRowCounts[section] : 0;
}

std::string HXStatDatasetUnivarPlotSettingsViewController::titleForHeaderInRawSection(NSInteger section) {
  return section >= 0 && section < kSectionCount ? kSectionTitles[section] : "";
}

// Decides from the model's present state, so the answer holds until the next edit; dataChanged
// reloads for that reason. With two columns and a histogram, data rows 0 and 2 show; with a
// scatter plot, rows 0, 3 and 4; with no columns, rows 0 and 1, the second being the "No data!"
// text.
bool HXStatDatasetUnivarPlotSettingsViewController::hideCellAtSectionRow(NSInteger section, NSUInteger row) {
  auto entry = plotEntry();
  const NSInteger type = entry ? entry->plotType() : HXStatPlotTypeHistogram;
  const bool twoVariables = HXStatPlotTypeIsBivariate(type);
  auto settings = plotSettings();
  const NSUInteger columns = settings && settings->dataset() ? settings->dataset()->nColumns() : 0;
  switch (section) {
    case kPlotTypeSection: return false;
    case kDataSection:
      switch (row) {
        case 0: return false;
        case 1: return columns != 0;
        case 2: return columns == 0 || twoVariables;
        case 3:
        case 4: return columns == 0 || !twoVariables;
        default: return false;
      }
    case kHistogramSection: {
      // Without a plotted column there are no bin settings to edit.
      auto bins = histogramBinSettings();
      if (type != HXStatPlotTypeHistogram || !bins) return true;
      // Rows 0 to 2 apply in any bin mode. Rows 3 and 4, width and offset, matter once the width
      // is fixed, as in mode 1.
      return row >= 3 && binModeIsAutomatic(bins->binModelMode());
    }
    case kExtrasSection: return true;
    case kScatterSection: return type != HXStatPlotTypeScatter;
    default: return false;
  }
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  // The table counts visible rows while the builders count raw ones. For a scatter plot with
  // columns, visible row 1 of the data section is raw row 3, the x axis column. Passing the
  // visible path on would build the wrong row.
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  auto cell = raw ? newCellAtRawIndexPath(raw->section(), raw->row()) : nullptr;
  if (cell) return cell;
  reportErrorCondition();
  // UITableView requires a cell for each row it asks about, so a failed build is reported and
  // still answered with a plain one.
  return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::newCellAtRawIndexPath(NSInteger section,
                                                                                          NSInteger row) {
  switch (section) {
    case kPlotTypeSection:
      // The target is the plot entry itself, whose type decides which other rows show. The titles
      // must follow the numeric order of the plot types, since the position is what gets stored.
      return row == 0 ? listCell("plot type", plotEntry(), "plotType", texts({"histogram", "box & whisker", "scatter"}))
                      : nullptr;
    case kDataSection: return newDataCell(row);
    case kHistogramSection: return newHistogramCell(row);
    case kExtrasSection: return newExtrasCell(row);
    case kScatterSection: {
      auto cell = newScatterCell(row);
      checkCondition(cell);
      return cell;
    }
    default: return nullptr;
  }
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::newDataCell(NSInteger row) {
  auto model = statModel();
  switch (row) {
    case 0: {
      if (!model) return nullptr;
      std::vector<std::string> titles;
      // One title per slot, with an empty string for an absent entry, because skipping one would
      // shift the later titles and a pick would store the wrong iDatasetForPlot. If slot 1 were
      // left out, slot 2 would be listed at position 1.
      for (NSInteger i = 0; i < static_cast<NSInteger>(HXStatModel::kDatasetCount); ++i) {
        auto entry = model->datasetAndFriendsAtIndex(i);
        titles.push_back(entry && entry->dataset() ? entry->dataset()->navigationBarTitleWithInitialCapIndex(true, i)
                                                   : std::string());
      }
      return listCell("Dataset", model, "iDatasetForPlot", texts(titles));
    }
    case 1: {
      auto cell = alloc<QVTextSettingsCell>()->initWithText("No data!");
      cell->settingsTextLabel()->setTextColor(UIColor::redColor());
      return cell;
    }
    case 2: {
      auto settings = plotSettings();
      return listCell("Column", settings, "iDataColumnForUnivarPlots",
                      columnList(settings ? settings->dataset() : nullptr));
    }
    case 3:
    case 4: {
      auto entry = plotEntry();
      return listCell(row == 3 ? "Column (x axis)" : "Column (y axis)", bivarPlotState(),
                      row == 3 ? "iDataColumnX" : "iDataColumnY", columnList(entry ? entry->dataset() : nullptr));
    }
    default: return nullptr;
  }
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::newHistogramCell(NSInteger row) {
  auto bins = histogramBinSettings();
  if (!bins) return nullptr;
  switch (row) {
    // A stored mode 2 has no title here, so the row shows an empty value until one of the two is
    // picked.
    case 0: return listCell("bin width mode", bins, "binModelMode", texts({"automatic", "fixed width"}));
    case 1:
      return alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItems("rounding", bins, "roundUp",
                                                                                 {"left", "right"});
    case 2: return switchCell("round opposite at end", bins, "roundOppositeAtEnd");
    case 3: return doubleCell("bin width", bins, "binWidth");
    case 4: return doubleCell("bin offset", bins, "offsetForFixedWidth");
    default: return nullptr;
  }
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::newExtrasCell(NSInteger row) {
  auto settings = plotSettings();
  switch (row) {
    case 0: return switchCell("Mean", settings, "showMean");
    case 1: return switchCell("Median", settings, "showMedian");
    case 2: return switchCell("Mode", settings, "showMode");
    case 3:
      if (!settings) return nullptr;
      return alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax(
          UIDevice_QVAdditions::qvIsPad() ? "Number of standard deviations to draw" : "Number of std. dev. to draw",
          settings, "showNumberOfStandardDeviations", 0, 3);
    default: return nullptr;
  }
}

Ref<UITableViewCell> HXStatDatasetUnivarPlotSettingsViewController::newScatterCell(NSInteger row) {
  auto state = bivarPlotState();
  switch (row) {
    case 0: return doubleCell("dot radius", state, "dotRadius");
    case 1: {
      auto cell =
          alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("regression", SEL("regressionCellSelected"));
      // The state may be missing: the row is still built, with no description on the right, and
      // regressionCellSelected then does nothing.
      auto regression = state ? state->regressionModel() : nullptr;
      if (regression) cell->setRightText(regression->descriptionForSettingsMenu());
      return cell;
    }
    default: return nullptr;
  }
}

void HXStatDatasetUnivarPlotSettingsViewController::dataChanged(const Ref<NSObject>& sender) {
  super::dataChanged(sender);
  reloadTable();
}

void HXStatDatasetUnivarPlotSettingsViewController::reloadTable() {
  if (auto table = settingsTableView()) table->reloadData();
}

// MARK: reset and undo

void HXStatDatasetUnivarPlotSettingsViewController::createRightButton() {
  auto me = self<HXStatDatasetUnivarPlotSettingsViewController>();
  const bool reset = rightButtonIsReset();
  // The action captures the button's meaning at creation, so the button has to be created again
  // whenever the undo copies are set or cleared. The weak reference avoids a cycle, as the
  // controller owns the navigation item that holds the button.
  navigationItem()->setRightBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      reset ? "reset" : "undo reset", UIBarButtonItemStylePlain, me,
      [weak = Weak<HXStatDatasetUnivarPlotSettingsViewController>(me), reset](const auto&) {
        auto settings = weak.lock();
        if (!settings) return;
        if (reset)
          settings->restoreDefaults();
        else
          settings->undoRestore();
      }));
}

// Copies first, then resets, so the copies hold the values from before. With a bin width of 5,
// say, the copy keeps 5 while the live object takes its default. The button then turns into "undo
// reset"; a direct second call would replace the copies with the already reset values and lose the
// earlier ones.
void HXStatDatasetUnivarPlotSettingsViewController::restoreDefaults() {
  auto settings = plotSettings();
  if (!checkCondition(settings)) return;
  resetBinSettings_ = histogramBinSettings();
  restoreBinSettings_ = resetBinSettings_ ? cast<HXHistogramBinSettings>(resetBinSettings_->copy()) : nullptr;
  resetPlotSettings_ = settings;
  restorePlotSettings_ = cast<HXStatDatasetUnivarPlotSettings>(settings->copy());
  if (resetBinSettings_) resetBinSettings_->reset();
  settings->reset();
  reloadTable();
  createRightButton();
}

void HXStatDatasetUnivarPlotSettingsViewController::undoRestore() {
  // A plot without a column had no bin settings to reset, and so has none to restore.
  checkCondition(restoreBinSettings_ || !resetBinSettings_);
  // Values are copied into the kept objects, so edits made to those objects since the reset are
  // overwritten too.
  if (resetBinSettings_ && restoreBinSettings_) resetBinSettings_->copyIvarsFromSettings(*restoreBinSettings_);
  if (resetPlotSettings_ && restorePlotSettings_)
    resetPlotSettings_->copyIvarsFromUnivarStatPlotSettings(*restorePlotSettings_);
  // All four are cleared together: the copies are used up, and rightButtonIsReset must be true
  // again before createRightButton runs. A call with nothing kept gets here without changing any
  // setting.
  restoreBinSettings_ = nullptr;
  resetBinSettings_ = nullptr;
  restorePlotSettings_ = nullptr;
  resetPlotSettings_ = nullptr;
  reloadTable();
  createRightButton();
}

// MARK: regression

void HXStatDatasetUnivarPlotSettingsViewController::regressionCellSelected() {
  auto state = bivarPlotState();
  auto navigation = navigationController();
  if (!state || !navigation) return;
  auto screen = alloc<HXRegressionSettingsViewController>()->init();
  // The regression model is read at the moment of the tap, so it follows a dataset changed earlier
  // on this screen.
  screen->setRegressionSettingsModel(state->regressionModel());
  navigation->pushViewControllerAnimated(screen, true);
}
