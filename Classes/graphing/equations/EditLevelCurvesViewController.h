#pragma once
// The heights at which one implicit function is drawn, edited in place on the object that the
// implicit list holds: level curves on or off, and either a run (start, delta, n) or heights typed
// one by one, with "+" and "-" to add or remove one. Only the rows of the chosen way show.

#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class LevelCurveHeights;
class UIButton;

class EditLevelCurvesViewController : public QVGenericSettingsViewController {
  NS_CLASS(EditLevelCurvesViewController, QVGenericSettingsViewController)
 public:
  enum RawSection : NSInteger { kLevelCurvesSection = 0, kRunSection = 1, kHeightsSection = 2 };
  // Heights typed one by one: at most this many.
  static constexpr NSInteger kMaxHeights = 11;

  Ref<EditLevelCurvesViewController> initWithLevelCurveHeights(const Ref<LevelCurveHeights>& heights);
  Ref<LevelCurveHeights> levelCurveHeights() const { return levelCurveHeights_; }

  NSInteger rawNumberOfSectionsInTableView() override { return 3; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override;
  std::string titleForHeaderInRawSection(NSInteger section) override;
  bool hideCellAtSectionRow(NSInteger section, NSUInteger row) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // A changed mode or switch shows and hides its rows at once.
  void dataChanged(const Ref<NSObject>& sender) override;

  Ref<UIButton> plusOrMinusButton(const std::string& title);
  void plusButtonPressed();
  void minusButtonPressed();

 private:
  Ref<UITableViewCell> newCellAtRawSectionRow(NSInteger section, NSInteger row);
  void reloadTable();

  Ref<LevelCurveHeights> levelCurveHeights_;
};
