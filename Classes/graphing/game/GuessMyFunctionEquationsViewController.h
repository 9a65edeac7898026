#pragma once
// The guessing game's list (graph type 5): row 0 the hidden function, the rows after it the
// player's guesses, each marked right or wrong when the list appears. The right button starts a
// new function or gives up; the left one opens the game's settings and history.

#include <optional>
#include <string>

#include "Classes/graphing/equations/GenericEquationsViewController.h"

class ExpressionList;
class GuessMyFunctionGameState;
class UIImage;

class GuessMyFunctionEquationsViewController : public GenericEquationsViewController {
  NS_CLASS(GuessMyFunctionEquationsViewController, GenericEquationsViewController)
 public:
  // A marker is this view's tag, so that marking a row again replaces it.
  static constexpr NSInteger kGuessMarkerTag = 7340;
  // A second "Give up" within this many seconds of an accepted press is ignored.
  static constexpr double kGiveUpDebounceSeconds = 1;

  // There is no nib: both arguments are ignored.
  Ref<GuessMyFunctionEquationsViewController> initWithNibNameBundle(const std::string& nibName,
                                                                    const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "mysteryfunction"; }

  static Ref<GuessMyFunctionGameState> guessMyFunctionGameState();
  // The game's list, read afresh: every new turn replaces it.
  static Ref<ExpressionList> target();

  void createGameSettingsButton();
  void gameSettingsButtonPressed();
  void createRightButton() override;
  // "Give up" while a turn is played, else "New function".
  static std::string rightButtonTitle();
  void rightButtonPressed();
  // The time of the last accepted press, shared by every game screen of the run.
  static std::optional<double>& lastAcceptedPressTime();
  void checkCurrentGuesses();
  void reloadAll();

  static Ref<UIImage> incorrectGuessCustomAccessoryImage();
  static Ref<UIImage> correctGuessCustomAccessoryImage();
  static CGPoint customAccessoryOriginForCellWithImage(const Ref<UITableViewCell>& cell, const Ref<UIImage>& image);
  // The image and background of a row by the kind of its guess; rows that hold nothing stay as they are.
  void markCellForRow(const Ref<UITableViewCell>& cell, NSInteger row);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  Ref<UITableViewCell> tableViewGuessCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                           const Ref<NSIndexPath>& indexPath);
  // The hidden function's row cannot be chosen.
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                     const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
  void tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                 const Ref<NSIndexPath>& indexPath) override;
};
