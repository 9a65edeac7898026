#pragma once
// The finished turns of the game, newest first: each function, whether it was guessed and in how
// many guesses, under a header naming the columns.

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/foundation/QVTableViewController.h"

class GuessMyFunctionGameState;

class GuessMyFunctionGameHistoryViewController : public QVTableViewController {
  NS_CLASS(GuessMyFunctionGameHistoryViewController, QVTableViewController)
 public:
  static constexpr const char* kCellIdentifier = "TurnHistoryCell";
  static constexpr CGFloat kHeaderHeight = 26;

  Ref<GuessMyFunctionGameHistoryViewController> initWithGameState(const Ref<GuessMyFunctionGameState>& state);
  Ref<GuessMyFunctionGameState> gameState() const { return gameState_; }
  Ref<NSMutableArray> turnHistoryArray() const;
  // 18 points on a tablet, 13 on a phone.
  static CGFloat fontSize();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) override { return kHeaderHeight; }
  Ref<UIView> tableViewViewForHeaderInSection(const Ref<UITableView>& tableView, NSInteger section) override;

 private:
  Ref<GuessMyFunctionGameState> gameState_;
};
