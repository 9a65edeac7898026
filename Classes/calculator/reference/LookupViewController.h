#pragma once
// A list of documents shown as a table: the Reference tab ("Formula List"), the Help tab ("Help
// List") and the complex-number notes of the settings. A list is an array whose first element is its
// title; every further element is a row: a reference entry (a string of "; "-separated part names),
// a nested list (an array, or a dictionary whose "content" is one), or an object description for the
// object factory. Strings ending in ".indirect" are looked up first, and the list is trimmed by the
// content filter.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/UIKit/UITableViewController.h"

class UIFont;

class LookupViewController : public UITableViewController {
  NS_CLASS(LookupViewController, UITableViewController)
 public:
  // A list name, an array or a dictionary.
  Ref<LookupViewController> initWithObject(const Ref<NSObject>& object);
  // An array that is not mutable is copied; the list is trimmed (dictionaries are not unwrapped).
  Ref<LookupViewController> initWithMutableArray(const Ref<NSArray>& array);

  // The list of a name ("Formula List"), an array, or a dictionary whose "content" is an array and
  // whose requirements are met; indirect references replaced. None for anything else.
  static Ref<NSMutableArray> formulaListArrayWithObject(const Ref<NSObject>& object);
  // The property list of that name in the main bundle, read as a mutable array; a missing or
  // malformed one reports the soft assertion and gives none.
  static Ref<NSMutableArray> formulaListWithName(const std::string& name);
  static void replaceIndirectReferencesInArray(const Ref<NSMutableArray>& array);

  Ref<NSMutableArray> formulaList() const { return formulaList_; }
  // Element 0 when it is a string, else "".
  std::string listTitle() const;
  std::string textForRowAtIndexPath(const Ref<NSIndexPath>& indexPath) const;
  std::string hintForRowAtIndexPath(const Ref<NSIndexPath>& indexPath) const;
  static Ref<UIFont> cellFont();
  static Ref<UIFont> hintFont();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

 private:
  Ref<NSObject> elementForRow(const Ref<NSIndexPath>& indexPath) const;
  Ref<NSMutableArray> formulaList_ = NSMutableArray::array();
};
