/*
 * Draws and runs a two-state control of fixed size. A touch that ends inside flips the state
 * through the same setter that code uses, and then reports the change to the control's listeners.
 * State and colour changes request a redraw, and drawing reads both afresh, so no picture of the
 * old state is kept.
 */
#include "Platform/UIKit/UISwitch.h"

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGPath.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"

NS_REGISTER_CLASS(UISwitch);

namespace {
// The knob sits this far inside the track.
constexpr CGFloat kKnobInset = 2;
Ref<UIColor> defaultOnColor() { return UIColor::colorWithRedGreenBlueAlpha(0.3, 0.85, 0.39, 1); }
Ref<UIColor> offRimColor() { return UIColor::colorWithWhiteAlpha(0.9, 1); }
Ref<UIColor> knobRimColor() { return UIColor::colorWithWhiteAlpha(0.8, 1); }

// Adds the shape to the context's current path without painting it; the caller chooses fill or
// stroke. A radius of half the height makes the ends semicircles.
void addPill(const CGContextRef& context, CGRect rect) {
  auto path = CGPathCreateMutable();
  CGFloat radius = rect.size.height / 2;
  CGPathAddRoundedRect(path, nullptr, rect, radius, radius);
  CGContextAddPath(context, path);
}
}  // namespace

Ref<UISwitch> UISwitch::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UISwitch>();
}

void UISwitch::setUp() {
  UIControl::setUp();
  setOpaque(false);
  setContentMode(UIViewContentModeRedraw);
  // Passes the current frame back through the override below, which swaps its size for the fixed
  // one.
  setFrame(frame());
}

void UISwitch::setFrame(CGRect frame) {
  UIControl::setFrame(CGRectMake(frame.origin.x, frame.origin.y, kWidth, kHeight));
}

CGSize UISwitch::sizeThatFits(CGSize) const { return CGSizeMake(kWidth, kHeight); }

void UISwitch::setOn(bool on) {
  // Setting the same state again costs no redraw.
  if (on == on_) return;
  on_ = on;
  setNeedsDisplay();
}

void UISwitch::setOnAnimated(bool on, bool) { setOn(on); }

// The default is looked up on reading, so setting a null colour brings it back.
Ref<UIColor> UISwitch::onTintColor() const { return onTintColor_ ? onTintColor_ : defaultOnColor(); }

void UISwitch::setOnTintColor(const Ref<UIColor>& color) {
  onTintColor_ = color;
  setNeedsDisplay();
}

void UISwitch::endTrackingWithTouch(const Ref<UITouch>&, UIEvent*) {
  if (!isTouchInside()) return;
  // The state flips before the event goes out, so listeners read the new value from isOn.
  setOn(!on_);
  sendActionsForControlEvents(UIControlEventValueChanged);
}

std::vector<UIViewScriptText> UISwitch::scriptTexts() const { return {{"switch", on_ ? "on" : "off", nullptr}}; }

void UISwitch::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  CGRect track = CGRectInset(bounds(), 0.5, 0.5);
  addPill(context, track);
  if (on_) {
    CGContextSetFillColorWithColor(context, onTintColor()->CGColor());
    CGContextFillPath(context);
  } else {
    CGContextSetFillColorWithColor(context, UIColor::whiteColor()->CGColor());
    CGContextSetStrokeColorWithColor(context, offRimColor()->CGColor());
    CGContextSetLineWidth(context, 1.5);
    CGContextDrawPath(context, kCGPathFillStroke);
  }
  // The knob is 31 - 2 * 2 = 27 points across, so its left edge is at 2 when off and 51 - 2 - 27 =
  // 22 when on.
  CGFloat diameter = kHeight - 2 * kKnobInset;
  CGFloat x = on_ ? kWidth - kKnobInset - diameter : kKnobInset;
  CGRect knob = CGRectMake(x, kKnobInset, diameter, diameter);
  CGContextSetFillColorWithColor(context, UIColor::whiteColor()->CGColor());
  CGContextFillEllipseInRect(context, knob);
  CGContextSetStrokeColorWithColor(context, knobRimColor()->CGColor());
  CGContextSetLineWidth(context, 0.5);
  // Half the line's width is taken off each side, which keeps the rim within the knob's circle.
  CGContextStrokeEllipseInRect(context, CGRectInset(knob, 0.25, 0.25));
}
