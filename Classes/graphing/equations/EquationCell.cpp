/*
 * Lays out three labels from left to right by measuring their text. The equation gets the width
 * that the other two leave, and its wrapped height decides where the name stands. The measuring
 * methods store nothing and work from the labels' current text and fonts and the content bounds,
 * so their results hold only once layoutSubviews has set the fonts for the current font-size mode.
 */
#include "Classes/graphing/equations/EquationCell.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"

NS_REGISTER_CLASS(EquationCell);

namespace {
Ref<UILabel> newClearLabel() {
  auto label = alloc<UILabel>()->init();
  label->setBackgroundColor(UIColor::clearColor());
  return label;
}
}  // namespace

Ref<EquationCell> EquationCell::initWithReuseIdentifier(const std::string& reuseIdentifier) {
  if (!super::initWithReuseIdentifier(reuseIdentifier)) return nullptr;
  variableLabel_ = newClearLabel();
  equationLabel_ = newClearLabel();
  // 0 lifts the limit on lines, which word wrapping needs to run past the first one.
  equationLabel_->setNumberOfLines(0);
  equationLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  equalsZeroLabel_ = newClearLabel();
  contentView()->addSubview(variableLabel_);
  contentView()->addSubview(equationLabel_);
  contentView()->addSubview(equalsZeroLabel_);
  return self<EquationCell>();
}

void EquationCell::setTextColor(const Ref<UIColor>& color) {
  variableLabel_->setTextColor(color);
  equationLabel_->setTextColor(color);
  equalsZeroLabel_->setTextColor(color);
}

// An unknown mode is reported and then treated like mode 1, so layout always has a usable size.
CGFloat EquationCell::baseFontSize() {
  switch (Model::m()->fontSizeMode()) {
    case 0: return 20;
    case 1: return 26;
    case 2:
    case 3: return 40;
    default: reportErrorCondition(); return 26;
  }
}

CGRect EquationCell::contentBounds() const { return contentView() ? contentView()->bounds() : bounds(); }

CGFloat EquationCell::scaleFactor() const { return contentBounds().size.width > 650 ? 2 : 1; }

// The 30 points, doubled in a wide cell, cover the left margin, the two gaps between labels and
// some room at the right. A cell 320 wide with a name of 60 and a heights text of 40 leaves 320 -
// 60 - 40 - 30 = 190.
CGFloat EquationCell::maxEquationLabelWidth() const {
  CGFloat width = contentBounds().size.width - UILabel_QVAdditions::desiredWidth(variableLabel_) -
                  UILabel_QVAdditions::desiredWidth(equalsZeroLabel_) - 30 * scaleFactor();
  // A wide name and heights text in a narrow cell leave no room rather than a negative one.
  return std::max<CGFloat>(width, 0);
}

CGFloat EquationCell::equationLabelTextHeight() const {
  CGFloat maxWidth = maxEquationLabelWidth();
  if (equationLabel_->text().empty() || maxWidth <= 0) return 0;
  return NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(equationLabel_->text(), equationLabel_->font(),
                                                                     CGSizeMake(maxWidth, contentBounds().size.height),
                                                                     equationLabel_->lineBreakMode())
      .height;
}

// A name taller than the equation text takes the full cell height, where a label centres its text.
// Otherwise its top is put at the top of the centred text block: with a cell height of 100 and a
// text height of 60 it starts at y = 20, beside the first line.
CGRect EquationCell::variableLabelFrame() const {
  CGFloat cellHeight = contentBounds().size.height;
  CGFloat textHeight = equationLabelTextHeight();
  CGFloat naturalHeight = variableLabel_->sizeThatFits(CGSizeZero).height;
  CGFloat width = UILabel_QVAdditions::desiredWidth(variableLabel_);
  if (naturalHeight > textHeight) return CGRectMake(leftMargin, 0, width, cellHeight);
  return CGRectMake(leftMargin, (cellHeight - textHeight) / 2, width, naturalHeight);
}

CGRect EquationCell::equationLabelFrame() const {
  CGFloat cellHeight = contentBounds().size.height;
  CGFloat x = CGRectGetMaxX(variableLabelFrame()) + 5 * scaleFactor();
  CGFloat maxWidth = maxEquationLabelWidth();
  CGFloat width = maxWidth > 0 ? UILabel_QVAdditions::widthWithHeightMaxWidth(equationLabel_, cellHeight, maxWidth) : 0;
  return CGRectMake(x, 1, width, cellHeight - 2);
}

// Starts from the equation's fitted frame and not from the maximum width, so the text follows
// directly after a short equation.
CGRect EquationCell::equalsZeroLabelFrame() const {
  return rectRightOfRect(equationLabelFrame(), 5 * scaleFactor(), UILabel_QVAdditions::desiredWidth(equalsZeroLabel_));
}

void EquationCell::layoutSubviews() {
  super::layoutSubviews();
  // Fonts come before frames because the frame methods measure with them. The equation is set at
  // 85 percent in whole points: 17, 22 or 34 for a base of 20, 26 or 40.
  CGFloat base = baseFontSize();
  variableLabel_->setFont(UIFont::systemFontOfSize(base));
  equalsZeroLabel_->setFont(UIFont::systemFontOfSize(base));
  equationLabel_->setFont(UIFont::systemFontOfSize(QVIntegerConversion::saturatingInt32(base * 0.85)));
  // Each frame reads the ones before it, so they are set in order.
  variableLabel_->setFrame(variableLabelFrame());
  equationLabel_->setFrame(equationLabelFrame());
  equalsZeroLabel_->setFrame(equalsZeroLabelFrame());
}
