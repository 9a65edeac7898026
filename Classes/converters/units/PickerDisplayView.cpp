/*
 * Stacks two single-purpose labels on a background image and sizes them as fractions of the pane.
 * The texts live in the labels themselves, so the getters read back what the setters put there.
 * Fonts are taken from the current converter metrics on each layout pass, so a change of device
 * orientation reaches them only when the pane is laid out again.
 */
#include "Classes/converters/units/PickerDisplayView.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/converters/units/UnitConverterLayout.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"

NS_REGISTER_CLASS(PickerDisplayView);

namespace {
// Long text first shrinks, down to 10 points, and is clipped only if it still does not fit.
Ref<UILabel> paneLabel(bool left) {
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setBackgroundColor(UIColor::clearColor());
  label->setTextColor(UIColor::blackColor());
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumFontSize(10);
  label->setLineBreakMode(NSLineBreakByClipping);
  label->setTextAlignment(left ? NSTextAlignmentRight : NSTextAlignmentLeft);
  return label;
}
}  // namespace

Ref<PickerDisplayView> PickerDisplayView::initWithFrameLeft(CGRect frame, bool left) {
  if (!super::initWithFrame(frame)) return nullptr;
  isLeft_ = left;
  setBackgroundColor(UIColor::clearColor());
  backgroundImageView_ = alloc<UIImageView>()->initWithImage(
      UIImage_HXAdditions::hxImageNamed(left ? "converterDisplayLeft" : "converterDisplayRight"));
  addSubview(backgroundImageView_);
  quantityLabel_ = paneLabel(left);
  addSubview(quantityLabel_);
  unitNameLabel_ = paneLabel(left);
  addSubview(unitNameLabel_);
  return self<PickerDisplayView>();
}

std::string PickerDisplayView::quantityText() const { return quantityLabel_->text(); }
void PickerDisplayView::setQuantityText(const std::string& text) { quantityLabel_->setText(text); }
std::string PickerDisplayView::unitName() const { return unitNameLabel_->text(); }
void PickerDisplayView::setUnitName(const std::string& name) { unitNameLabel_->setText(name); }

void PickerDisplayView::layoutSubviews() {
  UIView::layoutSubviews();
  const CGFloat font = currentConverterMetrics().fontSize;
  const CGSize b = bounds().size;
  // For a pane of 324 by 103 the margin is 13 and the amount's frame is 298 by 52 at (13, 8).
  const CGFloat m = converterNearest(0.04 * b.width);
  const CGRect amount = CGRectMake(m, converterNearest(0.08 * b.height), converterNearest(b.width - 2 * m),
                                   converterNearest(0.5 * b.height));
  quantityLabel_->setFrame(amount);
  quantityLabel_->setFont(UIFont::boldSystemFontOfSize(font));
  // The name starts slightly inside the amount's frame and ends at 95 percent of the height. In a
  // pane 103 high, y is 60 - 5.15 = 54.85 and the bottom 97.85, which CGRectIntegral widens to 54
  // and 98.
  const CGFloat y = CGRectGetMaxY(amount) - 0.05 * b.height;
  unitNameLabel_->setFrame(CGRectIntegral(CGRectMake(amount.origin.x, y, amount.size.width, 0.95 * b.height - y)));
  unitNameLabel_->setFont(UIFont::boldSystemFontOfSize(converterNearest(0.7 * font)));
  backgroundImageView_->setFrame(bounds());
}
