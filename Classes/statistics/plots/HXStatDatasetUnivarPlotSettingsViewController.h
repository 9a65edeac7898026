#pragma once
// The plot settings screen that the plot tab's "options" opens: the plot type, the plotted dataset
// and its columns, the histogram's binning and the scatter plot's dot radius and regression, all
// written straight into the committed plot entry. Rows show and hide as the plot type, the number of
// columns and the bin mode change. "reset" puts the binning and the one-variable marks back to their
// defaults and can be undone until the screen is left.
//
// Every object the rows edit is read from the statistics model each time the table is built, so
// that a change of the dataset or the column on this screen moves the rows to what is now plotted.

#include <string>

#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class HXHistogramBinSettings;
class HXStatDatasetAndFriends;
class HXStatDatasetBivarPlotState;
class HXStatDatasetUnivarPlotSettings;
class HXStatModel;

class HXStatDatasetUnivarPlotSettingsViewController : public QVGenericSettingsViewController {
  NS_CLASS(HXStatDatasetUnivarPlotSettingsViewController, QVGenericSettingsViewController)
 public:
  // The raw sections, in order.
  enum Section : NSInteger {
    kPlotTypeSection = 0,
    kDataSection,
    kHistogramSection,
    kExtrasSection,
    kScatterSection,
    kSectionCount
  };

  // Titled "Plot Settings" on a tablet and "Settings" on a phone, with "reset" on the right.
  Ref<HXStatDatasetUnivarPlotSettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  // What the rows edit, read from the model now: the plotted entry, its one-variable settings, its
  // scatter state, and the bin settings of the plotted column (nil without one).
  static Ref<HXStatModel> statModel();
  Ref<HXStatDatasetAndFriends> plotEntry() const;
  Ref<HXStatDatasetUnivarPlotSettings> plotSettings() const;
  Ref<HXStatDatasetBivarPlotState> bivarPlotState() const;
  Ref<HXHistogramBinSettings> histogramBinSettings() const;

  NSInteger rawNumberOfSectionsInTableView() override { return kSectionCount; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override;
  std::string titleForHeaderInRawSection(NSInteger section) override;
  bool hideCellAtSectionRow(NSInteger section, NSUInteger row) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // The rows shown depend on the values: the whole table is built again.
  void dataChanged(const Ref<NSObject>& sender) override;

  // "reset" while nothing is kept for undoing, else "undo reset".
  bool rightButtonIsReset() const { return restorePlotSettings_ == nullptr; }
  void createRightButton();
  void restoreDefaults();
  void undoRestore();
  Ref<HXHistogramBinSettings> restoreBinSettings() const { return restoreBinSettings_; }
  Ref<HXStatDatasetUnivarPlotSettings> restorePlotSettings() const { return restorePlotSettings_; }

  // "regression": the regression screen over the scatter state's regression.
  void regressionCellSelected();

 private:
  Ref<UITableViewCell> newCellAtRawIndexPath(NSInteger section, NSInteger row);
  Ref<UITableViewCell> newDataCell(NSInteger row);
  Ref<UITableViewCell> newHistogramCell(NSInteger row);
  Ref<UITableViewCell> newExtrasCell(NSInteger row);
  Ref<UITableViewCell> newScatterCell(NSInteger row);
  void reloadTable();

  // "reset" keeps what it reset beside the copies, so that "undo reset" restores into the same
  // objects even when the plotted column has changed since.
  Ref<HXHistogramBinSettings> restoreBinSettings_;
  Ref<HXHistogramBinSettings> resetBinSettings_;
  Ref<HXStatDatasetUnivarPlotSettings> restorePlotSettings_;
  Ref<HXStatDatasetUnivarPlotSettings> resetPlotSettings_;
};
