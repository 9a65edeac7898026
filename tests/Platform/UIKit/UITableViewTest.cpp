/*
 * Exercises a table view with one object as its data source and delegate, which hands out rows and
 * headers and logs the callbacks. The table asks for cells during layout, so tests change the
 * source or the offset, reload where the data changed, run a layout pass and then look at cells,
 * geometry and the log. Counters in the source show how many cells were requested and how many had
 * to be made. Rows are 44 points high and titled headers 28, from which the expected rectangles
 * follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UITableViewHeaderFooterView.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// Titles name section and row, as in "row 1.0", so a cell shown in the wrong place gives itself
// away.
class Source : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
  NS_CLASS(Source, NSObject)
 public:
  // One entry for each section, holding its number of rows. The row callback indexes it without a
  // check, so the table must ask for existing sections only.
  std::vector<NSInteger> rows{100};
  std::vector<std::string> headers;
  int cellsAsked = 0, cellsMade = 0;
  // Addresses serve for identity alone and are not followed. The set is compared with the number
  // of cells made.
  std::set<UITableViewCell*> distinctCells;
  std::vector<std::string> log;
  CGFloat tallRowHeight = -1;  // row 1 of section 0 when set
  bool refuseSelection = false;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override {
    return static_cast<NSInteger>(rows.size());
  }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger s) override { return rows[s]; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& t, const Ref<NSIndexPath>& ip) override {
    ++cellsAsked;
    // Null means that no cell is free for reuse, and one is then made. The text is set afterwards
    // either way, because a reused cell still shows its former row.
    auto cell = t->dequeueReusableCellWithIdentifier("row");
    if (!cell) {
      ++cellsMade;
      cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleSubtitle, "row");
    }
    distinctCells.insert(cell.get());
    cell->textLabel()->setText("row " + std::to_string(ip->section()) + "." + std::to_string(ip->row()));
    return cell;
  }
  std::string tableViewTitleForHeaderInSection(const Ref<UITableView>&, NSInteger s) override {
    // The header list may be shorter than the list of sections. The missing ones get an empty
    // title, which means no header.
    return s < static_cast<NSInteger>(headers.size()) ? headers[s] : "";
  }
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    // While the tall height is -1 this row still comes out 44 high, as the total of 4400 for 100
    // rows shows.
    return ip->section() == 0 && ip->row() == 1 ? tallRowHeight : UITableViewAutomaticDimension;
  }
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    log.push_back("willSelect " + std::to_string(ip->row()));
    // Returning null refuses the selection, while returning the same path lets it go ahead.
    return refuseSelection ? nullptr : ip;
  }
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    log.push_back("didSelect " + std::to_string(ip->row()));
  }
  void tableViewDidDeselectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    log.push_back("didDeselect " + std::to_string(ip->row()));
  }
  void tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    log.push_back("accessory " + std::to_string(ip->row()));
  }
  void tableViewWillDisplayHeaderViewForSection(const Ref<UITableView>&, const Ref<UIView>& view,
                                                NSInteger section) override {
    headersShown.emplace_back(section, view);
  }
  // Holding references keeps the views alive, so a test can compare them with what the table shows
  // later.
  std::vector<std::pair<NSInteger, Ref<UIView>>> headersShown;
};

// The source is connected before the first layout pass, so the ten rows in view already have cells
// when a test begins.
struct TableScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UITableView> table = alloc<UITableView>()->initWithFrame(CGRectMake(0, 0, 320, 440));
  Ref<Source> source = alloc<Source>();
  TableScene() {
    table->setDataSource(source);
    table->setTableDelegate(source);
    window->addSubview(table);
    window->layoutPass();
  }
  // Gives "(none)" when the row has no cell, so tests can tell a row out of view from one with the
  // wrong text.
  std::string textOf(NSInteger row, NSInteger section = 0) {
    auto cell = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(row, section));
    return cell ? cell->textLabel()->text() : "(none)";
  }
};
}  // namespace

TEST(UITableView, MakesCellsOnlyForRowsInView) {
  TableScene s;
  // 440 points of 44-point rows: exactly ten rows.
  EXPECT_EQ(s.table->visibleCells().size(), 10u);
  EXPECT_EQ(s.source->cellsAsked, 10);
  EXPECT_EQ(s.table->contentSize(), CGSizeMake(320, 4400));
  EXPECT_EQ(s.textOf(9), "row 0.9");
  // Row 10 starts at y = 440, exactly where the view ends, so it is not yet in view.
  EXPECT_EQ(s.textOf(10), "(none)");
  EXPECT_EQ(s.table->rectForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(3, 0)), CGRectMake(0, 132, 320, 44));
}

TEST(UITableView, ReusesCellsThatScrollAway) {
  TableScene s;
  for (int step = 1; step <= 40; ++step) {
    // A step of 50 is more than a row's 44, so at least one row leaves and another arrives each
    // time.
    s.table->setContentOffset(CGPointMake(0, step * 50));
    s.window->layoutPass();
  }
  // Two thousand points of scrolling made no more cells than fit the view at once.
  EXPECT_LE(s.source->cellsMade, 11);
  EXPECT_EQ(static_cast<int>(s.source->distinctCells.size()), s.source->cellsMade);
  EXPECT_GT(s.source->cellsAsked, 50);
  // The view now spans 2000 to 2440. Row 46 starts at 2024 and is inside, while row 44 ended at
  // 1980 and has given up its cell.
  EXPECT_EQ(s.textOf(46), "row 0.46");
  EXPECT_EQ(s.textOf(44), "(none)");
  auto cell = s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(46, 0));
  EXPECT_EQ(cell->frame(), CGRectMake(0, 46 * 44, 320, 44));
  EXPECT_EQ(s.table->indexPathForCell(cell)->row(), 46);
}

TEST(UITableView, SectionsHeadersAndRowHeights) {
  TableScene s;
  s.source->rows = {2, 3};
  s.source->headers = {"First", "Second"};
  s.source->tallRowHeight = 100;
  // The first layout used the single section of 100 rows, so the table has to be told to read the
  // source again.
  s.table->reloadData();
  s.window->layoutPass();
  // Header 28, row 44, row 100; header 28, three rows.
  EXPECT_EQ(s.table->rectForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(1, 0)), CGRectMake(0, 72, 320, 100));
  // The second header follows the tall row at 28 + 44 + 100 = 172. Its rows start at 200, so row 2
  // lies at 200 + 88 = 288 and the content ends at 332.
  EXPECT_EQ(s.table->rectForHeaderInSection(1), CGRectMake(0, 172, 320, 28));
  EXPECT_EQ(s.table->rectForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(2, 1)), CGRectMake(0, 288, 320, 44));
  EXPECT_EQ(s.table->contentSize().height, 332);
  EXPECT_EQ(s.table->numberOfRowsInSection(1), 3);
  auto header = s.table->headerViewForSection(1);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->frame(), CGRectMake(0, 172, 320, 28));
  EXPECT_EQ(s.table->indexPathForRowAtPoint(CGPointMake(10, 180)), nullptr);  // a header is no row
  // The second section's row 0 spans 200 to 244, so y = 210 falls in it.
  EXPECT_EQ(s.table->indexPathForRowAtPoint(CGPointMake(10, 210))->section(), 1);
  EXPECT_EQ(s.textOf(0, 1), "row 1.0");
}

TEST(UITableView, TitledHeadersAreHeaderFooterViewsThatTheDelegateSeesFirst) {
  TableScene s;
  s.source->rows = {1, 1, 1};
  s.source->headers = {"First", "", "Third"};
  s.table->reloadData();
  s.window->layoutPass();
  // Only titled sections have a header, and the delegate sees each before it is shown, the very
  // view the table shows.
  ASSERT_EQ(s.source->headersShown.size(), 2u);
  EXPECT_EQ(s.source->headersShown[0].first, 0);
  EXPECT_EQ(s.source->headersShown[1].first, 2);
  auto header = cast<UITableViewHeaderFooterView>(s.table->headerViewForSection(2));
  ASSERT_TRUE(header);
  EXPECT_EQ(s.source->headersShown[1].second, header);
  EXPECT_EQ(header->superview(), s.table);
  EXPECT_EQ(header->textLabel()->text(), "Third");
  EXPECT_EQ(header->textLabel()->superview(), header->contentView());
  EXPECT_EQ(header->contentView()->frame(), header->bounds());
  // Inset by 15 points on both sides: 320 - 30 = 290.
  EXPECT_EQ(header->textLabel()->frame(), CGRectMake(15, 0, 290, 28));
  EXPECT_EQ(s.table->headerViewForSection(1), nullptr);
}

TEST(UITableView, ReloadingForgetsTheSelectedRow) {
  TableScene s;
  // y = 98 falls in row 2, which spans 88 to 132.
  s.window->tapAtPoint(CGPointMake(100, 44 * 2 + 10), 0);
  ASSERT_TRUE(s.table->indexPathForSelectedRow());
  s.table->reloadData();
  s.window->layoutPass();
  EXPECT_EQ(s.table->indexPathForSelectedRow(), nullptr);
  // The cell must be cleared too, as it may be a reused one that was selected before the reload.
  EXPECT_FALSE(s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(2, 0))->isSelected());
}

TEST(UITableView, TappingARowSelectsItAndTellsTheDelegateInOrder) {
  TableScene s;
  s.window->tapAtPoint(CGPointMake(100, 44 * 2 + 10), 0);
  s.window->tapAtPoint(CGPointMake(100, 44 * 5 + 10), 1);
  // The delegate is asked about row 5 while row 2 is still selected. Once it agrees, the old row
  // is deselected before the new one is reported, so a refusal can leave the old selection alone.
  EXPECT_EQ(s.source->log,
            (std::vector<std::string>{"willSelect 2", "didSelect 2", "willSelect 5", "didDeselect 2", "didSelect 5"}));
  EXPECT_EQ(s.table->indexPathForSelectedRow()->row(), 5);
  EXPECT_TRUE(s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(5, 0))->isSelected());
  EXPECT_FALSE(s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(2, 0))->isSelected());
  s.table->deselectRowAtIndexPathAnimated(s.table->indexPathForSelectedRow(), true);
  EXPECT_EQ(s.table->indexPathForSelectedRow(), nullptr);
  // A delegate may refuse.
  s.source->log.clear();
  s.source->refuseSelection = true;
  s.window->tapAtPoint(CGPointMake(100, 10), 2);
  // After a refusal neither didSelect nor a selected row follows.
  EXPECT_EQ(s.source->log, (std::vector<std::string>{"willSelect 0"}));
  EXPECT_EQ(s.table->indexPathForSelectedRow(), nullptr);
}

TEST(UITableView, ADragScrollsInsteadOfSelecting) {
  TableScene s;
  s.window->touchBegan(1, CGPointMake(100, 300), 0);
  // Row 6 spans 264 to 308, so the finger at 300 highlights it at once, before it is known whether
  // this is a tap or a drag.
  EXPECT_TRUE(s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(6, 0))->isHighlighted());
  s.window->touchMoved(1, CGPointMake(100, 250), 0.1);
  // Once the touch becomes a drag the highlight goes, and lifting the finger selects nothing.
  EXPECT_FALSE(s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(6, 0))->isHighlighted());
  s.window->touchEnded(1, CGPointMake(100, 250), 0.2);
  EXPECT_TRUE(s.source->log.empty());
  EXPECT_EQ(s.table->contentOffset().y, 50);
}

TEST(UITableView, DetailButtonTapsGoToTheAccessoryCallback) {
  TableScene s;
  auto cell = s.table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0));
  cell->setAccessoryType(UITableViewCellAccessoryDetailButton);
  // The new accessory gets its frame in layout, so this has to run before the frame is read.
  cell->layoutIfNeeded();
  CGRect a = cell->accessoryFrame();
  // The button is centred in the row, (44 - 22) / 2 = 11. Row 0 sits at the window's origin, so
  // the cell's coordinates serve as touch points below.
  EXPECT_EQ(a, CGRectMake(320 - 15 - 22, 11, 22, 22));
  EXPECT_LE(CGRectGetMaxX(cell->contentView()->frame()), a.origin.x);
  s.window->tapAtPoint(CGPointMake(CGRectGetMidX(a), CGRectGetMidY(a)), 0);
  s.window->tapAtPoint(CGPointMake(50, 22), 1);
  // The tap on the button reaches the accessory callback without selecting the row. The tap at x =
  // 50 selects it as usual.
  EXPECT_EQ(s.source->log, (std::vector<std::string>{"accessory 0", "willSelect 0", "didSelect 0"}));
}

TEST(UITableView, ScrollToRowPlacesItAsAsked) {
  TableScene s;
  auto ip = NSIndexPath::indexPathForRowInSection(50, 0);  // y 2200 to 2244
  struct Case {
    UITableViewScrollPosition position;
    CGFloat offset;
  };
  // Top puts the row's start at the offset. Bottom gives 2244 - 440 = 1804, and middle aligns the
  // centres, 2222 - 220 = 2002.
  for (auto c : {Case{UITableViewScrollPositionTop, 2200}, Case{UITableViewScrollPositionBottom, 1804},
                 Case{UITableViewScrollPositionMiddle, 2002}}) {
    s.table->scrollToRowAtIndexPathAtScrollPositionAnimated(ip, c.position, false);
    EXPECT_EQ(s.table->contentOffset().y, c.offset) << c.position;
    // The cell is there without a layout pass by the test, so scrolling to a row also brings its
    // cell.
    EXPECT_EQ(s.textOf(50), "row 0.50");
  }
  // Past the end the offset stops at the last row.
  s.table->scrollToRowAtIndexPathAtScrollPositionAnimated(NSIndexPath::indexPathForRowInSection(99, 0),
                                                          UITableViewScrollPositionTop, false);
  // Row 99 starts at 4356, but the largest offset is 3960.
  EXPECT_EQ(s.table->contentOffset().y, 4400 - 440);
}

TEST(UITableView, CellStylesLayOutTheirLabels) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto value1 = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleValue1, "");
  value1->setFrame(CGRectMake(0, 0, 320, 44));
  value1->textLabel()->setText("Title");
  value1->detailTextLabel()->setText("Detail");
  value1->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  value1->layoutIfNeeded();
  EXPECT_EQ(value1->textLabel()->frame().origin.x, 15);
  // The detail ends where the content view does, before the chevron.
  CGRect chevron = value1->accessoryFrame();
  // Centred in the row: (44 - 13) / 2 = 15.5.
  EXPECT_EQ(chevron, CGRectMake(320 - 15 - 8, 15.5, 8, 13));
  EXPECT_DOUBLE_EQ(CGRectGetMaxX(value1->detailTextLabel()->frame()), value1->contentView()->frame().size.width);
  auto plain = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  // The default style has no detail label, so callers must expect null here.
  EXPECT_EQ(plain->detailTextLabel(), nullptr);
  auto subtitle = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleSubtitle, "");
  subtitle->textLabel()->setText("Top");
  subtitle->detailTextLabel()->setText("below");
  subtitle->layoutIfNeeded();
  EXPECT_LT(CGRectGetMaxY(subtitle->textLabel()->frame()), CGRectGetMaxY(subtitle->detailTextLabel()->frame()));
  // The two labels are stacked without a gap: the detail starts where the title ends.
  EXPECT_DOUBLE_EQ(CGRectGetMaxY(subtitle->textLabel()->frame()), subtitle->detailTextLabel()->frame().origin.y);
  // A thin separator along the bottom, inset on the left.
  CGRect separator = subtitle->separatorView()->frame();
  EXPECT_EQ(separator.origin.x, 15);
  // No frame was set on this cell, so the separator's end at 44 also shows the height a new cell
  // starts with.
  EXPECT_DOUBLE_EQ(CGRectGetMaxY(separator), 44);
  EXPECT_LE(separator.size.height, 1);
}
