#include <gtest/gtest.h>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"
#include "QVLibrary/Classes/foundation/QVGenericFocusTracker.h"
#include "QVLibrary/Classes/foundation/QVLayoutOnFrameChangeView.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"
#include "QVLibrary/Classes/foundation/QVRadialDimmingView.h"
#include "QVLibrary/Classes/foundation/QVScrollView.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/QVTableViewController.h"
#include "QVLibrary/Classes/foundation/QVTableViewManager.h"
#include "tests/support/BitmapFixture.h"

namespace {
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

class Rows : public QVTableViewManager {
  NS_CLASS(Rows, QVTableViewManager)
 public:
  std::vector<NSInteger> rows;
  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override {
    return static_cast<NSInteger>(rows.size());
  }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger s) override { return rows[s]; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  }
};

class CountingContent : public UIView {
  NS_CLASS(CountingContent, UIView)
 public:
  int frameSets = 0;
  void setFrame(CGRect f) override {
    ++frameSets;
    UIView::setFrame(f);
  }
};
}  // namespace

TEST(QVChildView, SetParentMovesOnlyToANewParent) {
  auto parent = alloc<UIView>()->initWithFrame(CGRectZero);
  auto child = alloc<QVChildView>()->initWithParent(parent);
  auto sibling = alloc<UIView>()->initWithFrame(CGRectZero);
  parent->addSubview(sibling);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_FALSE(child->autoresizesSubviews());
  child->setParent(parent);  // the current superview: the order stays
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<UIView>>{child, sibling}));
  auto other = alloc<UIView>()->initWithFrame(CGRectZero);
  child->setParent(other);
  EXPECT_EQ(child->superview(), other);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<UIView>>{sibling}));
  auto label = alloc<QVChildLabel>()->initWithParent(parent);
  EXPECT_EQ(label->parent(), parent);
  EXPECT_TRUE(label->backgroundColor()->isEqual(UIColor::clearColor()));
}

TEST(QVChildView, RemoveOnTapGoesAwayWhenTapped) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  Weak<QVRemoveOnTapChildView> weak;
  {
    auto v = alloc<QVRemoveOnTapChildView>()->initWithParent(window);
    v->setFrame(CGRectMake(0, 0, 50, 50));
    weak = v;
  }
  window->tapAtPoint(CGPointMake(80, 80), 0);  // outside: it stays
  ASSERT_FALSE(weak.expired());
  window->tapAtPoint(CGPointMake(10, 10), 1);
  EXPECT_TRUE(weak.expired());  // removed, and nothing else kept it
  EXPECT_TRUE(window->subviews().empty());
}

TEST(QVTableViewManager, ScrollsToTheEndOnlyWhenTheLastSectionHasRows) {
  auto manager = alloc<Rows>();
  manager->init();
  auto table = manager->createTableView();
  table->setFrame(CGRectMake(0, 0, 320, 200));
  manager->rows = {20, 0};
  manager->qvReloadTableView();
  manager->qvScrollToEndAnimated(false);
  EXPECT_EQ(table->contentOffset().y, 0);
  manager->rows = {0, 20};
  manager->qvReloadTableView();
  manager->qvScrollToEndAnimated(false);
  EXPECT_EQ(table->contentOffset().y, 20 * 44 - 200);
  manager->rows = {};
  manager->qvReloadTableView();
  manager->qvScrollToEndAnimated(false);
  EXPECT_EQ(table->tableDelegate().lock().get(), static_cast<UITableViewDelegate*>(manager.get()));
  manager->setFont(UIFont::systemFontOfSize(21));
  EXPECT_EQ(manager->font()->pointSize(), 21);
}

TEST(QVTableViewManager, BaseCellsAreReportedButNeverMissing) {
  auto base = alloc<QVTableViewManager>()->init();
  auto table = base->createTableView();
  QVScopedOutputCapture capture;
  auto cell = base->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRowInSection(0, 0));
  EXPECT_TRUE(cast<QVTableViewCell>(cell));
  auto controller = alloc<QVTableViewController>()->initWithViewEqualToTableView(true);
  auto cell2 =
      controller->tableViewCellForRowAtIndexPath(controller->tableView(), NSIndexPath::indexPathForRowInSection(0, 0));
  EXPECT_TRUE(cast<QVTableViewCell>(cell2));
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
}

TEST(QVTableViewController, ViewIsTheTableOrAContainerItFills) {
  auto same = alloc<QVTableViewController>()->initWithViewEqualToTableView(true);
  auto sameView = same->view();
  EXPECT_EQ(sameView, same->tableView());
  EXPECT_TRUE(same->automaticallyAdjustsScrollViewInsets());
  auto contained = alloc<QVTableViewController>()->initWithNibNameBundle("", nullptr);
  EXPECT_FALSE(contained->automaticallyAdjustsScrollViewInsets());
  auto v = contained->view();
  EXPECT_NE(v, contained->tableView());
  EXPECT_EQ(contained->tableView()->superview(), v);
  EXPECT_EQ(contained->tableView()->frame(), v->bounds());
  EXPECT_EQ(contained->tableView()->separatorInset(), UIEdgeInsetsZero);
}

TEST(QVScrollView, ContentSizeHoldsTheOriginAndEverySubview) {
  auto scroll = alloc<QVScrollView>()->initWithFrame(CGRectMake(0, 0, 50, 50));
  EXPECT_EQ(scroll->contentSizeThatFits(), CGSizeZero);
  scroll->addSubview(alloc<UIView>()->initWithFrame(CGRectMake(10, 20, 100, 50)));
  EXPECT_EQ(scroll->contentSizeThatFits(), CGSizeMake(110, 70));
  EXPECT_TRUE(scroll->backgroundColor()->isEqual(UIColor::clearColor()));
}

TEST(QVLayoutOnFrameChangeView, LaysOutItsContentOncePerNewFrame) {
  auto root = alloc<QVLayoutOnFrameChangeView>()->initWithFramePreferredStatusBarStyle(CGRectMake(0, 0, 320, 480),
                                                                                       UIStatusBarStyleLightContent);
  auto content = alloc<CountingContent>();
  content->initWithFrame(CGRectMake(0, 20, 320, 460));
  root->addSubview(content);
  root->setContentView(content);
  int before = content->frameSets;
  root->setFrame(CGRectMake(0, 0, 480, 320));
  root->setFrame(CGRectMake(0, 0, 480, 320));
  EXPECT_EQ(content->frameSets, before + 1);
  EXPECT_EQ(content->frame(), CGRectMake(0, 20, 480, 300));
  ASSERT_TRUE(root->statusBarBackgroundView());
  EXPECT_EQ(root->statusBarBackgroundView()->frame(), CGRectMake(0, 0, 375, 20));
  auto dark =
      alloc<QVLayoutOnFrameChangeView>()->initWithFramePreferredStatusBarStyle(CGRectZero, UIStatusBarStyleDefault);
  EXPECT_EQ(dark->statusBarBackgroundView(), nullptr);
  QVScopedOutputCapture capture;
  EXPECT_EQ(QVLayoutOnFrameChangeView::viewWithFrame(CGRectZero), nullptr);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}

TEST(QVRadialDimmingView, DarkestAtTheCentreClearAtTheCorners) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::whiteColor());
  window->addSubview(alloc<QVRadialDimmingView>()->initWithFrame(CGRectMake(0, 0, 40, 40)));
  auto ctx = makeBitmap(40, 40);
  window->renderRectInContext(ctx, window->bounds());
  // Pixels are sampled at their centres, a little way from the exact ends of the gradient.
  EXPECT_TRUE(nearPixel(CGBitmapContextGetPixel(ctx, 20, 20), 128, 128, 128, 255, 6));
  EXPECT_TRUE(nearPixel(CGBitmapContextGetPixel(ctx, 0, 0), 255, 255, 255, 255, 6));
  EXPECT_TRUE(nearPixel(CGBitmapContextGetPixel(ctx, 10, 10), 191, 191, 191, 255, 8));
}

TEST(QVBaseObjects, ParamTextButtonAndFocusTracker) {
  auto parent = alloc<UIView>()->initWithFrame(CGRectZero);
  auto button = alloc<QVParamTextButton>()->initWithParentParamText(parent, "sin(");
  EXPECT_EQ(button->paramText(), "sin(");
  EXPECT_EQ(button->superview(), parent);
  auto tracker = alloc<QVGenericFocusTracker>();
  EXPECT_EQ(tracker->focusType(), 2);
  EXPECT_EQ(tracker->focusRange().length, 0u);
}
