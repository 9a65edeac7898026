#pragma once
// A function catalogue: the table from which the user picks a function, a constant or another
// insertable item instead of typing it. The catalogue is a property list among the resources
// ("Functions", "TrigFunctions", "Constants", "MatrixFunctions"): a dictionary with "barTitle",
// "content" (the entries) and optionally "expandTo" and "is user-defined constants". It is trimmed
// by the content filter under the general met set plus the opener's own names, rows that make no
// sense for the opener are dropped, and entries marked "expandMe" are repeated "expandTo" times.
//
// Picking a row hands its token text to the opener (the delegate, which must be a view controller
// following FunctionSelectViewControllerDelegate) and pops back to it. Other rows open a nested
// catalogue (a dictionary content with "rowTitle"), a screen ("Title||ClassName", or a dictionary
// for the object factory; only classes the factory allows that are view controllers), the angle
// setting ("Angles"), or nothing ("%%" inside the text). The detail button opens the reference
// entry named by "info". The user-constants catalogue lists the 50 user constants instead, inserts
// "@kN" for the Nth row and lets the user edit one.
//
// Openers:
//   keyboard "func", "cnst", "trig": by name through the class registry with the action
//     kInitialiserSelector (list name, NSArray of variable names, nil, the screen);
//   the statistics data screen: "Constants" with local names {"units", "e", "pi"} and "Functions"
//     with {"trig"}, and no variables;
//   the matrix calculator: "MatrixFunctions" with its variables.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UITableViewController.h"

class FunctionSelectViewController : public UITableViewController {
  NS_CLASS(FunctionSelectViewController, UITableViewController)
 public:
  // The registered action the keyboard makes a catalogue with: arguments (NSString list name,
  // NSArray of variable names, NSSet of local met names or nil, the delegate screen).
  static constexpr const char* kInitialiserSelector =
      "initWithFunctionListName:availableVariables:localMetRequirements:fsvcDelegate:";
  // "default" for expandTo; counts above the most are read as the most.
  static constexpr long expandToDefault = 4;
  static constexpr long kMostExpansions = 50;
  static constexpr CGFloat kAngleRowHeight = 50;
  static constexpr CGFloat kRowHeight = 44;
  // Titles longer than this shrink to fit; hints this long or longer shrink down to kSmallestHintFont.
  static constexpr size_t kLongestUnshrunkTitle = 30;
  static constexpr size_t kShortestShrunkHint = 39;
  static constexpr CGFloat kSmallestHintFont = 10;
  static constexpr const char* kUncertainDigitNote = " [final digit is uncertain]";

  // The catalogue file of that name (none: no dictionary, an empty screen).
  Ref<FunctionSelectViewController> initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
      const std::string& listName, const std::vector<std::string>& availableVariables,
      const std::optional<std::set<std::string>>& localMetRequirements, const Ref<UIViewController>& delegate);
  Ref<FunctionSelectViewController> initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(
      const Ref<NSDictionary>& dictionary, const std::vector<std::string>& availableVariables,
      const std::optional<std::set<std::string>>& localMetRequirements, const Ref<UIViewController>& delegate);
  // The object factory's initialiser: under a catalogue, the catalogue named by "file" with the
  // parent's variables, local names and delegate; under anything else, none.
  Ref<FunctionSelectViewController> initWithParentDictionary(const Ref<NSObject>& parent,
                                                             const Ref<NSDictionary>& dictionary);

  // The catalogue file, a dictionary; none when it is missing or is not a dictionary.
  static Ref<NSDictionary> loadCreationDictionaryWithName(const std::string& listName);

  std::set<std::string> metRequirements() const;
  bool variableIsDefined() const { return !availableVariables_.empty(); }
  void trimFunctionList();
  void expandFunctionList();
  void possiblySetUserdefinedFunctionList();
  // One entry per user-constant slot: its name, and "name=its text" as the hint.
  static Ref<NSMutableArray> userdefinedExpressionsList();
  bool isAboveUserDefinedConstantFSVC() const;

  Ref<NSMutableArray> functionList() const { return functionList_; }
  Ref<NSDictionary> creationDictionary() const { return creationDictionary_; }
  const std::vector<std::string>& availableVariables() const { return availableVariables_; }
  const std::optional<std::set<std::string>>& localMetRequirements() const { return localMetRequirements_; }
  bool isUserDefinedConstantSelectViewController() const { return isUserDefinedConstantSelectViewController_; }
  Ref<UIViewController> fsvcDelegate() const { return fsvcDelegate_.lock(); }
  // What row r shows: its title, its subtitle (with the uncertain-digit note) and its accessory.
  std::string titleForRow(NSInteger row) const;
  std::string subtitleForRow(NSInteger row) const;
  UITableViewCellAccessoryType accessoryForRow(NSInteger row) const;
  bool isAngleRow(NSInteger row) const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
  void tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>& tableView,
                                                         const Ref<NSIndexPath>& indexPath) override;
  // The editing screen of the row's user constant.
  void tableViewPushUserDefinedConstantViewControllerForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                       const Ref<NSIndexPath>& indexPath);

 private:
  // The angle row's items, in the order of the model's angle modes.
  static Ref<NSArray> angleModeNames();
  Ref<UITableViewCell> angleCellForRow(NSInteger row);
  void pushAnglePickerForRow(const Ref<UITableView>& tableView, NSInteger row);
  Ref<NSDictionary> entryAtRow(NSInteger row) const;
  Ref<NSObject> contentAtRow(NSInteger row) const;
  void pickText(const std::string& text);
  void pushScreenNamed(const std::string& className);
  void pushScreen(const Ref<UIViewController>& screen);

  Ref<NSMutableArray> functionList_ = NSMutableArray::array();
  Ref<NSDictionary> creationDictionary_;
  std::vector<std::string> availableVariables_;
  std::optional<std::set<std::string>> localMetRequirements_;
  bool isUserDefinedConstantSelectViewController_ = false;
  Weak<UIViewController> fsvcDelegate_;
};
