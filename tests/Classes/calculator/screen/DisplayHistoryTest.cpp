// The calculator's history table: rows per geometry, the halves as buttons, cached values and the
// sideways scroll each entry keeps.
#include <gtest/gtest.h>

#include <limits>

#include "Classes/calculator/screen/DisplayHistoryCell.h"
#include "Classes/calculator/screen/DisplayHistoryTableView.h"
#include "Classes/calculator/screen/DisplayHistoryTableViewManager.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {
using model_test::ModelTest;

// Checks the history table's rows, their sizes, taps, kept values and sideways offsets. Most tests
// set up a single cell through cellFor, with no table around it; the tap test needs a real table
// in a window, because a cell learns its row and manager from there. What a row remembers is kept
// with its entry and not in the cell, so the same entry is given to several cells, or one cell to
// several entries.
class DisplayHistory : public ModelTest {
 protected:
  // Installed for as long as the test object lives, so text widths, and with them the scroll
  // ranges, are the same on every machine.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};

  void TearDown() override {
    // The landscape case leaves the shared application turned, and a failed assertion can end a
    // test before it could turn it back itself.
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationPortrait);
    ModelTest::TearDown();
  }
  static Ref<ExpressionWithTokenArray> entry(const std::string& words) {
    return alloc<ExpressionWithTokenArray>()->initWithString(words);
  }
  static void addToHistory(const std::string& words) {
    // Stores the entry's tokens in the shared history, from which a table takes its rows.
    Model::m()->history()->addExpressionTokenArray(entry(words)->tokenArray());
  }
  // A cell of the height set up with the entry, laid out in the width.
  static Ref<DisplayHistoryCell> cellFor(const Ref<ExpressionWithTokenArray>& e, CGFloat width = 320,
                                         CGFloat height = 40) {
    // The frame is set before the entry, so the set-up already has a width against which it can
    // measure a sideways scroll.
    auto cell = alloc<DisplayHistoryCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "Row");
    cell->setFrame(CGRectMake(0, 0, width, height));
    cell->setupWithEWTA(e);
    return cell;
  }
};
}  // namespace

TEST_F(DisplayHistory, RowsAndTheirFontsFollowTheKeyboardGeometry) {
  // The device and settings that go in, and the geometry, row height and font size that must come
  // out.
  struct Case {
    const char* device;
    bool landscape, largeFonts;
    int displayMode;
    int geometry;
    CGFloat rowHeight, fontSize;
  };
  // The two phone cases differ only in the large fonts, which turn geometry 4 into 3 and raise the
  // row from 40 to 59. On the tablet, display mode 1 picks geometry 1, and landscape picks 2, with
  // the row height of geometry 0 but a larger font.
  for (const Case& c : {Case{"phone375", false, false, 4, 4, 40, 15}, Case{"phone375", false, true, 4, 3, 59, 27},
                        Case{"tablet", false, false, 0, 0, 64, 25}, Case{"tablet", false, false, 1, 1, 84, 36},
                        Case{"tablet", true, false, 0, 2, 64, 28}}) {
    UIScreen::configureForDevice(c.device, c.landscape, 2);
    UIApplication::sharedApplication()->setStatusBarOrientation(c.landscape ? UIInterfaceOrientationLandscapeRight
                                                                            : UIInterfaceOrientationPortrait);
    // The device and the orientation are already set here, and the new model keeps the settings of
    // one case out of the next.
    auto model = Model::installFreshModelForTesting();
    model->setLargeFontsOnPhone(c.largeFonts);
    model->setDisplayMode(c.displayMode);
    // Stops early when the settings lead to another geometry, since the sizes below would then be
    // compared with the wrong row of the table.
    ASSERT_EQ(model->keyboardGeometry(), c.geometry) << c.device;
    auto manager = cast<DisplayHistoryTableViewManager>(alloc<DisplayHistoryTableViewManager>()->init());
    auto table = manager->createTableView();
    EXPECT_TRUE(cast<DisplayHistoryTableView>(table));
    EXPECT_EQ(table->rowHeight(), c.rowHeight) << c.geometry;
    auto cell = cellFor(entry("1"), 320, c.rowHeight);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->inputLabel()->font()->pointSize(), c.fontSize) << c.geometry;
    EXPECT_EQ(cell->outputLabel()->font()->pointSize(), c.fontSize) << c.geometry;
  }
  // A geometry outside the 0 to 4 used above gets a height of 0 and does not read past a table's
  // end.
  EXPECT_EQ(DisplayHistoryTableViewManager::rowHeightForGeometry(7), 0);
}

TEST_F(DisplayHistory, TheQuartersOfARowPostItsInputOrItsValue) {
  addToHistory("1");
  addToHistory("2");
  auto manager = cast<DisplayHistoryTableViewManager>(alloc<DisplayHistoryTableViewManager>()->init());
  auto table = manager->createTableView();
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  table->setFrame(CGRectMake(0, 0, 320, 400));
  window->addSubview(table);
  // The layout pass makes the table create its cells, without which there would be none to ask
  // for.
  window->layoutPass();
  ASSERT_EQ(table->numberOfRowsInSection(0), 2);
  auto cell = cast<DisplayCellWithButtons>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(1, 0)));
  ASSERT_TRUE(cell);
  std::vector<std::string> heard;
  // A null object listens to every sender, which lets the test tell the manager's posts from
  // others. The block holds a reference to heard, so the observer has to be removed before that
  // vector goes away.
  auto token = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      kCalculatorKeyboardButtonPressedNotification, nullptr, [&](const Ref<NSNotification>& n) {
        auto info = n->userInfo();
        heard.push_back(std::string(info->objectForKey<NSNumber>("left")->boolValue() ? "left " : "right ") +
                        std::to_string(info->objectForKey<NSNumber>("row")->longLongValue()) +
                        (n->object() == std::static_pointer_cast<NSObject>(manager) ? " manager" : " other"));
      });
  struct Tap {
    CGFloat fraction, multiplier;
  };
  // The row is 320 wide, so 0.25 is a tap at 80 and posts the input, and 0.75 at 240 posts the
  // value. Five taps give four posts, because a tap that hits neither button is silent.
  for (const Tap& t : {Tap{0.25, 1}, Tap{0.75, 1}, Tap{0.5, 1}, Tap{0.6, 2}, Tap{0.1, 1}}) {
    // Set anew before every tap, since the cell keeps its multiplier and the 2 of the fourth tap
    // would otherwise apply to the fifth.
    cell->setRightButtonWidthMultiplier(t.multiplier);
    cell->wasTappedAtPoint(CGPointMake(320 * t.fraction, 20));
  }
  EXPECT_EQ(heard,
            (std::vector<std::string>{"left 1 manager", "right 1 manager", "right 1 manager", "left 1 manager"}));
  // A row outside any table posts with no object; no screen takes it for its own.
  heard.clear();
  // With no table there is neither a row number nor a manager, so the cell posts -1 and a null
  // object, and the comparison yields "other".
  cellFor(entry("3"))->wasTappedAtPoint(CGPointMake(10, 20));
  EXPECT_EQ(heard, std::vector<std::string>{"left -1 other"});
  NSNotificationCenter::defaultCenter()->removeObserver(token);
}

TEST_F(DisplayHistory, RowsKeepValuesThatCanBeKeptAndTheFormTheyWereFirstShownIn) {
  auto model = Model::m();
  model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, entry("x ^ 2"), false);
  auto plain = entry("1 / 2");
  auto user = entry("y1( 3 )");
  // The first showing as a fraction: the value is kept with that form.
  model->setOutputType(1);
  EXPECT_EQ(cellFor(plain)->outputLabel()->text(), "1/2");
  // The kept value hangs on the entry's expression, so it lasts beyond the cell that cellFor made.
  auto kept = plain->expression()->attributeForKey(ExpressionTexts::kCachedValueAttribute);
  ASSERT_TRUE(kept);
  model->setOutputType(0);
  EXPECT_EQ(cellFor(plain)->outputLabel()->text(), "1/2") << "the kept value keeps its form";
  // The same object as before, so the second showing read the kept value and did not compute a new
  // one.
  EXPECT_EQ(plain->expression()->attributeForKey(ExpressionTexts::kCachedValueAttribute), kept);
  // The words are the same but the expression is a new one, with nothing kept on it yet.
  EXPECT_EQ(cellFor(entry("1 / 2"))->outputLabel()->text(), "0.5") << "a new row shows the current form";
  // A user function's value is computed at every set-up and never kept.
  EXPECT_EQ(cellFor(user)->outputLabel()->text(), "9");
  EXPECT_FALSE(user->expression()->attributeForKey(ExpressionTexts::kCachedValueAttribute));
  model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, entry("x ^ 3"), false);
  EXPECT_EQ(cellFor(user)->outputLabel()->text(), "27");
  // The parenthesis is never closed, so there is no value to show; the output side must still not
  // be blank.
  EXPECT_EQ(cellFor(entry("( 2"))->outputLabel()->text().empty(), false) << "an error shows its text";
}

TEST_F(DisplayHistory, EachEntryKeepsItsOwnSidewaysOffsetThroughAReusedCell) {
  // Fifty digits here and forty-eight in the other entry: both are too wide for a 320-point row,
  // so both can really be scrolled.
  auto longInput =
      entry("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0");
  auto other = entry("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8");
  auto cell = cellFor(longInput);
  auto scroller = cell->inputLabelScrollView();
  ASSERT_GT(scroller->contentSize().width, scroller->bounds().size.width) << "wider than the row";
  scroller->setContentOffset(CGPointMake(40, 0));
  // The cell is reused for another entry: that one starts at its own offset, and the first one's
  // offset is not overwritten on the way.
  cell->setupWithEWTA(other);
  EXPECT_EQ(scroller->contentOffset().x, 0);
  scroller->setContentOffset(CGPointMake(15, 0));
  // Going back and forth shows that each entry has its own offset, 40 and 15, although one scroll
  // view serves both.
  cell->setupWithEWTA(longInput);
  EXPECT_EQ(scroller->contentOffset().x, 40);
  cell->setupWithEWTA(other);
  EXPECT_EQ(scroller->contentOffset().x, 15);
  // A stored offset from an archive is trusted no further than the row allows.
  struct Stored {
    Ref<NSObject> value;
    CGFloat shown;
  };
  // The furthest scroll that still fills the row, taken while the cell holds the entry used in the
  // loop.
  CGFloat most = scroller->contentSize().width - scroller->bounds().size.width;
  // Values that are not finite numbers fall back to 0, infinity included, and so does the string.
  // Finite ones are brought into range: -30 becomes 0 and 1e9 becomes the furthest scroll.
  for (const Stored& s : {Stored{NSNumber::numberWithDouble(std::numeric_limits<double>::quiet_NaN()), 0},
                          Stored{NSNumber::numberWithDouble(std::numeric_limits<double>::infinity()), 0},
                          Stored{NSString::stringWithString("far"), 0}, Stored{NSNumber::numberWithDouble(-30), 0},
                          Stored{NSNumber::numberWithDouble(1e9), most}}) {
    // Written directly to the entry, as loaded data would have it. The set-up that follows must
    // read this value and not first replace it with the scroll view's present offset.
    other->attributeDictionary()->setObjectForKey(s.value, kDisplayHistoryCellContentOffsetXAttribute);
    cell->setupWithEWTA(other);
    EXPECT_EQ(scroller->contentOffset().x, s.shown) << s.value->description();
  }
}

TEST_F(DisplayHistory, AnEmptyHistoryShowsNoRows) {
  auto manager = cast<DisplayHistoryTableViewManager>(alloc<DisplayHistoryTableViewManager>()->init());
  auto table = manager->createTableView();
  // The fresh model has no entries, and no tip rows fill the gap, so the table must cope with zero
  // rows and still carry its accessibility label.
  EXPECT_EQ(manager->nTipCells(), 0);
  EXPECT_EQ(table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(table->accessibilityLabel(), "history");
}
