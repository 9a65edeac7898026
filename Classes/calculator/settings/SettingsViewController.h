#pragma once
// The Settings tab: ten sections of settings cells bound to the application model (angles, digits,
// output form, keyboard, graph window and graph options, polar and parametric ranges, inequalities,
// complex numbers), to the unit converter's model, to the matrix settings and to the programmable
// keys. Every change is written to its target at once and read back; the model saves it with the
// rest of its state. Rows that depend on another setting (the polar rows on the angle mode and the
// graph type, "Max Y" on the same scale, the keyboard rows on the device) follow it at the next
// reload, which happens whenever the screen comes on screen and at once for "Same scale X&Y".

#include "Platform/Foundation/NSIndexSet.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class SettingsViewController : public QVGenericSettingsViewController {
  NS_CLASS(SettingsViewController, QVGenericSettingsViewController)
 public:
  // The raw sections, in order.
  enum Section : NSInteger {
    kCalculatorSection = 0,
    kKeyboardSection,
    kGraphSection,
    kPolarGraphSection,
    kParametricGraphSection,
    kInequalitySection,
    kComplexNumbersSection,
    kUnitConverterSection,
    kMatrixSection,
    kAboutSection,
    kSectionCount
  };
  // The "Output mode" row's height while the table is narrower than 600 points (its control then
  // sits on a second line).
  static constexpr CGFloat kTwoLineRowHeight = 94;
  static constexpr CGFloat kTwoLineTableWidthLimit = 600;

  Ref<SettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  // The selection the quantity page is given: every quantity's index, so that every row has a switch.
  Ref<NSMutableIndexSet> dummyIndexSet() const { return dummyIndexSet_; }
  void setDummyIndexSet(const Ref<NSMutableIndexSet>& set) { dummyIndexSet_ = set; }

  NSInteger rawNumberOfSectionsInTableView() override { return kSectionCount; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override;
  // "Missing Title" past the last section.
  std::string titleForHeaderInRawSection(NSInteger section) override;
  bool hideCellAtSectionRow(NSInteger section, NSUInteger row) override;
  // A new cell for the raw position, reading the current values; "Undefined Cell" outside the grid.
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;

  // "Hide/Unhide quantities": the unit converter's quantities, each with a switch.
  void specificQuantityCellSelected();
  // "Implementation Notes": the reference list on complex numbers.
  void pushComplexImplementationNotes();

  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  Ref<UITableViewCell> newCellAtRawIndexPath(NSInteger section, NSInteger row);
  Ref<UITableViewCell> newCalculatorCell(NSInteger row);
  Ref<UITableViewCell> newKeyboardCell(NSInteger row);
  Ref<UITableViewCell> newGraphCell(NSInteger row);
  Ref<UITableViewCell> newPolarGraphCell(NSInteger row);
  Ref<UITableViewCell> newParametricGraphCell(NSInteger row);
  Ref<UITableViewCell> newComplexNumbersCell(NSInteger row);
  Ref<UITableViewCell> newUnitConverterCell(NSInteger row);
  Ref<UITableViewCell> newAboutCell(NSInteger row);

  Ref<NSMutableIndexSet> dummyIndexSet_;
};
