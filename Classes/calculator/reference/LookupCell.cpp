/*
 * Draws a list row from two wrapping labels and works out how tall such a row must be. The static
 * measures take plain texts and fonts, so a table can ask for a height before it has a cell; the
 * instance versions feed the labels' own text, font and width into the same functions. Layout then
 * uses those results, so both labels must exist from initialisation on, and a hint height of 0
 * selects the title-only arrangement.
 */
#include "Classes/calculator/reference/LookupCell.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(LookupCell);

namespace {
// The most a title or hint may be measured to.
constexpr CGFloat kMeasuredHeightLimit = 2000;
}  // namespace

Ref<LookupCell> LookupCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                         const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  createTitleLabel();
  createHintLabel();
  return self<LookupCell>();
}

void LookupCell::createTitleLabel() {
  titleLabel_ = alloc<QVLabel>()->initWithParent(self<UIView>());
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  titleLabel_->setTextColor(UIColor::blackColor());
}

void LookupCell::createHintLabel() {
  hintLabel_ = alloc<QVLabel>()->initWithParent(self<UIView>());
  hintLabel_->setNumberOfLines(0);
  hintLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  hintLabel_->setTextColor(UIColor::colorWithRedGreenBlueAlpha(0.2, 0.25, 0.3, 1));
}

std::string LookupCell::hint() const { return hintLabel_->text(); }

// The new text may add or remove the hint's space, so the frames of both labels have to be worked
// out again.
void LookupCell::setHint(const std::string& hint) {
  hintLabel_->setText(hint);
  setNeedsLayout();
}

CGFloat LookupCell::titleHeightWithTextWidthFont(const std::string& text, CGFloat width, const Ref<UIFont>& font) {
  // At a width of 320 the text gets 320 - 10 - 25 = 285. The floor of 1 keeps the constraint
  // positive for widths of 35 or less.
  const CGFloat available = std::max<CGFloat>(1, width - titleLabelEdgeInsets.left - titleLabelEdgeInsets.right);
  return NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
             text, font, CGSizeMake(available, kMeasuredHeightLimit), NSLineBreakByWordWrapping)
      .height;
}

CGFloat LookupCell::hintHeightWithTextWidthHintFont(const std::string& hint, CGFloat width,
                                                    const Ref<UIFont>& hintFont) {
  return hint.empty() ? 0 : titleHeightWithTextWidthFont(hint, width, hintFont);
}

CGFloat LookupCell::rowHeightWithTextHintWidthFontHintFont(const std::string& text, const std::string& hint,
                                                           CGFloat width, const Ref<UIFont>& font,
                                                           const Ref<UIFont>& hintFont) {
  const CGFloat hintHeight = hintHeightWithTextWidthHintFont(hint, width, hintFont);
  const CGFloat content = titleHeightWithTextWidthFont(text, width, font) + hintHeight + ySlop +
                          titleLabelEdgeInsets.top + titleLabelEdgeInsets.bottom;
  // The gap is added after the minimum is applied. Title 40 and hint 16 give 40 + 16 + 14 + 2 =
  // 72, and the gap of 2 makes 74; a lone title of 20 gives 36 and is raised to 44.
  return std::max(minHeight, content) + (hintHeight != 0 ? titleLabelToHintLabelDY : 0);
}

CGFloat LookupCell::titleHeight() const {
  return titleHeightWithTextWidthFont(titleLabel_->text(), bounds().size.width, titleLabel_->font());
}

CGFloat LookupCell::hintHeight() const {
  return hintHeightWithTextWidthHintFont(hintLabel_->text(), bounds().size.width, hintLabel_->font());
}

void LookupCell::layoutSubviews() {
  const CGRect b = bounds();
  const UIEdgeInsets insets = titleLabelEdgeInsets;
  const CGFloat width = b.size.width - insets.left - insets.right;
  const CGFloat hintH = hintHeight();
  if (hintH != 0) {
    // The two labels centred together.
    const CGFloat titleH = titleHeight();
    // In a row 74 high with title 40 and hint 16, top is (74 - 58) / 2 = 8, so the title spans 8
    // to 48 and the hint 50 to 66. Rounding up keeps top on a whole point.
    const CGFloat top = std::ceil((b.size.height - (hintH + titleH + titleLabelToHintLabelDY)) * 0.5);
    titleLabel_->setFrame(CGRectMake(insets.left, top, width, titleH));
    hintLabel_->setFrame(CGRectMake(insets.left, top + titleH + titleLabelToHintLabelDY, width, hintH));
  } else {
    // A lone title gets the row's full height less the insets, not its measured height.
    titleLabel_->setFrame(CGRectMake(b.origin.x + insets.left, b.origin.y + insets.top, width,
                                     b.size.height - insets.top - insets.bottom));
    hintLabel_->setFrame(CGRectZero);  // no hint: the label takes no room
  }
  QVTableViewCell::layoutSubviews();
}
