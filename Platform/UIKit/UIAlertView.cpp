/*
 * Shows a modal-style box of title, message and buttons, centred over a dimmed view that fills the
 * key window. Changes to the texts or buttons go through rebuild, which makes the button views
 * anew and asks for layout and drawing. Box height, layout and drawing all start from textHeight
 * and boxFrame, so their sums must agree. A tap runs clickButtonAtIndex, which tells the delegate
 * and then dismisses; a registry of strong references holds each alert from show to dismissal.
 */
#include "Platform/UIKit/UIAlertView.h"

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

NS_REGISTER_CLASS(UIAlertView);

namespace {
// Holds strong references, so an alert stays alive after its caller lets go of it, even when there
// was no window to put it in.
std::vector<Ref<UIAlertView>>& registry() {
  static std::vector<Ref<UIAlertView>> alerts;
  return alerts;
}
constexpr CGFloat kPadding = 16;
constexpr CGFloat kTop = 20;
constexpr CGFloat kButtonHeight = 44;
constexpr CGFloat kCornerRadius = 13;
}  // namespace

// An empty cancel title makes no cancel button: cancelIndex_ stays -1 and the other titles start
// at index 0. rebuild writes to the labels made in setUp, so it can run only after the superclass
// initialiser has succeeded.
Ref<UIAlertView> UIAlertView::initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
    const std::string& title, const std::string& message, const Weak<UIAlertViewDelegate>& delegate,
    const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles) {
  if (!super::initWithFrame(UIScreen::mainScreen()->bounds())) return nullptr;
  title_ = title;
  message_ = message;
  delegate_ = delegate;
  if (!cancelButtonTitle.empty()) {
    buttons_.push_back(cancelButtonTitle);
    cancelIndex_ = 0;
  }
  for (const auto& t : otherButtonTitles) buttons_.push_back(t);
  rebuild();
  return self<UIAlertView>();
}

void UIAlertView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0, 0.4));
  setOpaque(false);
  setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  titleLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  titleLabel_->setFont(UIFont::boldSystemFontOfSize(17));
  titleLabel_->setTextAlignment(NSTextAlignmentCenter);
  titleLabel_->setNumberOfLines(0);
  messageLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  messageLabel_->setFont(UIFont::systemFontOfSize(13));
  messageLabel_->setTextAlignment(NSTextAlignmentCenter);
  messageLabel_->setNumberOfLines(0);
  addSubview(titleLabel_);
  addSubview(messageLabel_);
}

void UIAlertView::setTitle(const std::string& title) {
  title_ = title;
  rebuild();
}

void UIAlertView::setMessage(const std::string& message) {
  message_ = message;
  rebuild();
}

// Appends at the end, so indices already handed out stay valid, and answers the new button's
// index.
NSInteger UIAlertView::addButtonWithTitle(const std::string& title) {
  buttons_.push_back(title);
  rebuild();
  return static_cast<NSInteger>(buttons_.size()) - 1;
}

std::string UIAlertView::buttonTitleAtIndex(NSInteger index) const {
  if (index < 0 || index >= numberOfButtons()) return "";
  return buttons_[index];
}

// With a cancel button at 0 the first other is 1; if the cancel button stands alone, 1 is not
// below the count of 1 and the answer is -1.
NSInteger UIAlertView::firstOtherButtonIndex() const {
  NSInteger first = cancelIndex_ == 0 ? 1 : 0;
  return first < numberOfButtons() ? first : -1;
}

// Each button's handler captures its position in buttons_, the same index the delegate is given,
// so the views are replaced as a whole whenever the titles change.
void UIAlertView::rebuild() {
  titleLabel_->setText(title_);
  messageLabel_->setText(message_);
  for (const auto& b : buttonViews_) b->removeFromSuperview();
  buttonViews_.clear();
  // The alert owns its buttons and they own their handlers; a strong reference here would close a
  // cycle and keep the alert alive for good.
  Weak<UIAlertView> weak = self<UIAlertView>();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto b = UIButton::buttonWithType(UIButtonTypeSystem);
    b->setTitleForState(buttons_[i], UIControlStateNormal);
    // A lone cancel button is drawn in the regular font; it turns bold once a second button stands
    // beside it.
    bool bold = static_cast<NSInteger>(i) == cancelIndex_ && buttons_.size() > 1;
    b->titleLabel()->setFont(bold ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17));
    b->addTargetActionForControlEvents(
        nullptr,
        [weak, i](const Ref<UIControl>&, UIEvent*) {
          if (auto alert = weak.lock()) alert->clickButtonAtIndex(static_cast<NSInteger>(i));
        },
        UIControlEventTouchUpInside);
    buttonViews_.push_back(b);
    addSubview(b);
  }
  setNeedsLayout();
  setNeedsDisplay();
}

// Height from the box's top to its buttons. A title 20 high and a message 16 high give 20 + 20 + 4
// + 16 + 20 = 80; with both texts empty it is 40. layoutSubviews repeats the same steps, so a
// change to the gaps belongs in both.
CGFloat UIAlertView::textHeight() const {
  CGFloat inner = width - 2 * kPadding;
  CGFloat h = kTop;
  if (!title_.empty()) h += titleLabel_->sizeThatFits(CGSizeMake(inner, 0)).height;
  if (!message_.empty()) h += 4 + messageLabel_->sizeThatFits(CGSizeMake(inner, 0)).height;
  return h + kTop;
}

CGRect UIAlertView::boxFrame() const {
  std::size_t n = buttons_.size();
  // Two buttons share one row: none take 0, two take 44 and three take 132.
  CGFloat buttonsHeight = n == 0 ? 0 : n == 2 ? kButtonHeight : kButtonHeight * n;
  CGFloat h = textHeight() + buttonsHeight;
  CGRect b = bounds();
  // Whole points, so that the hairlines fall on pixels.
  return CGRectIntegral(CGRectMake((b.size.width - width) / 2, (b.size.height - h) / 2, width, h));
}

void UIAlertView::layoutSubviews() {
  CGRect box = boxFrame();
  CGFloat inner = width - 2 * kPadding;
  CGFloat y = box.origin.y + kTop;
  CGFloat th = title_.empty() ? 0 : titleLabel_->sizeThatFits(CGSizeMake(inner, 0)).height;
  titleLabel_->setFrame(CGRectMake(box.origin.x + kPadding, y, inner, th));
  y += th + (message_.empty() ? 0 : 4);
  CGFloat mh = message_.empty() ? 0 : messageLabel_->sizeThatFits(CGSizeMake(inner, 0)).height;
  messageLabel_->setFrame(CGRectMake(box.origin.x + kPadding, y, inner, mh));
  // The buttons begin where textHeight ends, which keeps the last row flush with the bottom of
  // boxFrame.
  CGFloat top = box.origin.y + textHeight();
  std::size_t n = buttonViews_.size();
  if (n == 2) {
    // Side by side: the cancel button on the left.
    std::size_t left = cancelIndex_ == 1 ? 1 : 0;
    buttonViews_[left]->setFrame(CGRectMake(box.origin.x, top, width / 2, kButtonHeight));
    buttonViews_[1 - left]->setFrame(CGRectMake(box.origin.x + width / 2, top, width / 2, kButtonHeight));
    return;
  }
  // Stacked, the cancel button last.
  std::vector<std::size_t> order;
  // Collects view indices in display order: with cancel at 0 and two others, order becomes 1, 2,
  // 0. Only the positions change; the handlers keep their original indices.
  for (std::size_t i = 0; i < n; ++i) {
    if (static_cast<NSInteger>(i) != cancelIndex_) order.push_back(i);
  }
  if (cancelIndex_ >= 0 && cancelIndex_ < static_cast<NSInteger>(n))
    order.push_back(static_cast<std::size_t>(cancelIndex_));
  for (std::size_t k = 0; k < order.size(); ++k)
    buttonViews_[order[k]]->setFrame(CGRectMake(box.origin.x, top + kButtonHeight * k, width, kButtonHeight));
}

void UIAlertView::drawRect(CGRect) {
  auto c = UIGraphicsGetCurrentContext();
  if (!c) return;
  CGRect box = boxFrame();
  CGFloat x0 = box.origin.x, y0 = box.origin.y, x1 = CGRectGetMaxX(box), y1 = CGRectGetMaxY(box), r = kCornerRadius;
  CGContextBeginPath(c);
  // Starts just right of the top left corner and goes round by the right side; each arc call also
  // draws the straight edge leading to its corner.
  CGContextMoveToPoint(c, x0 + r, y0);
  CGContextAddArcToPoint(c, x1, y0, x1, y1, r);
  CGContextAddArcToPoint(c, x1, y1, x0, y1, r);
  CGContextAddArcToPoint(c, x0, y1, x0, y0, r);
  CGContextAddArcToPoint(c, x0, y0, x1, y0, r);
  CGContextClosePath(c);
  CGContextSetGrayFillColor(c, 0.97, 1);
  CGContextFillPath(c);
  // Thin lines between the texts and the buttons and between the buttons.
  CGFloat hairline = 1 / UIScreen::mainScreen()->scale();
  CGContextSetGrayFillColor(c, 0.8, 1);
  for (const auto& b : buttonViews_) {
    CGRect f = b->frame();
    CGContextFillRect(c, CGRectMake(f.origin.x, f.origin.y, f.size.width, hairline));
    // Only the right button of a pair starts well inside the box, 135 points from its left edge,
    // so it alone gets a vertical line. Stacked buttons start at the box's edge and get just the
    // line on top.
    if (f.origin.x > x0 + 1) CGContextFillRect(c, CGRectMake(f.origin.x, f.origin.y, hairline, f.size.height));
  }
}

// A second call while showing does nothing. Without a key window the alert still counts as visible
// and is listed, so it can be answered through clickButtonAtIndex.
void UIAlertView::show() {
  if (visible_) return;
  auto me = self<UIAlertView>();
  visible_ = true;
  registry().push_back(me);
  auto window = UIApplication::sharedApplication()->keyWindow();
  if (!window) return;
  setFrame(window->bounds());
  window->addSubview(me);
}

void UIAlertView::dismissWithClickedButtonIndexAnimated(NSInteger index, bool) {
  if (!visible_) return;
  // Leaving the registry and the superview may drop the last other references, so this one keeps
  // the alert alive until the final delegate call. The delegate is likewise locked once, and both
  // calls reach the same object.
  auto me = self<UIAlertView>();
  auto d = delegate_.lock();
  if (d) d->alertViewWillDismissWithButtonIndex(me, index);
  // Cleared between the two delegate calls: isVisible is still true in the will call and false in
  // the did call, by which time the alert is also out of the registry.
  visible_ = false;
  removeFromSuperview();
  std::erase(registry(), me);
  if (d) d->alertViewDidDismissWithButtonIndex(me, index);
}

void UIAlertView::clickButtonAtIndex(NSInteger index) {
  if (!visible_ || index < 0 || index >= numberOfButtons()) return;
  auto me = self<UIAlertView>();
  if (auto d = delegate_.lock()) d->alertViewClickedButtonAtIndex(me, index);
  // If the delegate already dismissed the alert during the click call, visible_ is false and this
  // returns at once, so the dismissal is not reported twice.
  dismissWithClickedButtonIndexAnimated(index, true);
}

// Answers a copy, so a caller may dismiss alerts while going through the list.
std::vector<Ref<UIAlertView>> UIAlertView::visibleAlerts() { return registry(); }
