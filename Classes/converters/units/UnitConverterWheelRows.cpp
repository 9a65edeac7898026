/*
 * Provides the row views of the wheels and the clear view laid over them. The row classes create
 * their subviews in setUp and size them in layoutSubviews from the current converter metrics, so
 * their fonts and icons follow the device. The converter view gives a row its scaled bounds and an
 * inverse transform, which is why sizes here are multiplied by the scale.
 */
#include "Classes/converters/units/UnitConverterWheelRows.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"

NS_REGISTER_CLASS(WhatComponentView);
NS_REGISTER_CLASS(ConversionComponentView);
NS_REGISTER_CLASS(TransparentView);

namespace {
// Works byte by byte through unsigned char, since tolower is undefined for a negative char.
std::string lowerCased(const std::string& text) {
  std::string out = text;
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

Ref<WhatComponentView> WhatComponentView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<WhatComponentView>();
}

void WhatComponentView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::clearColor());
  iconView_ = alloc<UIImageView>()->initWithFrame(CGRectZero);
  addSubview(iconView_);
  label_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  // The label is given the full font size and shrinks its own text to fit, down to the minimum set
  // below.
  label_->setAdjustsFontSizeToFitWidth(true);
  label_->setMinimumFontSize(minimumFontSize);
  label_->setLineBreakMode(NSLineBreakByClipping);
  label_->setTextAlignment(NSTextAlignmentCenter);
  label_->setBackgroundColor(UIColor::clearColor());
  addSubview(label_);
}

void WhatComponentView::setUnitName(const std::string& name) {
  // A reused row that already shows this name keeps its text and icon, saving an image lookup
  // while the wheel turns.
  if (name == unitName_) return;
  unitName_ = name;
  label_->setText(name);
  const bool tablet = currentConverterMetrics().isTablet();
  // The image name comes from the quantity's name: "Length" asks for "lengthicon", or
  // "lengthicon@2x" on a tablet.
  iconView_->setImage(UIImage_HXAdditions::hxImageNamed(lowerCased(name) + "icon" + (tablet ? "@2x" : "")));
  setNeedsLayout();
}

// Estimates the size to which the label will shrink the text, for its line height. At size 14, a
// text 70 wide in a label 50 wide gives 10 + 2 = 12; a text that fits stays at 14. The result is
// never below minimumFontSize.
CGFloat WhatComponentView::fittingFontSize(const std::string& text, CGFloat f, CGFloat labelWidth) {
  const CGFloat t = NSStringDrawing::sizeWithFont(text, UIFont::systemFontOfSize(f)).width;
  // An empty name has no width to divide by: it keeps the full size.
  double c = f;
  if (t > 0) c = static_cast<double>(converterNearest(f * labelWidth / t)) + 2;
  if (!std::isfinite(c)) c = f;
  return std::max<CGFloat>(minimumFontSize, std::min<CGFloat>(f, c));
}

void WhatComponentView::layoutSubviews() {
  UIView::layoutSubviews();
  const ConverterMetrics m = currentConverterMetrics();
  const CGSize b = bounds().size;
  const CGSize icon = m.iconSize;
  const CGFloat rowWidth = std::trunc(m.xScale * externalWidth), rowHeight = std::trunc(m.yScale * externalHeight);
  iconView_->setFrame(
      CGRectMake((rowWidth - icon.width) * 0.5, converterNearest(rowHeight * 0.03), icon.width, icon.height));
  const CGFloat lw = converterNearest(0.94 * b.width);
  const CGFloat f = m.quantityLabelFontSize;
  // The height comes from the estimated size, while the font set below stays at full size and is
  // shrunk by the label itself.
  const CGFloat lh = UIFont::systemFontOfSize(fittingFontSize(label_->text(), f, lw))->lineHeight();
  label_->setFont(UIFont::systemFontOfSize(f));
  // Margins of 0.03 on either side of 0.94 centre the label. It starts 15% of a line height above
  // the icon's lower edge, so the two overlap slightly.
  label_->setFrame(CGRectMake(converterNearest(0.03 * b.width),
                              converterNearest(CGRectGetMaxY(iconView_->frame()) - 0.15 * lh), lw, lh));
}

Ref<ConversionComponentView> ConversionComponentView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<ConversionComponentView>();
}

void ConversionComponentView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::clearColor());
  centerLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  centerLabel_->setBackgroundColor(UIColor::clearColor());
  // Long unit names wrap onto a second line.
  centerLabel_->setNumberOfLines(2);
  centerLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  centerLabel_->setTextAlignment(NSTextAlignmentRight);
  centerLabel_->setAdjustsFontSizeToFitWidth(true);
  centerLabel_->setMinimumFontSize(9);
  addSubview(centerLabel_);
}

void ConversionComponentView::layoutSubviews() {
  UIView::layoutSubviews();
  const ConverterMetrics m = currentConverterMetrics();
  const CGRect b = bounds();
  // Leaves a margin of 4 design points on each side: at scale 1, a row 110 wide has a label from 4
  // to 106.
  centerLabel_->setFrame(
      CGRectMake(std::trunc(m.xScale * 4), b.origin.y, b.size.width - std::trunc(m.xScale * 8), b.size.height));
  centerLabel_->setFont(UIFont::systemFontOfSize(m.unitRowFontSize));
}

Ref<TransparentView> TransparentView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<TransparentView>();
}

void TransparentView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::clearColor());
  // Declares that the view doesn't fill its area, so what lies beneath must still be drawn.
  setOpaque(false);
}
