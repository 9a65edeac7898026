// The matrix calculator's history table: one sizer per row that stays with its row, a history read
// from an archive longer than the limit, and rows that scroll across only when they are wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/history/CalculationCell.h"
#include "Classes/matrices/history/CalculationListTableViewManager.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UITableView.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"

namespace {
// The number serves as input text and as output, so a test can tell from a row's output which
// calculation it holds.
Ref<Calculation> numbered(int n) {
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString(std::to_string(n)), Number::numberWithComplex(n));
}

// An archive of a history longer than the calculator ever writes, as a damaged or foreign file may
// hold: archived under its own name, read back as a history.
class OverlongHistory : public NSObject {
  NS_CLASS(OverlongHistory, NSObject)
 public:
  // Five more than the 25 rows a history keeps, so reading it back has to drop calculations 1 to
  // 5.
  int count = 30;
  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override {
    auto list = NSMutableArray::array();
    for (int n = 1; n <= count; ++n) list->addObject(numbered(n));
    // The key has to be the one the history's own decoding asks for, or the list would come back
    // without these rows.
    coder.encodeObjectForKey(list, "CalculationArray");
  }
};

class HistoryTable : public matrices_test::MatricesTest {
 protected:
  // Text widths come from a fixed-width measurer, so row sizes do not depend on the fonts
  // installed. As a member it is in place before SetUp runs and outlasts TearDown.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  void SetUp() override {
    MatricesTest::SetUp();
    // The factory is global state: it is set after the base set-up and cleared before the base
    // tear-down, so it does not leak into other tests.
    QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());
  }
  void TearDown() override {
    QVSizableObjectFactory::setFactory(nullptr);
    MatricesTest::TearDown();
  }
  static Ref<CalculationListTableViewManager> managerOf(const Ref<CalculationList>& list) {
    return alloc<CalculationListTableViewManager>()->initWithCalculationListBaseSizer(
        list, cast<SizerCalculationGeneric>(alloc<SizerCalculationContainer>()->init()));
  }
};
}  // namespace

TEST_F(HistoryTable, EachRowKeepsItsOwnSizer) {
  auto list = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  auto manager = managerOf(list);
  // The manager already exists while the rows arrive, so its sizers have to follow the list. The
  // 26th calculation pushes out the oldest and leaves 25.
  for (int n = 1; n <= 26; ++n) list->addCalculation(numbered(n));
  // Held as a copy, so it still describes the earlier state when it is compared after the next
  // addition.
  const auto first = manager->calculationSizerArray();
  // A shorter array must stop the test here, since entries 0, 1 and 3 are read below.
  ASSERT_EQ(first.size(), 25u);
  EXPECT_NE(first[0], manager->baseSizer()) << "copies of the base sizer";
  EXPECT_NE(first[0], first[1]);
  list->addCalculation(numbered(27));
  EXPECT_EQ(manager->calculationSizerArray(), first) << "none is dropped or moved when the oldest row goes";
  auto table = manager->tableView();
  EXPECT_EQ(manager->tableViewNumberOfRowsInSection(table, 0), 25);
  const auto row = NSIndexPath::indexPathForRowInSection(3, 0);
  // The row's height is what its own sizer gives for the calculation at the same index, plus 2.
  EXPECT_EQ(manager->tableViewHeightForRowAtIndexPath(table, row),
            first[3]->heightOfObjectWithStyleSheet(list->calculationAtIndex(3), manager->stylesheet()) + 2);
  // By the table view's convention, a null index path from this method means that the row is not
  // selected.
  EXPECT_FALSE(manager->tableViewWillSelectRowAtIndexPath(table, row));
}

TEST_F(HistoryTable, AnArchivedHistoryLongerThanTheLimitOpensWithItsNewestRows) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(alloc<OverlongHistory>());
  ASSERT_TRUE(data);
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(data);
  // The archive names its root OverlongHistory; this mapping makes the reader build a
  // CalculationList from the same data, so the history's real decoding runs on it.
  reader->setClassForClassName("CalculationList", "OverlongHistory");
  auto list = cast<CalculationList>(reader->decodeObjectForKey("root"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count(), 25);
  // Of 1 to 30 the newest 25 stay, so the first row is 30 - 25 + 1 = 6.
  EXPECT_EQ(cast<Number>(list->calculationAtIndex(0)->output()->mathObject())->number(), ComplexDouble(6));
  // Here the manager is given a list that is already full, so the sizers must come from existing
  // rows and not from additions it has seen.
  auto manager = managerOf(list);
  auto table = manager->tableView();
  table->setFrame(CGRectMake(0, 0, 375, 400));
  table->reloadData();
  // Forces the layout now, so the table asks the manager for its rows before the sizers are
  // counted.
  table->layoutIfNeeded();
  EXPECT_EQ(manager->calculationSizerArray().size(), 25u);
}

TEST_F(HistoryTable, OnlyAWideRowScrollsAcross) {
  auto list = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  list->addCalculation(numbered(1));
  // Two rows of five complex entries, with nine digits in both the real and the imaginary part,
  // are far wider than the 375-point table.
  std::vector<std::vector<ComplexDouble>> wide(2, std::vector<ComplexDouble>(5, ComplexDouble(123456789, 987654321)));
  list->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("A"), QVComplexMatrix::matrixWithRows(wide)));
  auto manager = managerOf(list);
  auto table = manager->tableView();
  table->setFrame(CGRectMake(0, 0, 375, 600));
  for (NSInteger row : {0, 1}) {
    // The cell is requested straight from the manager, not through a table layout, so the test
    // sets its frame and lays it out itself before reading the scroll view.
    auto cell = cast<CalculationCell>(
        manager->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(row, 0)));
    ASSERT_TRUE(cell);
    cell->setFrame(CGRectMake(0, 0, 375, 120));
    cell->layoutIfNeeded();
    // Interaction is tied to overflow: the narrow row 0 leaves its scroll view inert, and row 1
    // turns it on because its content is wider than the cell.
    EXPECT_EQ(cell->scrollView()->isUserInteractionEnabled(), row == 1) << row;
    EXPECT_EQ(cell->scrollView()->contentSize().width > 375, row == 1) << row;
    EXPECT_FALSE(cell->calculationView()->isUserInteractionEnabled()) << "taps reach the row";
  }
}
