/*
 * Feeds the history table from a calculation list, pairing each calculation with the sizer of the
 * same index. The height and cell methods both take nTipCells() off the path's row to get that
 * index, then use the same sheet and sizer, so a row is drawn as it was measured. Sizers are
 * appended on demand from the base sizer whenever the array is asked for and finds fewer than the
 * list has calculations.
 */
#include "Classes/matrices/history/CalculationListTableViewManager.h"

#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/history/CalculationCell.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(CalculationListTableViewManager);

namespace {
void styleHistorySheet(const Ref<QVStyleSheet>& sheet) {
  sheet->setTextColor(UIColor::whiteColor());
  sheet->setFont(UIFont::systemFontOfSize(UIDevice_QVAdditions::qvIsPad() ? 26 : 16));
  sheet->setBackgroundColor(UIColor::blackColor());
}
}  // namespace

Ref<QVStyleSheet> CalculationListTableViewManager::createStyleSheet() {
  auto sheet = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
  sheet->setTextColor(UIColor::whiteColor());
  sheet->setBackgroundColor(UIColor::blackColor());
  sheet->setCalculationLayout(1);
  return sheet;
}

Ref<CalculationListTableViewManager> CalculationListTableViewManager::initWithCalculationListBaseSizer(
    const Ref<CalculationList>& list, const Ref<SizerCalculationGeneric>& baseSizer) {
  if (!super::init()) return nullptr;
  baseSizer_ = baseSizer;
  calculationList_ = list;
  // createStyleSheet sets no font, so the history's text size is put on the sheet here, before the
  // table is created. The list and the base sizer are also stored by then, ready for the table's
  // first questions.
  if (stylesheet()) styleHistorySheet(stylesheet());
  createTableView();
  return self<CalculationListTableViewManager>();
}

const std::vector<Ref<SizerCalculationGeneric>>& CalculationListTableViewManager::calculationSizerArray() {
  // Storage is reserved once, while the vector has none, so appending up to maxCalculations()
  // sizers moves no element.
  if (calculationSizerArray_.capacity() == 0) calculationSizerArray_.reserve(CalculationList::maxCalculations());
  const size_t rows = calculationList_ ? static_cast<size_t>(calculationList_->count()) : 0;
  while (calculationSizerArray_.size() < rows) addSizer();
  return calculationSizerArray_;
}

void CalculationListTableViewManager::addSizer() {
  auto copy = baseSizer_ ? cast<SizerCalculationGeneric>(baseSizer_->copy()) : nullptr;
  // With no base sizer, or a copy of another class, a new container sizer is appended instead.
  // Each call thus adds exactly one entry, which the filling loop in calculationSizerArray needs
  // in order to end.
  calculationSizerArray_.push_back(copy ? copy
                                        : cast<SizerCalculationGeneric>(alloc<SizerCalculationContainer>()->init()));
}

Ref<SizerCalculationGeneric> CalculationListTableViewManager::sizerForRow(NSInteger row) {
  const auto& sizers = calculationSizerArray();
  // The sign is tested before the cast, since -1 would become a huge unsigned index. A row past
  // the end of the list can still get a sizer, left from when the history was longer.
  return row >= 0 && static_cast<size_t>(row) < sizers.size() ? sizers[static_cast<size_t>(row)] : nullptr;
}

NSInteger CalculationListTableViewManager::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return calculationList_ ? calculationList_->count() : 0;
}

CGFloat CalculationListTableViewManager::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                          const Ref<NSIndexPath>& ip) {
  const NSInteger row = ip->row() - nTipCells();
  const auto calculation = calculationList_ ? calculationList_->calculationAtIndex(row) : nullptr;
  const auto sizer = sizerForRow(row);
  // With nothing to measure, only the 2 points of margin remain. A calculation measured at 48
  // points makes a row of 50, and the cell's inset brings that back to 48.
  if (!calculation || !sizer) return 2;
  return sizer->heightOfObjectWithStyleSheet(calculation, stylesheet()) + 2;
}

Ref<UITableViewCell> CalculationListTableViewManager::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                     const Ref<NSIndexPath>& ip) {
  auto cell = cast<CalculationCell>(tableView->dequeueReusableCellWithIdentifier(CalculationCell::kReuseIdentifier));
  if (!cell) {
    cell = cast<CalculationCell>(alloc<CalculationCell>()->initWithStyleReuseIdentifier(
        UITableViewCellStyleDefault, CalculationCell::kReuseIdentifier));
  }
  const NSInteger row = ip->row() - nTipCells();
  // The contents are rebuilt for new and reused cells alike, so a dequeued cell does not go on
  // showing its former calculation.
  cell->createSubviewsWithCalculationStylesheetSizer(
      calculationList_ ? calculationList_->calculationAtIndex(row) : nullptr, stylesheet(), sizerForRow(row));
  return cell;
}

Ref<NSIndexPath> CalculationListTableViewManager::tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                                    const Ref<NSIndexPath>&) {
  return nullptr;
}
