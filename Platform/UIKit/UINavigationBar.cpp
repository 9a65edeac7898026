/*
 * Shows the top navigation item: its title or title view, its bar button items and a back button
 * named after the item beneath. rebuild turns the items into views and layoutSubviews places them,
 * the sides first and the title in the room that is left. Each rebuild records a signature of what
 * the items showed, and layout compares it with the current one to notice items that have changed
 * since. Bar style and bar tint are handled apart, in applyColours, and need no rebuild.
 */
#include "Platform/UIKit/UINavigationBar.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(UINavigationBar);

namespace {
constexpr CGFloat kSideMargin = 8;
constexpr CGFloat kItemGap = 8;
// A back button longer than this says "Back" instead of the previous title.
constexpr std::size_t kLongestBackTitle = 12;
}  // namespace

Ref<UIColor> UINavigationBar::defaultBarColor() {
  static Ref<UIColor> color = UIColor::colorWithWhiteAlpha(247 / 255.0, 1);
  return color;
}

Ref<UIColor> UINavigationBar::hairlineColor() {
  static Ref<UIColor> color = UIColor::colorWithWhiteAlpha(178 / 255.0, 1);
  return color;
}

Ref<UINavigationBar> UINavigationBar::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UINavigationBar>();
}

void UINavigationBar::setUp() {
  UIView::setUp();
  background_ = alloc<UIView>()->initWithFrame(CGRectZero);
  background_->setUserInteractionEnabled(false);
  // Added first so that it lies beneath everything else in the bar.
  addSubview(background_);
  hairline_ = alloc<UIView>()->initWithFrame(CGRectZero);
  addSubview(hairline_);
  titleLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  titleLabel_->setFont(UIFont::boldSystemFontOfSize(17));
  titleLabel_->setTextAlignment(NSTextAlignmentCenter);
  addSubview(titleLabel_);
  backButton_ = UIButton::buttonWithType(UIButtonTypeSystem);
  backButton_->titleLabel()->setFont(UIFont::systemFontOfSize(17));
  // The bar owns the button and the button owns the closure, so a strong reference to the bar
  // would keep it alive for good.
  Weak<UINavigationBar> weak = self<UINavigationBar>();
  backButton_->addTargetActionForControlEvents(
      nullptr,
      [weak](const Ref<UIControl>&, UIEvent*) {
        auto bar = weak.lock();
        if (bar && bar->backAction_) {
          // Runs from a copy, so the action may replace or clear backAction_ while it is still
          // running.
          auto action = bar->backAction_;
          action();
        }
      },
      UIControlEventTouchUpInside);
  addSubview(backButton_);
  // Must come after the background, hairline and title label are made, as it sets colours on all
  // three.
  applyColours();
}

void UINavigationBar::setBarStyle(UIBarStyle style) {
  barStyle_ = style;
  applyColours();
}

void UINavigationBar::setBarTintColor(const Ref<UIColor>& color) {
  barTintColor_ = color;
  applyColours();
}

Ref<UIColor> UINavigationBar::tintColor() const { return tintColor_ ? tintColor_ : UIButton::defaultTintColor(); }

void UINavigationBar::setTintColor(const Ref<UIColor>& color) {
  tintColor_ = color;
  // Buttons receive the tint when they are made, so a new tint means making them again.
  rebuild();
}

// A bar tint replaces only the background; the title and hairline still follow the bar style. A
// null tint brings back the style's own background.
void UINavigationBar::applyColours() {
  bool dark = barStyle_ == UIBarStyleBlack;
  Ref<UIColor> bar = barTintColor_ ? barTintColor_ : dark ? UIColor::colorWithWhiteAlpha(0.1, 1) : defaultBarColor();
  background_->setBackgroundColor(bar);
  hairline_->setBackgroundColor(dark ? UIColor::blackColor() : hairlineColor());
  titleLabel_->setTextColor(dark ? UIColor::whiteColor() : UIColor::blackColor());
  setNeedsDisplay();
}

void UINavigationBar::setItemsAnimated(std::vector<Ref<UINavigationItem>> items, bool) {
  items_ = std::move(items);
  // Items below the top are registered too, since the back button takes its title from one of
  // them.
  for (const auto& item : items_) item->setObserver(self<UIView>());
  rebuild();
}

std::string UINavigationBar::backButtonTitle() const {
  auto back = backItem();
  if (!back) return "";
  // An explicit back item wins, and its title is used whatever its length.
  if (auto item = back->backBarButtonItem()) return item->title();
  std::string title = back->title();
  // The length is in bytes, so accented letters use up more of it. "Preferences" (11) is kept,
  // while "Notifications" (13) becomes "Back".
  if (title.empty() || title.size() > kLongestBackTitle) return "Back";
  return title;
}

Ref<UIView> UINavigationBar::viewForItem(const Ref<UIBarButtonItem>& item) {
  // A custom view is used as it is: the bar gives it no tint, font or action.
  if (auto custom = item->customView()) return custom;
  auto button = UIButton::buttonWithType(UIButtonTypeSystem);
  button->setTintColor(tintColor());
  button->titleLabel()->setFont(item->style() == UIBarButtonItemStyleDone ? UIFont::boldSystemFontOfSize(17)
                                                                          : UIFont::systemFontOfSize(17));
  if (item->image()) {
    button->setImageForState(item->image(), UIControlStateNormal);
  } else {
    button->setTitleForState(item->title(), UIControlStateNormal);
  }
  button->setEnabled(item->isEnabled());
  // The button does not keep its item alive; a tap after the item has gone does nothing.
  Weak<UIBarButtonItem> weakItem = item;
  button->addTargetActionForControlEvents(
      nullptr,
      [weakItem](const Ref<UIControl>&, UIEvent*) {
        if (auto i = weakItem.lock()) i->sendAction();
      },
      UIControlEventTouchUpInside);
  item->setObserver(self<UIView>());
  return button;
}

// A text that differs when the displayed items differ. Addresses tell apart items with equal
// titles, and the marks carry state: disabling "Edit" turns "Edit+" into "Edit-". A further item
// property that should refresh the bar during layout has to be added here.
std::string UINavigationBar::signature() const {
  auto top = topItem();
  if (!top) return "";
  char address[32];
  auto describe = [&](const Ref<UIBarButtonItem>& item) {
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(item.get()));
    return std::string(address) + item->title() + (item->isEnabled() ? "+" : "-") + (item->image() ? "i" : "") +
           (item->customView() ? "v" : "");
  };
  std::string s = top->title() + "\n" + backButtonTitle() + (top->hidesBackButton() ? "h" : "") + "\n";
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(top->titleView().get()));
  s += address;
  for (const auto& i : top->leftBarButtonItems()) s += "\nL" + describe(i);
  for (const auto& i : top->rightBarButtonItems()) s += "\nR" + describe(i);
  return s;
}

void UINavigationBar::rebuild() {
  // Recorded at the start, so that the layout requested at the end finds a match and does not
  // rebuild again.
  builtSignature_ = signature();
  for (const auto& v : leftViews_) v->removeFromSuperview();
  for (const auto& v : rightViews_) v->removeFromSuperview();
  leftViews_.clear();
  rightViews_.clear();
  if (titleView_) titleView_->removeFromSuperview();
  titleView_.reset();
  auto top = topItem();
  titleLabel_->setText(top ? top->title() : "");
  if (top && top->titleView()) {
    titleView_ = top->titleView();
    addSubview(titleView_);
  }
  // The label keeps its text but gives way to a title view, as both would sit in the middle of the
  // bar.
  titleLabel_->setHidden(titleView_ != nullptr);
  if (top) {
    for (const auto& item : top->leftBarButtonItems()) leftViews_.push_back(viewForItem(item));
    for (const auto& item : top->rightBarButtonItems()) rightViews_.push_back(viewForItem(item));
  }
  for (const auto& v : leftViews_) addSubview(v);
  for (const auto& v : rightViews_) addSubview(v);
  // Left items take the back button's place, so this has to wait until leftViews_ has been filled.
  bool showBack = top && backItem() && !top->hidesBackButton() && leftViews_.empty();
  backButton_->setHidden(!showBack);
  backButton_->setTintColor(tintColor());
  // U+2039 is a single left angle mark, used here as the back arrow before the title.
  backButton_->setTitleForState(showBack ? "\u2039 " + backButtonTitle() : "", UIControlStateNormal);
  setNeedsLayout();
  setNeedsDisplay();
}

CGSize UINavigationBar::sizeThatFits(CGSize size) const { return CGSizeMake(size.width, height); }

void UINavigationBar::layoutSubviews() {
  // Comes before any placing, because a rebuild replaces the views that are placed below.
  if (signature() != builtSignature_) rebuild();
  CGRect b = bounds();
  // The bar's colour runs up under the status bar above it.
  CGFloat above = UIApplication::sharedApplication()->isStatusBarHidden() ? 0 : UIApplication::statusBarHeightPoints;
  background_->setFrame(CGRectMake(0, -above, b.size.width, b.size.height + above));
  // One device pixel: half a point at a scale of 2. The line sits just below the bar's bounds, so
  // clipping the bar would hide it.
  CGFloat hairline = 1 / UIScreen::mainScreen()->scale();
  hairline_->setFrame(CGRectMake(0, b.size.height, b.size.width, hairline));
  // Places one view and returns the edge for the next, working inwards from either side, so the
  // first right item is the outermost. In a bar 320 wide, a button of 60 on the left spans 8 to 68
  // and the next starts at 76. On the right it spans 252 to 312 and the next ends at 244.
  auto place = [&](const Ref<UIView>& v, CGFloat x, bool fromRight) {
    CGSize s = v->sizeThatFits(CGSizeMake(b.size.width / 2, height));
    // Buttons fill the standard height, which gives them a tall tap area; custom views keep the
    // height they ask for.
    if (cast<UIButton>(v)) s.height = height;
    // No single item may take more than a third of the bar, which leaves space for the title.
    s.width = std::min(s.width, b.size.width / 3);
    CGFloat left = fromRight ? x - s.width : x;
    v->setFrame(CGRectMake(left, (b.size.height - s.height) / 2, s.width, s.height));
    return fromRight ? left - kItemGap : left + s.width + kItemGap;
  };
  CGFloat left = kSideMargin;
  if (!backButton_->isHidden()) left = place(backButton_, left, false);
  for (const auto& v : leftViews_) left = place(v, left, false);
  CGFloat right = b.size.width - kSideMargin;
  for (const auto& v : rightViews_) right = place(v, right, true);
  // The title is centred on the bar, narrowed where the items leave less room.
  CGFloat room = std::max(0.0, std::min(b.size.width / 2 - left, right - b.size.width / 2)) * 2;
  if (titleView_) {
    // A title view that already has a width keeps its size; one without is asked what it needs.
    // Either way the width is cut to the room left.
    CGSize s = titleView_->frame().size;
    if (s.width <= 0) s = titleView_->sizeThatFits(CGSizeMake(room, height));
    s.width = std::min(s.width, room);
    titleView_->setFrame(CGRectMake((b.size.width - s.width) / 2, (b.size.height - s.height) / 2, s.width, s.height));
  }
  // With 76 and 244 as the inner edges of a bar 320 wide, each side of the centre has 84, so the
  // label is 168 wide and starts at 76. Items reaching past the centre leave it a width of 0.
  titleLabel_->setFrame(CGRectMake((b.size.width - room) / 2, 0, room, b.size.height));
}
