/*
 * Shows one of two images, the highlighted one when the view is highlighted and has one, and
 * otherwise the plain one. The setters store state and ask for a redraw; drawRect later asks
 * imageRect where the content mode puts the image and draws it there. The natural size comes from
 * the plain image alone, so of the setters just setImage asks the superview for a new layout.
 */
#include "Platform/UIKit/UIImageView.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIImage.h"

NS_REGISTER_CLASS(UIImageView);

Ref<UIImageView> UIImageView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIImageView>();
}

Ref<UIImageView> UIImageView::initWithImage(const Ref<UIImage>& image) {
  CGSize size = image ? image->size() : CGSizeZero;
  if (!initWithFrame(CGRectMake(0, 0, size.width, size.height))) return nullptr;
  setImage(image);
  return self<UIImageView>();
}

// The base set-up runs first so that these defaults override its own. The view is not opaque
// because its image may be see-through or leave part of the bounds uncovered.
void UIImageView::setUp() {
  UIView::setUp();
  setUserInteractionEnabled(false);
  setOpaque(false);
}

void UIImageView::setImage(const Ref<UIImage>& image) {
  // Compares the object, not the pixels, so setting the same image again costs no redraw or
  // layout.
  if (image == image_) return;
  image_ = image;
  setNeedsDisplay();
  if (auto parent = superview()) parent->setNeedsLayout();
}

void UIImageView::setHighlightedImage(const Ref<UIImage>& image) {
  highlightedImage_ = image;
  setNeedsDisplay();
}

void UIImageView::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  setNeedsDisplay();
}

CGSize UIImageView::sizeThatFits(CGSize) const { return image_ ? image_->size() : CGSizeZero; }

CGRect UIImageView::imageRect() const {
  auto image = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
  if (!image) return CGRectNull;
  CGRect b = bounds();
  CGSize s = image->size();
  auto placed = [&](CGFloat x, CGFloat y) { return CGRectMake(x, y, s.width, s.height); };
  CGFloat left = b.origin.x, top = b.origin.y;
  CGFloat right = CGRectGetMaxX(b) - s.width, bottom = CGRectGetMaxY(b) - s.height;
  // An image larger than the bounds gives a negative offset and hangs over both sides equally.
  CGFloat midX = b.origin.x + (b.size.width - s.width) / 2, midY = b.origin.y + (b.size.height - s.height) / 2;
  switch (contentMode()) {
    case UIViewContentModeScaleAspectFit:
    case UIViewContentModeScaleAspectFill: {
      if (s.width <= 0 || s.height <= 0) return CGRectNull;
      CGFloat sx = b.size.width / s.width, sy = b.size.height / s.height;
      // Fit takes the smaller factor and fill the larger. A 100 by 50 image in 200 by 200 bounds
      // has factors 2 and 4: fit gives 200 by 100 at y 50, fill gives 400 by 200 at x -100.
      CGFloat k = contentMode() == UIViewContentModeScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      CGSize t{s.width * k, s.height * k};
      return CGRectMake(b.origin.x + (b.size.width - t.width) / 2, b.origin.y + (b.size.height - t.height) / 2, t.width,
                        t.height);
    }
    case UIViewContentModeCenter: return placed(midX, midY);
    case UIViewContentModeTop: return placed(midX, top);
    case UIViewContentModeBottom: return placed(midX, bottom);
    case UIViewContentModeLeft: return placed(left, midY);
    case UIViewContentModeRight: return placed(right, midY);
    case UIViewContentModeTopLeft: return placed(left, top);
    case UIViewContentModeTopRight: return placed(right, top);
    case UIViewContentModeBottomLeft: return placed(left, bottom);
    case UIViewContentModeBottomRight: return placed(right, bottom);
    // The remaining modes stretch the image over the whole bounds.
    default: return b;
  }
}

std::vector<UIViewScriptText> UIImageView::scriptTexts() const {
  auto shown = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
  if (!shown) return {UIViewScriptText{}};
  return {{"image", shown->resourceName(), nullptr}};
}

void UIImageView::drawRect(CGRect) {
  auto image = highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
  CGRect r = imageRect();
  if (image && !CGRectIsNull(r)) image->drawInRect(r);
}
