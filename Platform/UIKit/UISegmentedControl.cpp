/*
 * Keeps titles_ and labels_ in step, one label per title at the same index, both filled by
 * initWithItems. A lifted touch goes through segmentAtPoint to setSelectedSegmentIndex, which
 * recolours the labels and asks for a redraw, and then the event is sent. Label layout and drawing
 * both take their geometry from rectForSegmentAtIndex, so titles, fill and dividers line up.
 */
#include "Platform/UIKit/UISegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGPath.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UISegmentedControl);

namespace {
constexpr CGFloat kFontSize = 13;
constexpr CGFloat kCornerRadius = 4;
// Room beside a title within its segment when the control sizes itself.
constexpr CGFloat kTitlePadding = 10;
}  // namespace

Ref<UISegmentedControl> UISegmentedControl::initWithItems(const std::vector<std::string>& items) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  titles_ = items;
  for (const auto& title : titles_) {
    auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
    label->setText(title);
    label->setFont(UIFont::systemFontOfSize(kFontSize));
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setBackgroundColor(UIColor::clearColor());
    labels_.push_back(label);
    addSubview(label);
  }
  updateLabels();
  // Measured only now because sizeThatFits reads the labels added above. With no items the width
  // is 0 and the height still kDefaultHeight.
  CGSize size = sizeThatFits(CGSizeZero);
  setFrame(CGRectMake(0, 0, size.width, size.height));
  return self<UISegmentedControl>();
}

void UISegmentedControl::setUp() {
  UIControl::setUp();
  setOpaque(false);
  // The border, fill and dividers depend on the bounds, so a new size calls for fresh drawing and
  // not a stretched picture.
  setContentMode(UIViewContentModeRedraw);
}

std::string UISegmentedControl::titleForSegmentAtIndex(NSUInteger segment) const {
  return segment < titles_.size() ? titles_[segment] : std::string();
}

void UISegmentedControl::setTitleForSegmentAtIndex(const std::string& title, NSUInteger segment) {
  if (segment >= titles_.size()) return;
  titles_[segment] = title;
  // Text and title change together, since scriptTexts reads titles_ and the screen shows the
  // label. No new frame is set here for a longer title.
  labels_[segment]->setText(title);
}

void UISegmentedControl::setSelectedSegmentIndex(NSInteger index) {
  // Mapped before the comparison below, so an index such as 7 of 3 clears a selection, and does
  // nothing when there is none.
  if (index < 0 || index >= static_cast<NSInteger>(titles_.size())) index = UISegmentedControlNoSegment;
  if (index == selected_) return;
  selected_ = index;
  updateLabels();
  setNeedsDisplay();
}

Ref<UIColor> UISegmentedControl::tintColor() const { return tintColor_ ? tintColor_ : UIButton::defaultTintColor(); }

void UISegmentedControl::setTintColor(const Ref<UIColor>& color) {
  // A null colour brings back the default, which tintColor supplies.
  tintColor_ = color;
  updateLabels();
  setNeedsDisplay();
}

void UISegmentedControl::updateLabels() {
  // With no segment selected, selected_ is -1 and matches no index, so every title takes the tint.
  for (std::size_t i = 0; i < labels_.size(); ++i)
    labels_[i]->setTextColor(static_cast<NSInteger>(i) == selected_ ? UIColor::whiteColor() : tintColor());
}

CGRect UISegmentedControl::rectForSegmentAtIndex(NSUInteger segment) const {
  if (segment >= titles_.size()) return CGRectZero;
  CGRect b = bounds();
  CGFloat width = b.size.width / static_cast<CGFloat>(titles_.size());
  return CGRectMake(segment * width, 0, width, b.size.height);
}

NSInteger UISegmentedControl::segmentAtPoint(CGPoint point) const {
  // The empty check also guards the division by the number of titles below.
  if (titles_.empty() || !CGRectContainsPoint(bounds(), point)) return UISegmentedControlNoSegment;
  CGFloat width = bounds().size.width / static_cast<CGFloat>(titles_.size());
  // With three segments over 300 points, x of 250 gives 2.5 and so segment 2. The clamp holds the
  // result to the last segment should rounding in the division push a point near the right edge
  // past it.
  auto segment = static_cast<NSInteger>(std::floor(point.x / width));
  return std::clamp<NSInteger>(segment, 0, static_cast<NSInteger>(titles_.size()) - 1);
}

CGSize UISegmentedControl::sizeThatFits(CGSize) const {
  CGFloat widest = 0;
  for (const auto& label : labels_) widest = std::max(widest, label->sizeThatFits(CGSizeZero).width);
  // Segments are equal, so each gets the room of the widest title: a widest title of 40 in three
  // segments gives (40 + 20) × 3 = 180.
  return CGSizeMake(std::ceil((widest + 2 * kTitlePadding) * static_cast<CGFloat>(titles_.size())), kDefaultHeight);
}

void UISegmentedControl::layoutSubviews() {
  UIControl::layoutSubviews();
  // Two points are kept free on each side, so a title does not run into a divider.
  for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setFrame(CGRectInset(rectForSegmentAtIndex(i), 2, 0));
}

void UISegmentedControl::endTrackingWithTouch(const Ref<UITouch>& touch, UIEvent*) {
  // A finger lifted outside the control leaves the selection as it was.
  if (!isTouchInside() || !touch) return;
  NSInteger segment = segmentAtPoint(touch->locationInView(self<UIView>()));
  if (segment == UISegmentedControlNoSegment || segment == selected_) return;
  setSelectedSegmentIndex(segment);
  // Sent after the selection is stored, so a handler that reads selectedSegmentIndex gets the new
  // one.
  sendActionsForControlEvents(UIControlEventValueChanged);
}

std::vector<UIViewScriptText> UISegmentedControl::scriptTexts() const {
  std::string text = std::to_string(selected_) + " ";
  // Titles "A" and "B" with the second selected read "1 A|B"; with none selected, "-1 A|B".
  for (std::size_t i = 0; i < titles_.size(); ++i) text += (i ? "|" : "") + titles_[i];
  return {{"segments", text, nullptr}};
}

void UISegmentedControl::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  if (!context || titles_.empty()) return;
  auto tint = tintColor()->CGColor();
  // A one-point line is centred on its path, so the half-point inset keeps its outer half inside
  // the bounds.
  CGRect outline = CGRectInset(bounds(), 0.5, 0.5);
  if (selected_ != UISegmentedControlNoSegment) {
    // The clip rounds the fill's corners where it meets the ends of the control. It must be undone
    // by the restore below, or it would also cut the outer half of the border.
    CGContextSaveGState(context);
    auto clip = CGPathCreateMutable();
    CGPathAddRoundedRect(clip, nullptr, outline, kCornerRadius, kCornerRadius);
    CGContextAddPath(context, clip);
    CGContextClip(context);
    CGContextSetFillColorWithColor(context, tint);
    CGContextFillRect(context, rectForSegmentAtIndex(static_cast<NSUInteger>(selected_)));
    CGContextRestoreGState(context);
  }
  CGContextSetStrokeColorWithColor(context, tint);
  CGContextSetLineWidth(context, 1);
  auto border = CGPathCreateMutable();
  CGPathAddRoundedRect(border, nullptr, outline, kCornerRadius, kCornerRadius);
  CGContextAddPath(context, border);
  CGContextStrokePath(context);
  CGContextSetFillColorWithColor(context, tint);
  for (std::size_t i = 1; i < titles_.size(); ++i) {
    // Starts from the second segment, as the first one's left edge is the border. A boundary at
    // 33.33 is rounded to 33, and its divider covers 32.5 to 33.5.
    CGFloat x = std::round(rectForSegmentAtIndex(i).origin.x);
    CGContextFillRect(context, CGRectMake(x - 0.5, 0, 1, bounds().size.height));
  }
}
