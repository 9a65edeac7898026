/*
 * Stores one column of expression cells, with the header in row 0 and the data below it, and turns
 * the cells into numbers for plots and statistics. Asking for a cell with datumAtIndex lengthens
 * the column as needed, the "existing" lookups leave it as it is, and purgeEmptyData cuts blank
 * cells off the end again. Numeric readers go through realValueOfCell, so a cell that has no value
 * shows up as NaN. A column's displayed name comes from its header cell, or else from letters
 * worked out from its index.
 */
#include "Classes/statistics/HXStatDatasetDataColumn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
const char* const kDataKey = "data";
const char* const kColumnLabelKey = "columnLabel";
const char* const kBinSettingsKey = "histogramBinSettings";

Ref<ExpressionWithTokenArray> newCell() { return alloc<ExpressionWithTokenArray>()->init(); }

// The cell must not be null. Only the real part is used, so 3 + 4i counts as 3.
double realValueOfCell(const Ref<ExpressionWithTokenArray>& cell) {
  auto expression = cell->expression();
  return expression ? expression->value().real() : std::numeric_limits<double>::quiet_NaN();
}

// Ascending with NaN after every number: a strict weak order, so the sort is well defined.
bool numberBeforeNaNLess(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}
}  // namespace

Ref<HXStatDatasetDataColumn> HXStatDatasetDataColumn::init() {
  super::init();
  data_ = NSMutableArray::array();
  return self<HXStatDatasetDataColumn>();
}

// A new list is built, so later changes to the caller's array do not reach the column, though the
// cell objects are shared. An item of another class becomes an empty cell instead of being
// dropped, which would shift the rows after it.
void HXStatDatasetDataColumn::setData(const Ref<NSMutableArray>& cells) {
  data_ = NSMutableArray::array();
  if (!cells) return;
  for (const auto& item : *cells) {
    auto cell = cast<ExpressionWithTokenArray>(item);
    data_->addObject(cell ? item : newCell());
  }
}

NSUInteger HXStatDatasetDataColumn::count() const { return data_ ? data_->count() : 0; }

// Blank cells still count, so a column holding only blanks is not empty until purgeEmptyData has
// run. A label also keeps it from being empty.
bool HXStatDatasetDataColumn::isEmpty() const { return count() == 0 && columnLabel_.empty(); }

Ref<ExpressionWithTokenArray> HXStatDatasetDataColumn::datumAtIndex(NSUInteger index) {
  if (index >= kReportedRowCount) checkCondition(false);
  if (!data_) data_ = NSMutableArray::array();
  while (data_->count() <= index) data_->addObject(newCell());
  // The loop above has filled every row up to the index: with 2 cells and index 4 it adds three,
  // for rows 2, 3 and 4.
  return data_->objectAtIndex<ExpressionWithTokenArray>(index);
}

Ref<ExpressionWithTokenArray> HXStatDatasetDataColumn::existingDatumAtIndex(NSUInteger index) const {
  if (index >= count()) return nullptr;
  return data_->objectAtIndex<ExpressionWithTokenArray>(index);
}

// The two special results differ: minus infinity means the row does not exist, NaN that the cell
// is there but gives no number.
double HXStatDatasetDataColumn::doubleDatumAtIndex(NSUInteger index) const {
  auto cell = existingDatumAtIndex(index);
  if (!cell) return -std::numeric_limits<double>::infinity();
  return realValueOfCell(cell);
}

std::vector<double> HXStatDatasetDataColumn::sortedDoubleValuesWithRange(NSRange rows) const {
  std::vector<double> values;
  const NSUInteger start = std::min(rows.location, count());
  // The length is limited to what remains before it is added, so a huge length cannot overflow.
  // With 5 cells, location 1 and the largest length give rows 1 to 4, and location 9 gives no
  // rows.
  const NSUInteger end = start + std::min(rows.length, count() - start);
  values.reserve(end - start);
  for (NSUInteger row = start; row < end; ++row) {
    auto cell = existingDatumAtIndex(row);
    // Blank cells are left out altogether, while a filled cell that does not evaluate stays in as
    // NaN. The result can therefore be shorter than the range.
    if (!cell || cell->count() == 0) continue;
    values.push_back(realValueOfCell(cell));
  }
  // Values NaN, 2, 1 come out as 1, 2, NaN, so the usable numbers form an unbroken run at the
  // front.
  std::stable_sort(values.begin(), values.end(), numberBeforeNaNLess);
  return values;
}

Ref<NSMutableArray> HXStatDatasetDataColumn::sortedDoubleDataWithRange(NSRange rows) const {
  const auto values = sortedDoubleValuesWithRange(rows);
  auto sorted = NSMutableArray::arrayWithCapacity(values.size());
  for (double value : values) sorted->addObject(NSNumber::numberWithDouble(value));
  return sorted;
}

void HXStatDatasetDataColumn::resetExistingDatumAtIndex(NSUInteger index) {
  // The cell is emptied in place rather than removed, so the rows below keep their indexes.
  if (auto cell = existingDatumAtIndex(index)) cell->reset();
}

// Works back from the end and stops at the first filled cell, so blanks between filled cells
// survive. Header, blank, 3, blank, blank is cut to three cells.
void HXStatDatasetDataColumn::purgeEmptyData() {
  while (count() > 0) {
    auto last = data_->lastObject<ExpressionWithTokenArray>();
    if (last && last->count() > 0) break;
    data_->removeLastObject();
  }
}

// The settings are made on first request and stored, so later calls return the same object and
// changes to it last.
Ref<HXHistogramBinSettings> HXStatDatasetDataColumn::histogramBinSettings() {
  if (!viewAttributesDictionary_) viewAttributesDictionary_ = alloc<NSMutableDictionary>();
  auto settings = cast<HXHistogramBinSettings>(viewAttributesDictionary_->objectForKey(kBinSettingsKey));
  if (!settings) {
    settings = alloc<HXHistogramBinSettings>()->init();
    viewAttributesDictionary_->setObjectForKey(settings, NSString::stringWithString(kBinSettingsKey));
  }
  return settings;
}

std::string HXStatDatasetDataColumn::columnHeaderPlaceholderWithIndex(NSInteger index) {
  std::string letters;
  // A negative index has no letters, and converting it to unsigned below would turn it into a huge
  // number.
  if (index < 0) return letters;
  // Bijective base 26: the digits are A to Z and there is no zero digit.
  for (unsigned long n = static_cast<unsigned long>(index) + 1; n > 0; n = (n - 1) / 26) {
    // The last letter is found first, hence the insertion at the front. Index 27 starts with n =
    // 28: 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A, so the result is "AB". Index 25 is
    // "Z" and 26 is "AA".
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

std::string HXStatDatasetDataColumn::columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(
    NSInteger index, bool includeWordColumn) const {
  if (auto header = existingDatumAtIndex(0)) {
    // A header cell that exists but displays nothing is treated like a missing one. The word
    // "Column" is added only to letters, not to header text.
    auto shown = header->attributedInputDisplayStringValue();
    if (shown && !shown->string().empty()) return shown->string();
  }
  const std::string letters = columnHeaderPlaceholderWithIndex(index);
  return includeWordColumn ? "Column " + letters : letters;
}

std::string HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(const Ref<HXStatDatasetDataColumn>& column,
                                                                 NSInteger index, bool includeWordColumn) {
  // Being static, this can name a column that was never created, from its index alone.
  if (column)
    return column->columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(index, includeWordColumn);
  const std::string letters = columnHeaderPlaceholderWithIndex(index);
  return includeWordColumn ? "Column " + letters : letters;
}

// The range is clamped like the one for sorting. Cells are deep-copied, so editing the copy leaves
// the source alone. Row 0 of the copy is the first row of the range, so the header comes along
// only when the range starts at 0. Histogram bin settings are not carried over; the copy makes its
// own when asked.
Ref<HXStatDatasetDataColumn> HXStatDatasetDataColumn::copyWithRange(NSRange range) const {
  auto column = alloc<HXStatDatasetDataColumn>()->init();
  const NSUInteger start = std::min(range.location, count());
  const NSUInteger end = std::min(count(), start + std::min(range.length, count() - start));
  if (data_)
    column->data_ = NSArray_QVAdditions::copyQVDeepMutable(data_->subarrayWithRange(NSMakeRange(start, end - start)));
  column->columnLabel_ = columnLabel_;
  return column;
}

Ref<NSObject> HXStatDatasetDataColumn::copy() const { return copyWithRange(NSMakeRange(0, count())); }

std::string HXStatDatasetDataColumn::description() const {
  return "HXStatDatasetDataColumn: count=" + std::to_string(count());
}

void HXStatDatasetDataColumn::encodeWithCoder(NSCoder& coder) const {
  // A missing list is written as an empty array, so the key holds an array either way.
  coder.encodeObjectForKey(data_ ? data_ : NSMutableArray::array(), kDataKey);
  coder.encodeObjectForKey(NSString::stringWithString(columnLabel_), kColumnLabelKey);
}

Ref<NSObject> HXStatDatasetDataColumn::initWithCoder(NSCoder& coder) {
  // Runs first so that an archive lacking either key still yields a usable empty column. The cells
  // then go through setData, which replaces items of the wrong class.
  init();
  if (auto cells = coder.decodeObjectOfClassForKey<NSArray>(kDataKey)) setData(NSMutableArray::arrayWithArray(cells));
  if (auto label = coder.decodeObjectOfClassForKey<NSString>(kColumnLabelKey)) columnLabel_ = label->string();
  return self<HXStatDatasetDataColumn>();
}

NS_REGISTER_CLASS(HXStatDatasetDataColumn);
