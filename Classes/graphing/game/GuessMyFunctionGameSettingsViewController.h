#pragma once
// The game's settings: the switch that plays it (off goes back to functions of x), the levels its
// next functions are drawn from, the history of finished turns and the game's help.

#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class GuessMyFunctionGameSettingsViewController : public QVGenericSettingsViewController {
  NS_CLASS(GuessMyFunctionGameSettingsViewController, QVGenericSettingsViewController)
 public:
  // The help document: its first part and the captions of the others.
  static constexpr const char* kAboutPartNames =
      "About Guess My Function Game.html; How to investigate; How to guess; what answers count as correct; more";

  Ref<GuessMyFunctionGameSettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  NSInteger rawNumberOfSectionsInTableView() override { return 1; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override { return section == 0 ? 4 : 0; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void viewWillAppear(bool animated) override;

  void pushHistoryViewController();
  void pushAboutViewController();
};
