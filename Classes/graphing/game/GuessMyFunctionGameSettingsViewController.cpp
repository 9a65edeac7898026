/*
 * Builds the four rows of the game's settings and opens the screens behind them. The rows carry
 * strings, not pointers: the switch names a property of the shared model, the levels row a view
 * controller class, and the last two rows an action registered at the top, which calls the
 * matching push method here. Both push methods make a new screen on each call and need a
 * navigation controller to show it.
 */
#include "Classes/graphing/game/GuessMyFunctionGameSettingsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/graphing/game/GuessMyFunctionGameHistoryViewController.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(GuessMyFunctionGameSettingsViewController);
// The string must equal the selector given to the History row, or the tap would not find this
// method.
NS_REGISTER_ACTION(GuessMyFunctionGameSettingsViewController, "pushHistoryViewController",
                   [](GuessMyFunctionGameSettingsViewController& settings) { settings.pushHistoryViewController(); });
NS_REGISTER_ACTION(GuessMyFunctionGameSettingsViewController, "pushAboutViewController",
                   [](GuessMyFunctionGameSettingsViewController& settings) { settings.pushAboutViewController(); });

Ref<GuessMyFunctionGameSettingsViewController> GuessMyFunctionGameSettingsViewController::init() {
  if (!super::init()) return nullptr;
  return self<GuessMyFunctionGameSettingsViewController>();
}

Ref<UITableViewCell> GuessMyFunctionGameSettingsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  // The switch below works on the raw row, so the shown path is converted first; a null path or
  // another section gives -1 and ends in the default case.
  NSInteger row = raw && raw->section() == 0 ? raw->row() : -1;
  switch (row) {
    case 0:
      // Off goes back to functions of x; the tabs follow the graph type.
      return alloc<QVSwitchSettingsCell>()->initWithNameTargetKeyReloadOnChange("Guess my Function Game", Model::m(),
                                                                                "playingGuessMyFunctionGame", true);
    case 1:
      // The class is given by its registered name, which is why its header is not included here.
      return alloc<QVTextSettingsCellWithSubcontroller>()->initWithTextSubcontrollerClass(
          "Functions", "GuessMyFunctionGameMultilevelViewController");
    case 2:
      return alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("History", "pushHistoryViewController");
    case 3:
      return alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("About Guess my Function Game",
                                                                           "pushAboutViewController");
    // Reached for -1 or a row past 3, so the table still gets a cell. A new row needs a case here
    // and a higher count in rawNumberOfRowsInRawSection.
    default: {
      auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
      cell->textLabel()->setText("Undefined Cell");
      return cell;
    }
  }
}

void GuessMyFunctionGameSettingsViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  // After the framework, which would show its own default title.
  setTitle("Game Settings");
}

void GuessMyFunctionGameSettingsViewController::pushHistoryViewController() {
  auto history =
      alloc<GuessMyFunctionGameHistoryViewController>()->initWithGameState(Model::m()->guessMyFunctionGameState());
  history->setTitle("Game History");
  if (auto nav = navigationController()) nav->pushViewControllerAnimated(history, true);
}

void GuessMyFunctionGameSettingsViewController::pushAboutViewController() {
  auto about = alloc<FormulaViewController>()->initWithPartNames(kAboutPartNames);
  // Nothing is pushed when the help screen could not be made or there is no navigation controller.
  if (auto nav = navigationController(); nav && about) nav->pushViewControllerAnimated(about, true);
}
