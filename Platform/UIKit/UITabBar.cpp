/*
 * Builds a row of equally wide tab buttons from a list of items and keeps their look in step with
 * the selection. A changed list rebuilds the buttons, while changes of selection or tint go
 * through one refresh that recolours the existing ones and moves the single indicator view into
 * the selected button. A tap travels from the button's closure to the bar, which hands the index
 * to its tap action or, without one, selects the item itself and tells the delegate. Layout also
 * compares the buttons with their items and refreshes when they differ.
 */
#include "Platform/UIKit/UITabBar.h"

#include <cairo.h>

#include <algorithm>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIControl.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UITabBar);
NS_REGISTER_CLASS(UITabBarButton);
NS_REGISTER_CLASS(UITabBarSelectionIndicatorView);

namespace {
// Tab icons are drawn as masks in the colour of their state, as the platform draws them, unless the
// image asks to keep its own colours.
class UITabBarImageView : public UIImageView {
  NS_CLASS(UITabBarImageView, UIImageView)
 public:
  // Set by the bar's refresh to the colour of the tab's state; while it is null, a masked icon
  // draws nothing.
  Ref<UIColor> tint;
  void drawRect(CGRect rect) override {
    auto context = UIGraphicsGetCurrentContext();
    auto img = image();
    if (!context || !img || !img->CGImage()) return;
    if (img->renderingMode() == UIImageRenderingModeAlwaysOriginal) return UIImageView::drawRect(rect);
    if (!tint) return;
    CGRect r = imageRect();
    cairo_t* cr = CGContextGetCairo(context);
    CGFloat red = 0, green = 0, blue = 0, alpha = 1;
    tint->getRedGreenBlueAlpha(&red, &green, &blue, &alpha);
    cairo_save(cr);
    cairo_translate(cr, r.origin.x, r.origin.y);
    // The mask is measured in image pixels, so the scale fits it to the rectangle: 60 pixels
    // across 30 points gives 0.5.
    cairo_scale(cr, r.size.width / img->CGImage()->width(), r.size.height / img->CGImage()->height());
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    // Masking takes just the image's alpha and paints the tint through it, so the image's own
    // colours are lost.
    cairo_mask_surface(cr, img->CGImage()->surface(), 0, 0);
    cairo_restore(cr);
  }
};

// The title colour an item asks for in a state, falling back to its normal state's.
Ref<UIColor> titleColorOfItem(const Ref<UITabBarItem>& item, bool selected) {
  // A selected item is asked for its selected attributes and then its normal ones. An unselected
  // item asks for the normal ones twice, which changes nothing.
  for (unsigned long state : {selected ? UIControlStateSelected : UIControlStateNormal, UIControlStateNormal}) {
    if (auto attributes = item->titleTextAttributesForState(state)) {
      if (auto colour = attributes->objectForKey<UIColor>(NSForegroundColorAttributeName)) return colour;
    }
  }
  return nullptr;
}

constexpr CGFloat kIconSize = 30;
constexpr CGFloat kTitleFontSize = 10;
}  // namespace

void UITabBarSelectionIndicatorView::drawRect(CGRect) {
  if (image) image->drawInRect(bounds());
}

void UITabBarButton::setUp() {
  UIView::setUp();
  // The icon must be of this class, because the bar's refresh casts to it and uses the result
  // without a check.
  auto icon = alloc<UITabBarImageView>();
  icon->initWithFrame(CGRectZero);
  icon->setContentMode(UIViewContentModeCenter);
  imageView = icon;
  titleLabel = alloc<UILabel>()->initWithFrame(CGRectZero);
  titleLabel->setFont(UIFont::systemFontOfSize(kTitleFontSize));
  titleLabel->setTextAlignment(NSTextAlignmentCenter);
  addSubview(imageView);
  addSubview(titleLabel);
}

void UITabBarButton::layoutSubviews() {
  CGRect b = bounds();
  // An empty title takes no height, which leaves the icon centred alone. In a bar 49 points high,
  // a title 12 high gives top = (49 - 30 - 12) / 2 = 3.5, with the title starting at 33.5.
  CGFloat titleHeight = titleLabel->text().empty() ? 0 : titleLabel->sizeThatFits(CGSizeZero).height;
  CGFloat top = (b.size.height - kIconSize - titleHeight) / 2;
  imageView->setFrame(CGRectMake(0, top, b.size.width, kIconSize));
  titleLabel->setFrame(CGRectMake(0, top + kIconSize, b.size.width, titleHeight));
  for (const auto& v : subviews()) {
    // The indicator comes and goes as the selection moves, so it is looked for among the subviews
    // rather than held in a field.
    if (cast<UITabBarSelectionIndicatorView>(v)) v->setFrame(b);
  }
}

std::vector<UIViewScriptText> UITabBarButton::scriptTexts() const {
  return {{"button", titleLabel ? titleLabel->text() : "", titleLabel ? titleLabel->textColor() : nullptr}};
}

void UITabBarButton::touchesEnded(const UITouchSet& touches, UIEvent*) {
  if (touches.empty()) return;
  CGPoint p = touches.front()->locationInView(self<UIView>());
  if (CGRectContainsPoint(bounds(), p) && onTap) {
    // The handler may change the bar's items, which drops this button and its closure; the copy
    // keeps the running function alive.
    auto tap = onTap;
    tap();
  }
}

Ref<UIColor> UITabBar::defaultBarColor() {
  static Ref<UIColor> color = UIColor::colorWithWhiteAlpha(247 / 255.0, 1);
  return color;
}

Ref<UIColor> UITabBar::unselectedItemColor() {
  static Ref<UIColor> color = UIColor::colorWithWhiteAlpha(146 / 255.0, 1);
  return color;
}

Ref<UITabBar> UITabBar::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UITabBar>();
}

void UITabBar::setUp() {
  UIView::setUp();
  setBackgroundColor(defaultBarColor());
  indicator_ = alloc<UITabBarSelectionIndicatorView>();
  indicator_->initWithFrame(CGRectZero);
  // The indicator lies inside the selected button and must not take the touches meant for it.
  indicator_->setUserInteractionEnabled(false);
  indicator_->setOpaque(false);
}

void UITabBar::setBarTintColor(const Ref<UIColor>& color) {
  barTintColor_ = color;
  // An explicit tint wins, then the dark grey of style 1, then the default colour.
  setBackgroundColor(color ? color : barStyle_ == 1 ? UIColor::colorWithWhiteAlpha(0.1, 1) : defaultBarColor());
}

Ref<UIColor> UITabBar::tintColor() const { return tintColor_ ? tintColor_ : UIButton::defaultTintColor(); }

void UITabBar::setTintColor(const Ref<UIColor>& color) {
  tintColor_ = color;
  refreshButtons();
}

Ref<UIColor> UITabBar::unselectedItemTintColor() const {
  return unselectedTint_ ? unselectedTint_ : unselectedItemColor();
}

void UITabBar::setUnselectedItemTintColor(const Ref<UIColor>& color) {
  unselectedTint_ = color;
  refreshButtons();
}

void UITabBar::setSelectionIndicatorImage(const Ref<UIImage>& image) {
  selectionIndicatorImage_ = image;
  indicator_->image = image;
  indicator_->setNeedsDisplay();
}

void UITabBar::setBackgroundImage(const Ref<UIImage>& image) {
  backgroundImage_ = image;
  setNeedsDisplay();
}

void UITabBar::setBarStyle(long style) {
  barStyle_ = style;
  // Setting the same tint again recomputes the background, which depends on the style when no tint
  // is set.
  setBarTintColor(barTintColor_);
}

void UITabBar::setItemsAnimated(std::vector<Ref<UITabBarItem>> items, bool) {
  // An unchanged list keeps its buttons, so resetting the same items from inside a tap does not
  // tear them down.
  if (items == items_) return refreshButtons();
  items_ = std::move(items);
  // A selection that is no longer in the list is cleared; one that survives is kept, wherever it
  // now stands.
  if (std::find(items_.begin(), items_.end(), selectedItem_) == items_.end()) selectedItem_.reset();
  rebuild();
}

void UITabBar::setSelectedItem(const Ref<UITabBarItem>& item) {
  selectedItem_ = item;
  refreshButtons();
}

void UITabBar::rebuild() {
  for (const auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  // The bar owns the buttons and they own these closures, so a strong reference here would form a
  // cycle and keep the bar alive.
  Weak<UITabBar> weak = self<UITabBar>();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto button = alloc<UITabBarButton>();
    button->initWithFrame(CGRectZero);
    button->item = items_[i];
    button->onTap = [weak, i] {
      auto bar = weak.lock();
      if (!bar) return;
      if (bar->tapAction_) {
        // Copied before the call, so an action that replaces the bar's tap action does not destroy
        // the function being run.
        auto action = bar->tapAction_;
        action(i);
      } else if (i < bar->items_.size()) {
        // A bar of its own (no tab bar controller): the tapped item is selected and the delegate
        // hears of it.
        auto item = bar->items_[i];
        bar->setSelectedItem(item);
        if (auto delegate = bar->delegate_.lock()) delegate->tabBarDidSelectItem(bar, item);
      }
    };
    items_[i]->setObserver(self<UIView>());
    buttons_.push_back(button);
    addSubview(button);
  }
  refreshButtons();
}

void UITabBar::refreshButtons() {
  // Taken out first, so that with no selected item the indicator is left in no button.
  indicator_->removeFromSuperview();
  for (const auto& b : buttons_) {
    bool selected = b->item == selectedItem_;
    auto colour = selected ? tintColor() : unselectedItemTintColor();
    auto titleColour = titleColorOfItem(b->item, selected);
    // This comparison has to come before the text is set, or a changed title would not lead to a
    // new layout of the button.
    if (b->titleLabel->text() != b->item->title()) b->setNeedsLayout();
    b->titleLabel->setText(b->item->title());
    // A title colour given by the item overrides the tint, but the icon keeps the tint.
    b->titleLabel->setTextColor(titleColour ? titleColour : colour);
    auto icon = cast<UITabBarImageView>(b->imageView);
    icon->tint = colour;
    icon->setImage(selected ? b->item->selectedImage() : b->item->image());
    icon->setNeedsDisplay();
    if (selected) {
      // Index 0 puts the indicator beneath the icon and title; the layout requested next sizes it
      // to the tab.
      b->insertSubviewAtIndex(indicator_, 0);
      b->setNeedsLayout();
    }
  }
  setNeedsLayout();
  setNeedsDisplay();
}

CGSize UITabBar::sizeThatFits(CGSize size) const { return CGSizeMake(size.width, height); }

void UITabBar::layoutSubviews() {
  // Keeps the buttons' texts current when items change their titles or images.
  for (const auto& b : buttons_) {
    auto shown = b->item == selectedItem_ ? b->item->selectedImage() : b->item->image();
    if (b->titleLabel->text() != b->item->title() || b->imageView->image() != shown) {
      refreshButtons();
      // One refresh updates the whole row, so the first difference ends the search.
      break;
    }
  }
  CGRect bounds = this->bounds();
  // Leaving here also avoids dividing by zero below. Five buttons in 320 points are 64 wide each,
  // with the third starting at 128.
  if (buttons_.empty()) return;
  CGFloat width = bounds.size.width / buttons_.size();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto& b = buttons_[i];
    b->setFrame(CGRectMake(width * i, 0, width, bounds.size.height));
  }
}

void UITabBar::drawRect(CGRect) {
  if (backgroundImage_) backgroundImage_->drawInRect(bounds());
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  // A thin line along the top edge.
  CGFloat hairline = 1 / UIScreen::mainScreen()->scale();
  // The line is drawn after the background image and so stays visible over it; its height of 1 /
  // scale is half a point at scale 2.
  CGContextSetGrayFillColor(context, barStyle_ == 1 ? 0 : 178 / 255.0, 1);
  CGContextFillRect(context, CGRectMake(0, 0, bounds().size.width, hairline));
}
