/*
 * Holds a table of columns whose cells are token expressions, addressed by column and row, with
 * row 0 as the header. Lookups come in two kinds: columnAtIndex() and datumAtIndexPath() add the
 * columns they need, while the "existing" variants leave the column array as it is and give null
 * for a column outside it. Code that only reads should use the latter, or looking at a distant
 * column enlarges the table. purgeEmptyData() trims empty columns from the end again.
 */
#include "Classes/statistics/HXStatDataset.h"

#include <algorithm>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

namespace {
const char* const kColumnsKey = "dataColumnArray";
const char* const kTitleKey = "title";

Ref<HXStatDatasetDataColumn> newColumn() { return alloc<HXStatDatasetDataColumn>()->init(); }
}  // namespace

Ref<HXStatDataset> HXStatDataset::init() {
  super::init();
  return self<HXStatDataset>();
}

Ref<HXStatDataset> HXStatDataset::initWithUnivarStatDataset(const Ref<HXUnivarStatDataset>& old) {
  init();
  // Creates the first column before the null check, so a missing old dataset still yields one
  // empty column.
  auto column = columnAtIndex(0);
  if (!old) return self<HXStatDataset>();
  // Row 0 is the header, so the k-th old value (from 0) goes to row k + 1, whether or not the
  // values before it were empty.
  NSUInteger row = 0;
  const auto values = old->data();
  for (const auto& item : *values) {
    // Counted before the empty check, so skipped values still use up a row: for "3", "", "7" the 7
    // lands in row 3.
    ++row;
    auto text = cast<NSString>(item);
    if (!text || text->string().empty()) continue;
    auto cell = column->datumAtIndex(row);
    const auto characters = NSString_QVAdditions::qvArrayOfSingleCharacterStrings(text->string());
    // The old text becomes one token per piece of the split string, in reading order, as if typed
    // in.
    for (const auto& character : *characters) {
      cell->insertToken(Token::tokenWithString(character->description()));
    }
  }
  title_ = old->title();
  return self<HXStatDataset>();
}

Ref<NSMutableArray> HXStatDataset::dataColumnArray() {
  // The array is made on first use; until then const methods must cope with null, as nColumns()
  // does by answering 0.
  if (!dataColumnArray_) dataColumnArray_ = NSMutableArray::array();
  return dataColumnArray_;
}

void HXStatDataset::setDataColumnArray(const Ref<NSMutableArray>& columns) {
  // A new array is filled, so later changes to the caller's array do not show here, though the
  // column objects are shared. An item of another class is replaced by an empty column instead of
  // being skipped, which keeps the following columns at their indexes.
  dataColumnArray_ = NSMutableArray::array();
  if (!columns) return;
  for (const auto& item : *columns)
    dataColumnArray_->addObject(cast<HXStatDatasetDataColumn>(item) ? item : newColumn());
}

// The length of the longest column: counts of 3 and 5 give 5, and no columns give 0.
NSUInteger HXStatDataset::nRows() const {
  NSUInteger rows = 0;
  for (NSUInteger i = 0; i < nColumns(); ++i) {
    if (auto column = existingColumnAtIndex(static_cast<NSInteger>(i))) rows = std::max(rows, column->count());
  }
  return rows;
}

NSUInteger HXStatDataset::nColumns() const { return dataColumnArray_ ? dataColumnArray_->count() : 0; }

void HXStatDataset::addEmptyColumnAtEnd() { dataColumnArray()->addObject(newColumn()); }

// Asking for index 3 of a dataset with one column adds three empty ones. A negative index gives
// null and adds nothing.
Ref<HXStatDatasetDataColumn> HXStatDataset::columnAtIndex(NSInteger index) {
  if (index < 0) return nullptr;
  while (nColumns() <= static_cast<NSUInteger>(index)) addEmptyColumnAtEnd();
  return dataColumnArray_->objectAtIndex<HXStatDatasetDataColumn>(static_cast<NSUInteger>(index));
}

Ref<HXStatDatasetDataColumn> HXStatDataset::existingColumnAtIndex(NSInteger index) const {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (index < 0 || static_cast<NSUInteger>(index) >= nColumns()) return nullptr;
  return dataColumnArray_->objectAtIndex<HXStatDatasetDataColumn>(static_cast<NSUInteger>(index));
}

Ref<ExpressionWithTokenArray> HXStatDataset::datumAtIndexPath(const Ref<NSIndexPath>& path) {
  // The row is checked before the column is fetched, so a path with a negative row adds no
  // columns.
  if (!path || hxStatRow(path) < 0) return nullptr;
  auto column = columnAtIndex(hxStatColumn(path));
  return column ? column->datumAtIndex(static_cast<NSUInteger>(hxStatRow(path))) : nullptr;
}

Ref<ExpressionWithTokenArray> HXStatDataset::existingDatumAtIndexPath(const Ref<NSIndexPath>& path) const {
  if (!path || hxStatRow(path) < 0) return nullptr;
  auto column = existingColumnAtIndex(hxStatColumn(path));
  return column ? column->existingDatumAtIndex(static_cast<NSUInteger>(hxStatRow(path))) : nullptr;
}

void HXStatDataset::resetExistingDatumAtIndexPath(const Ref<NSIndexPath>& path) {
  // Uses the non-growing lookup, so resetting a path outside the table does not enlarge it.
  if (auto cell = existingDatumAtIndexPath(path)) cell->reset();
}

void HXStatDataset::purgeEmptyData() {
  if (!dataColumnArray_) return;
  // The columns are purged before any is judged empty below.
  for (const auto& item : *dataColumnArray_) {
    if (auto column = cast<HXStatDatasetDataColumn>(item)) column->purgeEmptyData();
  }
  // Works from the end and stops at the first column with content. Of filled, empty, filled, empty
  // only the last goes; the empty one in the middle stays, so that the columns after it keep their
  // indexes.
  while (nColumns() > 0) {
    auto last = dataColumnArray_->lastObject<HXStatDatasetDataColumn>();
    if (last && !last->isEmpty()) break;
    dataColumnArray_->removeLastObject();
  }
}

// Only the columns go; the title stays.
void HXStatDataset::clearAllData() { dataColumnArray()->removeAllObjects(); }

std::vector<std::string> HXStatDataset::columnHeaderOrPlaceholderArray() const {
  std::vector<std::string> names;
  for (NSUInteger i = 0; i < nColumns(); ++i) {
    const auto index = static_cast<NSInteger>(i);
    names.push_back(HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(existingColumnAtIndex(index), index, false));
  }
  return names;
}

std::string HXStatDataset::navigationBarTitleWithInitialCapIndex(bool initialCap, NSInteger index) const {
  // A title of the user's own is returned unchanged, whatever initialCap says.
  if (!title_.empty()) return title_;
  // The character whose code is 65 plus the index: A for dataset 0, J for dataset 9.
  auto letter = NSString::stringWithCharacter(static_cast<unichar>(65 + index));
  // Index 1 without the capital gives "dataset B".
  return std::string(initialCap ? "Dataset " : "dataset ") + letter->string();
}

Ref<NSObject> HXStatDataset::copy() const {
  auto dataset = alloc<HXStatDataset>()->init();
  // A dataset whose array was never made yields a copy without one, which its accessor makes when
  // needed.
  if (dataColumnArray_) dataset->dataColumnArray_ = NSArray_QVAdditions::copyQVDeepMutable(dataColumnArray_);
  dataset->title_ = title_;
  return dataset;
}

std::string HXStatDataset::description() const {
  std::string text = NSObject::description();
  for (NSUInteger i = 0; i < nColumns(); ++i) {
    auto column = existingColumnAtIndex(static_cast<NSInteger>(i));
    text += "  " + (column ? column->description() : std::string("(null)")) + "\r";
  }
  return text;
}

void HXStatDataset::encodeWithCoder(NSCoder& coder) const {
  // Without an array an empty one is written, so the key holds an array either way. An empty title
  // is left out, and decoding then leaves the title empty.
  coder.encodeObjectForKey(dataColumnArray_ ? dataColumnArray_ : NSMutableArray::array(), kColumnsKey);
  if (!title_.empty()) coder.encodeObjectForKey(NSString::stringWithString(title_), kTitleKey);
}

Ref<NSObject> HXStatDataset::initWithCoder(NSCoder& coder) {
  init();
  if (auto columns = coder.decodeObjectOfClassForKey<NSArray>(kColumnsKey)) {
    // Goes through the setter so that a decoded item that is not a column is replaced by an empty
    // one.
    setDataColumnArray(NSMutableArray::arrayWithArray(columns));
  }
  if (auto title = coder.decodeObjectOfClassForKey<NSString>(kTitleKey)) title_ = title->string();
  return self<HXStatDataset>();
}

NS_REGISTER_CLASS(HXStatDataset);
