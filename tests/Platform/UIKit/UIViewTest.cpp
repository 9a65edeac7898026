/*
 * Exercises the view tree without rendering: geometry, subview order, move callbacks, coordinate
 * conversion, hit testing, layout, autoresizing and the bookkeeping of dirty areas. The tests
 * build small trees, change them through the public setters and compare the state that follows
 * with values worked out by hand. Two subclasses make hidden steps visible, one by counting
 * layouts and the other by logging callbacks in order. Layout and redraw marks add up until
 * layoutIfNeeded or takeDirtyRect uses them, so several tests first clear what building the tree
 * has marked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIWindow.h"

namespace {

// The view has no superview yet; its frame is read in the coordinates of whichever parent it joins
// later.
Ref<UIView> viewAt(CGFloat x, CGFloat y, CGFloat w, CGFloat h) {
  return alloc<UIView>()->initWithFrame(CGRectMake(x, y, w, h));
}

// Turning by a floating-point quarter of a circle leaves tiny remainders, since the cosine of pi /
// 2 is not exactly zero in a double, so exact comparison would fail.
void expectPointNear(CGPoint actual, CGPoint expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

class CountingView : public UIView {
  NS_CLASS(CountingView, UIView)
 public:
  int layouts = 0;
  std::vector<CGRect> drawn;
  void layoutSubviews() override { ++layouts; }
  void drawRect(CGRect rect) override { drawn.push_back(rect); }
};

class TreeLogView : public UIView {
  NS_CLASS(TreeLogView, UIView)
 public:
  // Not owned, and used by the callbacks without a null check, so it must be set before the view
  // joins a tree.
  std::vector<std::string>* log = nullptr;
  // A null superview means the view is being removed, which the log records under a name of its
  // own.
  void willMoveToSuperview(const Ref<UIView>& s) override {
    log->push_back(s ? "willMoveToSuperview" : "willMoveToNil");
  }
  void didMoveToSuperview() override { log->push_back("didMoveToSuperview"); }
  void willMoveToWindow(const Ref<UIWindow>& w) override { log->push_back(w ? "willMoveToWindow" : "willLeaveWindow"); }
  // This callback gets no argument, so it tells entering from leaving by window(), which must
  // already hold the new value when it runs.
  void didMoveToWindow() override { log->push_back(window() ? "didMoveToWindow" : "didLeaveWindow"); }
};

}  // namespace

TEST(UIView, FrameFollowsCentreBoundsAndTransform) {
  auto v = viewAt(10, 20, 100, 50);
  EXPECT_EQ(v->center(), CGPointMake(60, 45));
  EXPECT_EQ(v->bounds(), CGRectMake(0, 0, 100, 50));
  v->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
  // The frame is derived, not stored as set: a 50 by 100 box about the unchanged centre (60, 45)
  // starts at (60 − 25, 45 − 50). The bounds keep their unturned size.
  CGRect f = v->frame();
  // A quarter turn about the centre swaps the sides of the bounding box.
  EXPECT_NEAR(f.origin.x, 35, 1e-9);
  EXPECT_NEAR(f.origin.y, -5, 1e-9);
  EXPECT_NEAR(f.size.width, 50, 1e-9);
  EXPECT_NEAR(f.size.height, 100, 1e-9);
  EXPECT_EQ(v->bounds().size, CGSizeMake(100, 50));
}

TEST(UIView, SubviewOrderOperations) {
  auto parent = viewAt(0, 0, 100, 100);
  auto a = viewAt(0, 0, 1, 1), b = viewAt(0, 0, 1, 1), c = viewAt(0, 0, 1, 1), d = viewAt(0, 0, 1, 1);
  parent->addSubview(a);
  parent->addSubview(b);
  // Index 0 is the back of the stack, so c goes beneath both earlier views.
  parent->insertSubviewAtIndex(c, 0);
  using List = std::vector<Ref<UIView>>;
  EXPECT_EQ(parent->subviews(), (List{c, a, b}));
  parent->insertSubviewAboveSubview(d, c);
  EXPECT_EQ(parent->subviews(), (List{c, d, a, b}));
  // A view that is already a child is moved, not listed twice: b leaves the end of the list and
  // comes back just before d.
  parent->insertSubviewBelowSubview(b, d);
  EXPECT_EQ(parent->subviews(), (List{c, b, d, a}));
  parent->bringSubviewToFront(c);
  EXPECT_EQ(parent->subviews(), (List{b, d, a, c}));
  parent->sendSubviewToBack(a);
  EXPECT_EQ(parent->subviews(), (List{a, b, d, c}));
  // An index past the end counts as the end, taken after b has left its old place.
  parent->insertSubviewAtIndex(b, 99);
  EXPECT_EQ(parent->subviews(), (List{a, d, c, b}));
  d->removeFromSuperview();
  EXPECT_EQ(parent->subviews(), (List{a, c, b}));
  EXPECT_EQ(d->superview(), nullptr);
  // Moving a view to another parent takes it out of the first.
  auto other = viewAt(0, 0, 10, 10);
  other->addSubview(a);
  EXPECT_EQ(parent->subviews(), (List{c, b}));
  EXPECT_EQ(a->superview(), other);
  // A view cannot become its own ancestor's child.
  a->addSubview(other);
  // The refused call changes nothing: a stays under other. Accepting it would make a loop of
  // superviews, and a walk to the root would never end.
  EXPECT_EQ(other->superview(), nullptr);
  EXPECT_TRUE(a->isDescendantOfView(other));
}

TEST(UIView, TreeChangesAnnounceSuperviewAndWindowMoves) {
  std::vector<std::string> log;
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto child = alloc<TreeLogView>();
  // Set before anything that could trigger a callback. The vector is declared before the views, so
  // it also outlives them at the end of the test.
  child->log = &log;
  child->initWithFrame(CGRectZero);
  window->addSubview(child);
  EXPECT_EQ(child->window(), window);
  child->removeFromSuperview();
  EXPECT_EQ(child->window(), nullptr);
  // Both "will" calls come before both "did" calls, the superview ahead of the window each time,
  // and removal keeps the same order as adding.
  EXPECT_EQ(
      log, (std::vector<std::string>{"willMoveToSuperview", "willMoveToWindow", "didMoveToSuperview", "didMoveToWindow",
                                     "willMoveToNil", "willLeaveWindow", "didMoveToSuperview", "didLeaveWindow"}));
}

TEST(UIView, ConvertsPointsThroughTransformsAndScrolledBounds) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto scroller = viewAt(20, 30, 200, 200);
  scroller->setBounds(CGRectMake(0, 100, 200, 200));  // scrolled down by 100
  auto inner = viewAt(10, 150, 40, 20);
  window->addSubview(scroller);
  scroller->addSubview(inner);
  // inner's origin lies at (20 + 10, 30 + 150 − 100) in the window.
  expectPointNear(inner->convertPointToView(CGPointZero, nullptr), CGPointMake(30, 80));
  // Passing the window gives the same coordinates as passing null, as the line above does.
  expectPointNear(inner->convertPointToView(CGPointMake(5, 5), window), CGPointMake(35, 85));
  expectPointNear(inner->convertPointFromView(CGPointMake(35, 85), nullptr), CGPointMake(5, 5));

  auto rotated = viewAt(100, 300, 100, 40);  // centre (150, 320)
  rotated->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));
  window->addSubview(rotated);
  // The bounds' top-left corner (0, 0) is (−50, −20) from the centre; a quarter turn takes it to (20, −50).
  expectPointNear(rotated->convertPointToView(CGPointZero, window), CGPointMake(170, 270));
  // Between two views of different branches, and back.
  CGPoint p = inner->convertPointToView(CGPointMake(1, 2), rotated);
  // The two views share only the window, so a point goes up one branch and down the other. The
  // round trip must return it, and the "from" form must match the "to" form called on the other
  // view.
  expectPointNear(rotated->convertPointToView(p, inner), CGPointMake(1, 2));
  expectPointNear(rotated->convertPointFromView(CGPointMake(1, 2), inner), p);

  auto scaled = viewAt(0, 0, 100, 100);
  scaled->setTransform(CGAffineTransformMakeScale(2, 2));  // frame (−50, −50, 200, 200)
  window->addSubview(scaled);
  // Scaling works about the centre (50, 50): the corner 50 away lands 100 away, at 150. For the
  // same reason the rectangle at 0 starts at −50 and doubles its size.
  expectPointNear(scaled->convertPointToView(CGPointMake(100, 100), window), CGPointMake(150, 150));
  CGRect r = scaled->convertRectToView(CGRectMake(0, 0, 10, 10), window);
  EXPECT_EQ(r, CGRectMake(-50, -50, 20, 20));
  EXPECT_EQ(scaled->convertRectFromView(r, window), CGRectMake(0, 0, 10, 10));
}

TEST(UIView, ConvertsBetweenSeparateTreesThroughTheirRoots) {
  auto a = viewAt(100, 0, 50, 50);
  auto b = viewAt(0, 200, 50, 50);
  auto childOfA = viewAt(10, 10, 5, 5);
  a->addSubview(childOfA);
  // With no common ancestor, both roots' frames are read in one shared outer space: the child lies
  // at (110, 10) there and b at (0, 200), hence 110 and 10 − 200.
  expectPointNear(childOfA->convertPointToView(CGPointZero, b), CGPointMake(110, -190));
}

TEST(UIView, HitTestingSkipsHiddenTransparentAndNonInteractiveViews) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto back = viewAt(0, 0, 200, 200);
  auto front = viewAt(50, 50, 100, 100);
  auto child = viewAt(10, 10, 20, 20);
  window->addSubview(back);
  window->addSubview(front);
  front->addSubview(child);
  // In front's coordinates the point is (15, 15), inside the child's 10 to 30. The deepest view
  // wins, and front is searched before back because it was added later.
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(65, 65), nullptr), child);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(100, 100), nullptr), front);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(10, 10), nullptr), back);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(300, 400), nullptr), window);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(400, 400), nullptr), nullptr);

  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
  };
  std::vector<Case> cases = {
      {"hidden", [&] { front->setHidden(true); }, [&] { front->setHidden(false); }},
      {"alpha below 0.01", [&] { front->setAlpha(0.005); }, [&] { front->setAlpha(1); }},
      {"not interactive", [&] { front->setUserInteractionEnabled(false); },
       [&] { front->setUserInteractionEnabled(true); }},
  };
  for (const auto& c : cases) {
    c.change();
    // Neither the view nor its children take the touch; the view behind does.
    EXPECT_EQ(window->hitTestWithEvent(CGPointMake(65, 65), nullptr), back) << c.what;
    // Restores front before the next case, which would otherwise pass for the earlier reason.
    c.undo();
  }
  // The limit itself still takes touches; only values below it do not.
  front->setAlpha(0.01);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(65, 65), nullptr), child);
  // A child outside its parent's bounds is not reached.
  child->setFrame(CGRectMake(120, 0, 20, 20));
  // The child now covers x 170 to 190 in the window and holds this point, but front ends at 150
  // and turns the point away before its children are tried.
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(175, 55), nullptr), back);
}

TEST(UIView, HitTestingFollowsTransformsAndScrolling) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto scroller = viewAt(0, 0, 100, 100);
  scroller->setBounds(CGRectMake(0, 50, 100, 100));
  auto row = viewAt(0, 60, 100, 20);  // shown at y 10 to 30
  window->addSubview(scroller);
  scroller->addSubview(row);
  // A window y of 20 is 70 in the scrolled bounds, inside the row's 60 to 80. The next point
  // becomes 120: past the row, yet within the bounds' 50 to 150.
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(50, 20), nullptr), row);
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(50, 70), nullptr), scroller);
  auto big = viewAt(200, 200, 20, 20);
  big->setTransform(CGAffineTransformMakeScale(3, 3));  // covers 180 to 240
  window->addSubview(big);
  // Undoing the scale about (210, 210) puts the point near (1.7, 18.3), inside the 20 by 20
  // bounds.
  EXPECT_EQ(window->hitTestWithEvent(CGPointMake(185, 235), nullptr), big);
}

TEST(UIView, LayoutRunsOncePerChange) {
  auto v = alloc<CountingView>();
  v->initWithFrame(CGRectMake(0, 0, 10, 10));
  v->layoutIfNeeded();
  EXPECT_EQ(v->layouts, 1);  // a new view is laid out once
  v->layoutIfNeeded();
  EXPECT_EQ(v->layouts, 1);
  v->setFrame(CGRectMake(0, 0, 20, 20));
  v->setFrame(CGRectMake(0, 0, 30, 30));
  // Two resizes and an explicit request leave a single mark, which the first of the two calls
  // below uses up.
  v->setNeedsLayout();
  v->layoutIfNeeded();
  v->layoutIfNeeded();
  EXPECT_EQ(v->layouts, 2);
  // Moving without resizing asks for no layout.
  v->setFrame(CGRectMake(5, 5, 30, 30));
  v->setCenter(CGPointMake(1, 1));
  v->layoutIfNeeded();
  EXPECT_EQ(v->layouts, 2);
  // A parent's pass reaches the marked children.
  auto parent = alloc<CountingView>();
  parent->initWithFrame(CGRectMake(0, 0, 100, 100));
  parent->addSubview(v);
  parent->layoutIfNeeded();
  EXPECT_EQ(parent->layouts, 1);
  EXPECT_EQ(v->layouts, 3);  // added to a new parent
  v->setBounds(CGRectMake(0, 0, 40, 40));
  parent->layoutIfNeeded();
  // Resizing the child marks only the child. The parent's pass must still go down through an
  // unmarked view to find it, without laying out the parent again.
  EXPECT_EQ(parent->layouts, 1);
  EXPECT_EQ(v->layouts, 4);
}

TEST(UIView, AutoresizingSharesTheChangeAmongFlexibleParts) {
  auto parent = viewAt(0, 0, 100, 100);
  auto wide = viewAt(10, 10, 80, 20);
  wide->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  auto pinnedRight = viewAt(70, 40, 20, 20);
  pinnedRight->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin);
  auto centred = viewAt(40, 40, 20, 20);
  centred->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin);
  auto fixed = viewAt(5, 5, 5, 5);
  for (auto v : {wide, pinnedRight, centred, fixed}) parent->addSubview(v);
  // The parent grows by 100 across and 50 down. A single flexible part takes all of it, so wide
  // becomes 80 + 100 and pinnedRight moves by (100, 50); centred has two equal margins that take
  // 50 each.
  parent->setFrame(CGRectMake(0, 0, 200, 150));
  EXPECT_EQ(wide->frame(), CGRectMake(10, 10, 180, 20));
  EXPECT_EQ(pinnedRight->frame(), CGRectMake(170, 90, 20, 20));
  EXPECT_EQ(centred->frame(), CGRectMake(90, 40, 20, 20));
  EXPECT_EQ(fixed->frame(), CGRectMake(5, 5, 5, 5));
  // With this off, the subviews keep their frames even when the parent becomes narrower than they
  // are.
  parent->setAutoresizesSubviews(false);
  parent->setFrame(CGRectMake(0, 0, 100, 100));
  EXPECT_EQ(wide->frame(), CGRectMake(10, 10, 180, 20));
}

TEST(UIView, TracksTheAreaThatNeedsRedrawing) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto v = alloc<CountingView>();
  v->initWithFrame(CGRectMake(100, 100, 50, 50));
  window->addSubview(v);
  window->takeDirtyRect();
  // The window and the view keep separate records, so both must be emptied before the strip can be
  // measured alone.
  v->clearNeedsDisplay();
  EXPECT_FALSE(window->needsRedraw());
  v->setNeedsDisplayInRect(CGRectMake(10, 0, 5, 50));
  EXPECT_EQ(v->needsDisplayRect(), CGRectMake(10, 0, 5, 50));
  // Only the strip asked for, in window coordinates.
  EXPECT_EQ(window->dirtyRect(), CGRectMake(110, 100, 5, 50));
  // Reading through dirtyRect left the area in place; taking it returns the same value and clears
  // it.
  EXPECT_EQ(window->takeDirtyRect(), CGRectMake(110, 100, 5, 50));
  EXPECT_FALSE(window->needsRedraw());
  // Moving a view dirties where it was and where it goes.
  v->setCenter(CGPointMake(225, 125));
  // One rectangle covers both places: x 100 to 150 before and 200 to 250 after, with the gap
  // between them included.
  EXPECT_EQ(window->takeDirtyRect(), CGRectMake(100, 100, 150, 50));
  // Views outside a window mark nothing there.
  auto loose = viewAt(0, 0, 10, 10);
  loose->setNeedsDisplay();
  EXPECT_FALSE(window->needsRedraw());
}

TEST(UIView, SizeToFitUsesSizeThatFitsAndKeepsTheOrigin) {
  auto v = viewAt(3, 4, 10, 20);
  // A plain view answers with its current size whatever size is offered, so sizeToFit leaves it
  // unchanged.
  EXPECT_EQ(v->sizeThatFits(CGSizeMake(100, 100)), CGSizeMake(10, 20));
  v->sizeToFit();
  EXPECT_EQ(v->frame(), CGRectMake(3, 4, 10, 20));
}

TEST(UIView, DescriptionNamesClassAndFrameWithoutALayer) {
  auto v = viewAt(0.5, 1, 320, 44);
  v->setTag(7);
  std::string d = v->description();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves out the address, which varies.
  EXPECT_EQ(d.rfind("<UIView: 0x", 0), 0u) << d;
  EXPECT_NE(d.find("; frame = (0.5 1; 320 44); tag = 7>"), std::string::npos) << d;
  EXPECT_EQ(d.find("; layer ="), std::string::npos);
}

TEST(UIView, ViewWithTagSearchesTheSubtree) {
  auto root = viewAt(0, 0, 1, 1);
  auto a = viewAt(0, 0, 1, 1), b = viewAt(0, 0, 1, 1);
  root->addSubview(a);
  a->addSubview(b);
  b->setTag(5);
  // The tag sits two levels down, so looking at direct subviews alone would not find it.
  EXPECT_EQ(root->viewWithTag(5), b);
  EXPECT_EQ(root->viewWithTag(6), nullptr);
}

TEST(UIView, ClassesAreFoundByName) {
  for (const char* name : {"UIView", "UILabel", "UIButton", "UITableView", "UITableViewCell", "UINavigationController",
                           "UITabBarSelectionIndicatorView"}) {
    Class c = NSClassFromString(name);
    // The asserts stop the test before a null class or object is used. Most of these classes are
    // reached by name alone, so the registry must know them without the test mentioning their
    // types.
    ASSERT_TRUE(c) << name;
    auto object = c->newInstance();
    ASSERT_TRUE(object) << name;
    EXPECT_EQ(object->className(), name);
  }
  auto label = NSClassFromString("UILabel")->newInstance();
  EXPECT_TRUE(label->isKindOfClassNamed("UIView"));
}
