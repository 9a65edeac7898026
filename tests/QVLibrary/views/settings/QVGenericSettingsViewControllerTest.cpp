#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITableViewHeaderFooterView.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "tests/QVLibrary/views/settings/SettingsTestSupport.h"

namespace {
using settings_test::GridSettingsController;
using settings_test::SettingsScene;

Ref<GridSettingsController> grid(std::vector<NSInteger> rows, std::set<std::pair<NSInteger, NSUInteger>> hidden = {}) {
  auto controller = alloc<GridSettingsController>();
  controller->init();
  controller->rows = std::move(rows);
  controller->hidden = std::move(hidden);
  return controller;
}

std::pair<NSInteger, NSInteger> raw(const Ref<GridSettingsController>& c, NSInteger section, NSInteger row) {
  auto path = c->increasedIndexPathWithIndexPath(NSIndexPath::indexPathForRowInSection(row, section));
  return {path->section(), path->row()};
}

// A row that records the taps that reach it.
class TappableCell : public QVTableViewCell,
                     public QVSettingsCellSelectionHandling,
                     public QVSettingsCellAccessoryHandling {
  NS_CLASS(TappableCell, QVTableViewCell)
 public:
  std::vector<std::string> log;
  void cellSelectedWithController(const Ref<UIViewController>& c) override { log.push_back("selected " + c->title()); }
  void accessoryTappedWithController(const Ref<UIViewController>& c) override {
    log.push_back("accessory " + c->title());
  }
};
}  // namespace

TEST(QVGenericSettingsViewController, VisibleSectionsAndRowsMapToTheirRawPlaces) {
  struct Case {
    std::vector<NSInteger> rows;
    std::set<std::pair<NSInteger, NSUInteger>> hidden;
    NSInteger visibleSections;
    std::vector<NSInteger> visibleRows;
    // visible (section, row) → raw (section, row)
    std::vector<std::pair<std::pair<NSInteger, NSInteger>, std::pair<NSInteger, NSInteger>>> mapped;
  };
  const std::vector<Case> cases = {
      // Rows 0 and 2 of raw section 1 hidden: its one visible row is raw row 1.
      {{2, 3, 1}, {{1, 0}, {1, 2}}, 3, {2, 1, 1}, {{{1, 0}, {1, 1}}, {{2, 0}, {2, 0}}, {{0, 1}, {0, 1}}}},
      // A section whose rows are all hidden goes; the next visible section is the next raw one.
      {{2, 2, 1}, {{1, 0}, {1, 1}}, 2, {2, 1}, {{{1, 0}, {2, 0}}}},
      // A section of no rows goes too, and so does a leading one.
      {{0, 1, 0, 2}, {}, 2, {1, 2}, {{{0, 0}, {1, 0}}, {{1, 1}, {3, 1}}}},
      // Nothing hidden: the identity.
      {{3}, {}, 1, {3}, {{{0, 2}, {0, 2}}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    auto controller = grid(c.rows, c.hidden);
    auto table = controller->settingsTableView();
    EXPECT_EQ(controller->numberOfSectionsInTableView(table), c.visibleSections) << "case " << i;
    for (std::size_t s = 0; s < c.visibleRows.size(); ++s)
      EXPECT_EQ(controller->tableViewNumberOfRowsInSection(table, static_cast<NSInteger>(s)), c.visibleRows[s])
          << "case " << i << " section " << s;
    for (const auto& [visible, expected] : c.mapped)
      EXPECT_EQ(raw(controller, visible.first, visible.second), expected) << "case " << i;
  }
}

TEST(QVGenericSettingsViewController, IndexesPastTheEndMapPastTheGridAtOnce) {
  auto controller = grid({2, 3, 1}, {{1, 0}, {1, 1}, {1, 2}});
  // Two visible sections over three raw ones: visible 2 is one past the end, raw 3; visible 5 raw 6.
  EXPECT_EQ(controller->increasedSectionWithSection(2), 3);
  EXPECT_EQ(controller->increasedSectionWithSection(5), 6);
  EXPECT_EQ(controller->increasedSectionWithSection(-1), -1);
  // A row past the visible rows maps past the raw rows; a negative row stays.
  EXPECT_EQ(raw(controller, 0, 4), std::make_pair(NSInteger{0}, NSInteger{4}));
  EXPECT_EQ(raw(controller, 1, -3), std::make_pair(NSInteger{2}, NSInteger{-3}));
  // The walk asks the hide hook only about raw rows that exist, however far the index: the first
  // row of each shown section and every row of the hidden one.
  controller->hideQuestions = 0;
  controller->increasedSectionWithSection(1000000);
  EXPECT_EQ(controller->hideQuestions, 1 + 3 + 1);
}

TEST(QVGenericSettingsViewController, TheBaseHooksGiveAnEmptyTableAndAPlainCell) {
  auto controller = alloc<QVGenericSettingsViewController>()->init();
  auto table = controller->settingsTableView();
  EXPECT_EQ(controller->numberOfSectionsInTableView(table), -1);
  EXPECT_EQ(controller->tableViewNumberOfRowsInSection(table, 0), -1);
  EXPECT_TRUE(controller->hideRawSection(0));
  EXPECT_EQ(controller->increasedSectionWithSection(0), 0);
  QVScopedOutputCapture capture;
  auto cell = controller->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(0, 0));
  EXPECT_TRUE(cast<QVTableViewCell>(cell));
  EXPECT_NE(capture.standardOutput().find("Error condition"), std::string::npos);
  EXPECT_EQ(controller->width(), 0);  // no table before the view loads
}

TEST(QVGenericSettingsViewController, ShowsAGroupedTableUnderDarkTitledHeaders) {
  SettingsScene scene;
  auto controller = grid({1, 1, 1});
  controller->titles = {"A", "", "Third"};
  scene.show(controller);
  auto table = controller->settingsTableView();
  ASSERT_TRUE(table);
  EXPECT_EQ(controller->title(), "Settings");
  EXPECT_EQ(controller->titleWhenVisible(), "Settings");
  EXPECT_EQ(table->style(), UITableViewStyleGrouped);
  EXPECT_EQ(table->rowHeight(), 50);
  EXPECT_EQ(table->separatorInset().left, 0);
  // The content view lies between the status and navigation bars and the bottom (no tab bar here).
  EXPECT_EQ(controller->contentView()->frame(), CGRectMake(0, 64, 375, 667 - 64));
  EXPECT_EQ(table->frame(), controller->contentView()->bounds());
  EXPECT_EQ(controller->width(), 375);
  // Header heights: 24 with a title of one character or more, 0 without.
  EXPECT_EQ(controller->tableViewHeightForHeaderInSection(table, 0), 24);
  EXPECT_EQ(controller->tableViewHeightForHeaderInSection(table, 1), 0);
  EXPECT_EQ(table->rectForHeaderInSection(2).size.height, 24);
  EXPECT_EQ(table->headerViewForSection(1), nullptr);
  auto header = cast<UITableViewHeaderFooterView>(table->headerViewForSection(2));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->textLabel()->text(), "Third");
  EXPECT_TRUE(header->contentView()->backgroundColor()->isEqual(UIColor::colorWithWhiteAlpha(0.3, 1).get()));
  EXPECT_TRUE(header->textLabel()->textColor()->isEqual(UIColor::whiteColor().get()));
  // A header of another kind is left as it is.
  auto plain = alloc<UIView>()->initWithFrame(CGRectZero);
  controller->tableViewWillDisplayHeaderViewForSection(table, plain, 0);
  EXPECT_EQ(plain->backgroundColor(), nullptr);
}

TEST(QVGenericSettingsViewController, KeepsTheTitleItWasGivenAndReloadsWhenItComesBack) {
  SettingsScene scene;
  auto controller = grid({1});
  controller->setTitleWhenVisible("Plot Settings");
  scene.show(controller);
  EXPECT_EQ(controller->title(), "Plot Settings");
  auto table = controller->settingsTableView();
  EXPECT_EQ(table->numberOfRowsInSection(0), 1);
  controller->rows = {3};
  auto other = alloc<UIViewController>()->init();
  scene.navigation->pushViewControllerAnimated(other, false);
  scene.navigation->popViewControllerAnimated(false);
  scene.layout();
  EXPECT_EQ(table->numberOfRowsInSection(0), 3);
}

TEST(QVGenericSettingsViewController, TapsReachTheRowsThatHandleThem) {
  SettingsScene scene;
  auto controller = grid({2});
  controller->titles = {"Rows"};
  Ref<TappableCell> tappable;
  controller->makeCell = [&tappable](NSInteger, NSInteger row) -> Ref<UITableViewCell> {
    if (row != 1) return nullptr;
    tappable = alloc<TappableCell>();
    tappable->initWithReuseIdentifier("");
    return tappable;
  };
  scene.show(controller);
  auto table = controller->settingsTableView();
  auto second = NSIndexPath::indexPathForRowInSection(1, 0);
  controller->tableViewDidSelectRowAtIndexPath(table, second);
  controller->tableViewAccessoryButtonTappedForRowWithIndexPath(table, second);
  // A row that handles neither is tapped without effect.
  controller->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(0, 0));
  ASSERT_TRUE(tappable);
  EXPECT_EQ(tappable->log, (std::vector<std::string>{"selected Settings", "accessory Settings"}));
}

TEST(QVGenericSettingsViewController, AChangeOrARotationLaysTheContentViewOut) {
  SettingsScene scene;
  auto controller = grid({1});
  scene.show(controller);
  controller->contentView()->setFrame(CGRectMake(0, 0, 10, 10));
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  ASSERT_TRUE(respondsToSelector(controller, "dataChanged:"));
  performSelector(controller, "dataChanged:", cell);
  EXPECT_EQ(controller->contentView()->frame(), CGRectMake(0, 64, 375, 603));
  controller->willRotateToInterfaceOrientationDuration(UIInterfaceOrientationLandscapeLeft, 0.3);
  ASSERT_EQ(controller->changes.size(), 2u);
  EXPECT_EQ(controller->changes[0], cell.get());
  EXPECT_EQ(controller->changes[1], controller.get());
  EXPECT_EQ(controller->supportedInterfaceOrientations(), UIInterfaceOrientationMaskAll);
}
