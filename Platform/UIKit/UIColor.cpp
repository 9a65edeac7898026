/*
 * Keeps a colour as four components and a flag that tells grey from red-green-blue. A grey repeats
 * its level in red, green and blue, so drawing and component reads need no separate case, while
 * conversion, equality and printing look at the flag. Named colours come from factory methods,
 * which a table also makes reachable by selector.
 */
#include "Platform/UIKit/UIColor.h"

#include <cstdio>
#include <map>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/UIGraphics.h"

Ref<UIColor> UIColor::initWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  // The flag marks the form the colour was made in, not its look: equal red, green and blue still
  // count as non-grey.
  gray_ = false;
  red_ = red, green_ = green, blue_ = blue, alpha_ = alpha;
  return self<UIColor>();
}

Ref<UIColor> UIColor::initWithWhiteAlpha(CGFloat white, CGFloat alpha) {
  gray_ = true;
  red_ = green_ = blue_ = white;
  alpha_ = alpha;
  return self<UIColor>();
}

Ref<UIColor> UIColor::initWithCGColor(const CGColorRef& color) {
  if (!color) return nullptr;
  // A monochrome colour has its level in component 0 and no green or blue to read, so it must
  // leave before the three-component path.
  if (color->colorSpace()->model() == kCGColorSpaceModelMonochrome)
    return initWithWhiteAlpha(color->components()[0], color->alpha());
  const auto& c = color->components();
  return initWithRedGreenBlueAlpha(c[0], c[1], c[2], color->alpha());
}

Ref<UIColor> UIColor::colorWithRedGreenBlueAlpha(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
  return alloc<UIColor>()->initWithRedGreenBlueAlpha(red, green, blue, alpha);
}
Ref<UIColor> UIColor::colorWithWhiteAlpha(CGFloat white, CGFloat alpha) {
  return alloc<UIColor>()->initWithWhiteAlpha(white, alpha);
}
Ref<UIColor> UIColor::colorWithCGColor(const CGColorRef& color) { return alloc<UIColor>()->initWithCGColor(color); }

Ref<UIColor> UIColor::blackColor() { return colorWithWhiteAlpha(0, 1); }
Ref<UIColor> UIColor::darkGrayColor() { return colorWithWhiteAlpha(1.0 / 3, 1); }
Ref<UIColor> UIColor::lightGrayColor() { return colorWithWhiteAlpha(2.0 / 3, 1); }
Ref<UIColor> UIColor::whiteColor() { return colorWithWhiteAlpha(1, 1); }
Ref<UIColor> UIColor::grayColor() { return colorWithWhiteAlpha(0.5, 1); }
Ref<UIColor> UIColor::redColor() { return colorWithRedGreenBlueAlpha(1, 0, 0, 1); }
Ref<UIColor> UIColor::greenColor() { return colorWithRedGreenBlueAlpha(0, 1, 0, 1); }
Ref<UIColor> UIColor::blueColor() { return colorWithRedGreenBlueAlpha(0, 0, 1, 1); }
Ref<UIColor> UIColor::cyanColor() { return colorWithRedGreenBlueAlpha(0, 1, 1, 1); }
Ref<UIColor> UIColor::yellowColor() { return colorWithRedGreenBlueAlpha(1, 1, 0, 1); }
Ref<UIColor> UIColor::magentaColor() { return colorWithRedGreenBlueAlpha(1, 0, 1, 1); }
Ref<UIColor> UIColor::orangeColor() { return colorWithRedGreenBlueAlpha(1, 0.5, 0, 1); }
Ref<UIColor> UIColor::purpleColor() { return colorWithRedGreenBlueAlpha(0.5, 0, 0.5, 1); }
Ref<UIColor> UIColor::brownColor() { return colorWithRedGreenBlueAlpha(0.6, 0.4, 0.2, 1); }
Ref<UIColor> UIColor::clearColor() { return colorWithWhiteAlpha(0, 0); }
// The light grey behind grouped tables in the flat style.
Ref<UIColor> UIColor::groupTableViewBackgroundColor() {
  // The divisor is floating point because integer division would give 0; the result is about
  // 0.937, 0.937, 0.957.
  return colorWithRedGreenBlueAlpha(239 / 255.0, 239 / 255.0, 244 / 255.0, 1);
}

namespace {
std::map<SEL, std::function<Ref<UIColor>()>>& colorSelectors() {
  // Built on the first call, so a registration made during static initialisation finds the table
  // ready. It holds factories rather than colours, so a colour is made when its name is asked for.
  static std::map<SEL, std::function<Ref<UIColor>()>> table{
      {"blackColor", UIColor::blackColor},
      {"darkGrayColor", UIColor::darkGrayColor},
      {"lightGrayColor", UIColor::lightGrayColor},
      {"whiteColor", UIColor::whiteColor},
      {"grayColor", UIColor::grayColor},
      {"redColor", UIColor::redColor},
      {"greenColor", UIColor::greenColor},
      {"blueColor", UIColor::blueColor},
      {"cyanColor", UIColor::cyanColor},
      {"yellowColor", UIColor::yellowColor},
      {"magentaColor", UIColor::magentaColor},
      {"orangeColor", UIColor::orangeColor},
      {"purpleColor", UIColor::purpleColor},
      {"brownColor", UIColor::brownColor},
      {"clearColor", UIColor::clearColor},
      {"groupTableViewBackgroundColor", UIColor::groupTableViewBackgroundColor},
  };
  return table;
}
}  // namespace

Ref<UIColor> UIColor::colorForClassSelector(const SEL& selector) {
  auto& table = colorSelectors();
  // Looks up with find because operator[] would insert an empty factory for an unknown name, and
  // calling that would throw.
  auto it = table.find(selector);
  return it == table.end() ? nullptr : it->second();
}

void UIColor::registerClassColorSelector(const SEL& selector, std::function<Ref<UIColor>()> factory) {
  // An empty factory is ignored, keeping every entry callable. Registering a name already in the
  // table replaces its factory.
  if (factory) colorSelectors()[selector] = std::move(factory);
}

Ref<UIColor> UIColor::colorWithAlphaComponent(CGFloat alpha) const {
  auto c = alloc<UIColor>();
  // The flag is copied too, so a grey stays grey and still answers getWhiteAlpha.
  c->gray_ = gray_;
  c->red_ = red_, c->green_ = green_, c->blue_ = blue_, c->alpha_ = alpha;
  return c;
}

bool UIColor::getRedGreenBlueAlpha(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
  // Callers may pass null for the components they don't need.
  if (red) *red = red_;
  if (green) *green = green_;
  if (blue) *blue = blue_;
  if (alpha) *alpha = alpha_;
  return true;
}

bool UIColor::getWhiteAlpha(CGFloat* white, CGFloat* alpha) const {
  // Decided by the flag alone: red-green-blue 1, 1, 1 looks white but answers false, with the
  // caller's places untouched.
  if (!gray_) return false;
  if (white) *white = red_;
  if (alpha) *alpha = alpha_;
  return true;
}

CGColorRef UIColor::CGColor() const {
  // For a grey, red_ holds the level.
  return gray_ ? CGColorCreateGenericGray(red_, alpha_) : CGColorCreateGenericRGB(red_, green_, blue_, alpha_);
}

void UIColor::set() const {
  setFill();
  setStroke();
}
// A grey needs no branch here, since its level is already in all three components.
void UIColor::setFill() const { CGContextSetRGBFillColor(UIGraphicsGetCurrentContext(), red_, green_, blue_, alpha_); }
void UIColor::setStroke() const {
  CGContextSetRGBStrokeColor(UIGraphicsGetCurrentContext(), red_, green_, blue_, alpha_);
}

bool UIColor::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const UIColor*>(other);
  // The form counts as well as the components, so whiteColor() differs from red-green-blue 1, 1,
  // 1, 1. The comparison is exact, with no rounding tolerance; a null or non-colour object gives
  // false.
  return o && o->gray_ == gray_ && o->red_ == red_ && o->green_ == green_ && o->blue_ == blue_ && o->alpha_ == alpha_;
}

std::size_t UIColor::hash() const {
  // Mixes the same fields that isEqual compares, so equal colours hash alike; a field added to one
  // belongs in the other.
  std::size_t h = gray_ ? 1 : 2;
  for (CGFloat v : {red_, green_, blue_, alpha_}) h = h * 31 + std::hash<CGFloat>()(v);
  return h;
}

std::string UIColor::description() const {
  // Large enough for the longer form: 21 characters of name and four numbers of at most 13 each,
  // with their spaces, come to 77.
  char buffer[96];
  if (gray_) {
    std::snprintf(buffer, sizeof buffer, "UIDeviceWhiteColorSpace %g %g", red_, alpha_);
  } else {
    std::snprintf(buffer, sizeof buffer, "UIDeviceRGBColorSpace %g %g %g %g", red_, green_, blue_, alpha_);
  }
  return buffer;
}
