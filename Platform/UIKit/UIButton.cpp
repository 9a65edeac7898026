/*
 * Draws a button from tables of titles, colours and images keyed by control state. A change to a
 * table, the tint or the state goes through refresh(), which copies the values for the current
 * state into a label and an image view and asks for layout and drawing. layoutSubviews then places
 * the two side by side, while the background image and the touch glow are painted by drawRect
 * beneath them. Measuring and layout share titleSize and imageSize, so both work from the same
 * content.
 */
#include "Platform/UIKit/UIButton.h"

#include <algorithm>

#include "Platform/CoreGraphics/CGGradient.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIParameterTextKey.h"

NS_REGISTER_CLASS(UIButton);

Ref<UIColor> UIButton::defaultTintColor() {
  // Created on first use and shared by all callers afterwards.
  static Ref<UIColor> tint = UIColor::colorWithRedGreenBlueAlpha(0, 122 / 255.0, 1, 1);
  return tint;
}

Ref<UIButton> UIButton::buttonWithType(UIButtonType type) {
  auto button = alloc<UIButton>();
  // The type has to be set before initialisation, since setUp picks the title's font size from it.
  button->type_ = type;
  button->initWithFrame(CGRectZero);
  switch (type) {
    case UIButtonTypeDetailDisclosure:
    case UIButtonTypeInfoLight:
    case UIButtonTypeInfoDark:
      button->setTitleForState("i", UIControlStateNormal);
      button->setFrame(CGRectMake(0, 0, 22, 22));
      break;
    case UIButtonTypeContactAdd:
      button->setTitleForState("+", UIControlStateNormal);
      button->setFrame(CGRectMake(0, 0, 22, 22));
      break;
    default: break;
  }
  return button;
}

Ref<UIButton> UIButton::initWithFrame(CGRect frame) {
  if (!UIControl::initWithFrame(frame)) return nullptr;
  return self<UIButton>();
}

void UIButton::setUp() {
  UIControl::setUp();
  setOpaque(false);
  // Both subviews must exist before refresh() fills them. The title is added last, so it lies
  // above the image where their frames overlap.
  imageView_ = alloc<UIImageView>()->initWithFrame(CGRectZero);
  titleLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  titleLabel_->setFont(UIFont::systemFontOfSize(type_ == UIButtonTypeCustom ? 15 : 18));
  titleLabel_->setTextAlignment(NSTextAlignmentCenter);
  titleLabel_->setLineBreakMode(NSLineBreakByTruncatingMiddle);
  addSubview(imageView_);
  addSubview(titleLabel_);
  refresh();
}

template <class T>
T UIButton::lookup(const std::map<unsigned long, T>& table, unsigned long state) {
  // An entry for the exact state wins, even when it holds nil: a nil image stored for the
  // highlighted state hides the normal one. For highlighted plus selected, with entries only for
  // selected and normal, the exact and highlighted lookups miss and the selected entry is
  // returned. If the normal entry is missing too, the result is an empty string or nil.
  auto it = table.find(state);
  if (it != table.end()) return it->second;
  // A combined state falls back to its single parts, then to normal.
  for (unsigned long part : {UIControlStateDisabled, UIControlStateHighlighted, UIControlStateSelected}) {
    if (!(state & part)) continue;
    it = table.find(part);
    if (it != table.end()) return it->second;
  }
  it = table.find(UIControlStateNormal);
  return it != table.end() ? it->second : T{};
}

std::string UIButton::titleForState(unsigned long state) const { return lookup(titles_, state); }
Ref<UIColor> UIButton::titleColorForState(unsigned long state) const { return lookup(titleColors_, state); }
Ref<UIImage> UIButton::imageForState(unsigned long state) const { return lookup(images_, state); }
Ref<UIImage> UIButton::backgroundImageForState(unsigned long state) const { return lookup(backgroundImages_, state); }

void UIButton::setTitleForState(const std::string& title, unsigned long state) {
  titles_[state] = title;
  refresh();
}

void UIButton::setTitleColorForState(const Ref<UIColor>& color, unsigned long state) {
  titleColors_[state] = color;
  refresh();
}

void UIButton::setImageForState(const Ref<UIImage>& image, unsigned long state) {
  images_[state] = image;
  refresh();
}

void UIButton::setBackgroundImageForState(const Ref<UIImage>& image, unsigned long state) {
  backgroundImages_[state] = image;
  refresh();
}

// A nil tint means the default, so passing nil to setTintColor goes back to the system blue.
Ref<UIColor> UIButton::tintColor() const { return tintColor_ ? tintColor_ : defaultTintColor(); }

void UIButton::setTintColor(const Ref<UIColor>& color) {
  tintColor_ = color;
  refresh();
}

Ref<UIColor> UIButton::currentTitleColor() const {
  // A colour set for the state, or reached by the fallback in lookup, beats the defaults below.
  // Setting just a normal colour therefore also turns off the grey of a disabled button and the
  // dimming of a pressed one.
  if (auto c = titleColorForState(state())) return c;
  if (type_ == UIButtonTypeCustom) return UIColor::whiteColor();
  auto tint = tintColor();
  // Disabled is tested before highlighted, so a button in both states is grey and not a dimmed
  // tint.
  if (!isEnabled()) return UIColor::colorWithWhiteAlpha(0.6, 1);
  // A pressed system button dims its title.
  if (isHighlighted()) return tint->colorWithAlphaComponent(0.2);
  return tint;
}

void UIButton::setHighlighted(bool highlighted) {
  // The base class goes first because refresh() reads state(), which has to include the new flag
  // by then. The same order holds for setSelected and setEnabled.
  UIControl::setHighlighted(highlighted);
  refresh();
}

void UIButton::setSelected(bool selected) {
  UIControl::setSelected(selected);
  refresh();
}

void UIButton::setEnabled(bool enabled) {
  UIControl::setEnabled(enabled);
  refresh();
}

void UIButton::setContentEdgeInsets(UIEdgeInsets insets) {
  contentEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(UIEdgeInsets insets) {
  titleEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::setImageEdgeInsets(UIEdgeInsets insets) {
  imageEdgeInsets_ = insets;
  setNeedsLayout();
}

void UIButton::refresh() {
  // Setters can run before setUp has made the subviews; the values then wait in the tables until
  // setUp calls refresh(). Testing the label is enough, as the image view is created before it.
  if (!titleLabel_) return;
  titleLabel_->setText(currentTitle());
  titleLabel_->setTextColor(currentTitleColor());
  imageView_->setImage(currentImage());
  setNeedsLayout();
  setNeedsDisplay();
}

CGSize UIButton::titleSize() const {
  // An empty title takes no room at all, so an image alone is centred exactly.
  if (currentTitle().empty()) return CGSizeZero;
  return titleLabel_->sizeThatFits(CGSizeZero);
}

CGSize UIButton::imageSize() const {
  auto image = currentImage();
  return image ? image->size() : CGSizeZero;
}

CGSize UIButton::sizeThatFits(CGSize) const {
  CGSize t = titleSize(), i = imageSize();
  // Image and title sit next to each other, so widths add up while the taller one sets the height.
  // A 40 by 20 title, a 20 by 30 image and content insets of 10 on each side give 80 by 50. The
  // title and image insets don't count here.
  CGFloat w = t.width + i.width + contentEdgeInsets_.left + contentEdgeInsets_.right;
  CGFloat h = std::max(t.height, i.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom;
  // The background image sets a minimum size, so it is not shrunk when the button takes the
  // fitting size.
  if (auto bg = currentBackgroundImage()) {
    w = std::max(w, bg->size().width);
    h = std::max(h, bg->size().height);
  }
  return CGSizeMake(w, h);
}

void UIButton::layoutSubviews() {
  CGRect content = UIEdgeInsetsInsetRect(bounds(), contentEdgeInsets_);
  CGSize t = titleSize(), i = imageSize();
  // The image keeps its full width and the title gets what is left, never below zero. With a
  // content width of 100 and an image of 20, a title of 120 is cut to 80.
  t.width = std::min(t.width, std::max(0.0, content.size.width - i.width));
  CGFloat total = t.width + i.width;
  // Centred unless the alignment is left or right. In a content width of 100, an image of 20 and a
  // title of 40 total 60, so the image starts at 20 and the title at 40.
  CGFloat x = content.origin.x + (content.size.width - total) / 2;
  if (contentHorizontalAlignment() == UIControlContentHorizontalAlignmentLeft) x = content.origin.x;
  if (contentHorizontalAlignment() == UIControlContentHorizontalAlignmentRight) x = CGRectGetMaxX(content) - total;
  // Image and title are aligned separately by their own heights, so with different heights they
  // share a centre line, a top or a bottom.
  auto yFor = [&](CGFloat h) {
    switch (contentVerticalAlignment()) {
      case UIControlContentVerticalAlignmentTop: return content.origin.y;
      case UIControlContentVerticalAlignmentBottom: return CGRectGetMaxY(content) - h;
      default: return content.origin.y + (content.size.height - h) / 2;
    }
  };
  // These insets apply after placement and don't move the other part. Left 5 with right -5 shifts
  // a frame by 5 and keeps its width; left 5 alone also makes it 5 narrower.
  imageView_->setFrame(UIEdgeInsetsInsetRect(CGRectMake(x, yFor(i.height), i.width, i.height), imageEdgeInsets_));
  titleLabel_->setFrame(
      UIEdgeInsetsInsetRect(CGRectMake(x + i.width, yFor(t.height), t.width, t.height), titleEdgeInsets_));
}

std::vector<UIViewScriptText> UIButton::scriptTexts() const {
  // A subclass can mix in UIParameterTextKey without UIButton knowing it, so this is decided by
  // the object's runtime type.
  bool isKey = dynamic_cast<const UIParameterTextKey*>(this) != nullptr;
  return {{isKey ? "key" : "button", currentTitle(), currentTitleColor()}};
}

void UIButton::setShowsTouchWhenHighlighted(bool shows) {
  showsTouchWhenHighlighted_ = shows;
  setNeedsDisplay();
}

void UIButton::drawRect(CGRect) {
  // The subclass hook backgroundRectForBounds can move or shrink the image without overriding the
  // drawing.
  if (auto bg = currentBackgroundImage()) bg->drawInRect(backgroundRectForBounds(bounds()));
  if (showsTouchWhenHighlighted_ && isHighlighted()) {
    auto c = UIGraphicsGetCurrentContext();
    if (!c) return;
    // White, strongest at the centre and fading out over a circle a little smaller than the button.
    const CGFloat components[] = {1, 1, 1, 0.75, 1, 1, 1, 0};
    const CGFloat locations[] = {0, 1};
    // Two RGBA colours, white at 0.75 alpha and white at zero, sit at the ends 0 and 1, so just
    // the opacity changes along the radius.
    auto glow = CGGradientCreateWithColorComponents(CGColorSpaceCreateDeviceRGB(), components, locations, 2);
    const CGPoint centre = CGPointMake(CGRectGetMidX(bounds()), CGRectGetMidY(bounds()));
    const CGFloat radius = std::min(bounds().size.width, bounds().size.height) * 0.6;
    CGContextDrawRadialGradient(c, glow, centre, 0, centre, radius, 0);
  }
}
