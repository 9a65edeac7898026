/*
 * Shows one history entry on two lines: the input above, which scrolls sideways, and the value
 * below, with a red warning at the right of the upper line. Setting up a cell fills the labels,
 * evaluates the expression if no value is cached, forces a layout and then restores the entry's
 * scroll position. Later scrolling writes the position back into the entry, not the cell, so it
 * outlives the cell's reuse. A flag keeps the scrolling done during setup from being taken for the
 * user's.
 */
#include "Classes/calculator/screen/DisplayHistoryCell.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"

NS_REGISTER_CLASS(DisplayHistoryCell);

namespace {
// The side margins of the two lines, and the room around a warning.
constexpr CGFloat kSideMargin = 10;
constexpr CGFloat kWarningPadding = 20;

// The stored sideways offset of an entry; anything but a finite number counts as 0 (an archive may
// hold anything).
CGFloat storedOffsetOf(const Ref<ExpressionWithTokenArray>& entry) {
  // A missing entry, dictionary or number each falls through to 0, the unscrolled position.
  auto attributes = entry ? entry->existingAttributeDictionary() : nullptr;
  auto number = attributes ? attributes->objectForKey<NSNumber>(kDisplayHistoryCellContentOffsetXAttribute) : nullptr;
  double x = number ? number->doubleValue() : 0;
  return std::isfinite(x) ? x : 0;
}
}  // namespace

Ref<DisplayHistoryCell> DisplayHistoryCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                         const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  auto label = [](NSTextAlignment alignment, const Ref<UIColor>& colour) {
    auto l = alloc<UILabel>()->initWithFrame(CGRectZero);
    l->setTextAlignment(alignment);
    l->setBackgroundColor(UIColor::clearColor());
    l->setTextColor(colour);
    return l;
  };
  inputLabel_ = label(NSTextAlignmentLeft, UIColor::whiteColor());
  outputLabel_ = label(NSTextAlignmentRight, UIColor::whiteColor());
  warningLabel_ = label(NSTextAlignmentRight, UIColor::colorWithRedGreenBlueAlpha(1, 0.2, 0.2, 1));
  inputLabelScrollView_ = alloc<UIScrollView>()->initWithFrame(CGRectZero);
  inputLabelScrollView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<DisplayHistoryCell>()));
  inputLabelScrollView_->addSubview(inputLabel_);
  contentView()->addSubview(inputLabelScrollView_);
  contentView()->addSubview(outputLabel_);
  // Added last, so the warning is drawn over the input where the two overlap.
  contentView()->addSubview(warningLabel_);
  return self<DisplayHistoryCell>();
}

void DisplayHistoryCell::setupWithEWTA(const Ref<ExpressionWithTokenArray>& entry) {
  auto keep = self<DisplayHistoryCell>();
  // The entry's offset is read before anything here scrolls (and would overwrite it).
  settingUp_ = true;
  CGFloat stored = storedOffsetOf(entry);
  expressionWithTokenArray_ = entry;
  UILabel_QVAdditions::qvSetAttributedText(inputLabel_, entry ? entry->attributedInputDisplayStringValue() : nullptr);
  auto expression = entry ? entry->expression() : nullptr;
  Ref<Expression> value;
  if (expression) {
    value = cast<Expression>(expression->attributeForKey(ExpressionTexts::kCachedValueAttribute));
    // Evaluated only when no cached value is found. An expression that declines caching, and
    // carries no cached value, is evaluated again each time its row is set up.
    if (!value) value = expression->expressionValueWithInfoDictionary(nullptr);
    if (value && expression->shouldCacheValue())
      expression->setAttributeForKey(value, ExpressionTexts::kCachedValueAttribute);
    auto model = Model::m();
    // A value that already carries a form keeps it, even if the output type has changed since;
    // type 0 marks nothing. The mark is set before the output text is requested below.
    if (value && model->outputType() != 0 && !value->attributeForKey(ExpressionTexts::kExpressionFormAttribute)) {
      if (auto form = model->calculatorOutputTypeAsString())
        value->setAttributeForKey(NSString::stringWithString(*form), ExpressionTexts::kExpressionFormAttribute);
    }
  }
  UILabel_QVAdditions::qvSetAttributedText(outputLabel_, value ? value->attributedOutputDisplayStringValue() : nullptr);
  // Set even when there is no warning, since a reused cell would otherwise keep the previous
  // entry's.
  warningLabel_->setText(expression ? expression->evaluationWarning().value_or("") : "");
  setNeedsLayout();
  // The content size is set in layoutSubviews, so the layout must run now; otherwise the room
  // below would be measured from the previous entry's text.
  layoutIfNeeded();
  CGFloat room = inputLabelScrollView_->contentSize().width - inputLabelScrollView_->bounds().size.width;
  // With content 500 wide in a view of 300 the room is 200, so a stored 260 is shown at 200. The
  // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  inputLabelScrollView_->setContentOffset(CGPointMake(std::clamp<CGFloat>(stored, 0, std::max<CGFloat>(0, room)), 0));
  // Cleared only after the offset is set, because setting it calls scrollViewDidScroll; the
  // limited 200 would then replace the entry's stored 260.
  settingUp_ = false;
}

CGFloat DisplayHistoryCell::fontSizeForRowHeight(CGFloat height) {
  // A row 76 high gives 30 points, and one 50 high gives 19 (19.7 truncated). Modes 1 and 3 then
  // add 3 on a pad and 4 elsewhere.
  CGFloat size = std::trunc(height * 15 / 38);
  int mode = Model::m()->fontSizeMode();
  if (mode == 1 || mode == 3)
    size += UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 3 : 4;
  return size;
}

void DisplayHistoryCell::layoutSubviews() {
  DisplayCellWithButtons::layoutSubviews();
  CGFloat h = bounds().size.height, w = bounds().size.width;
  auto font = UIFont::systemFontOfSize(fontSizeForRowHeight(h));
  // The fonts come first because the widths measured below depend on them.
  for (const auto& l : {inputLabel_, outputLabel_, warningLabel_}) l->setFont(font);
  inputLabelScrollView_->setFrame(CGRectMake(kSideMargin, 0, w - 2 * kSideMargin, h / 2));
  // At least the visible width, so short input fills the line and does not scroll. In a cell 320
  // wide, 300 is visible; text measuring 410.6 gives 412, the 2 being slack against clipping.
  CGFloat inputWidth = std::max(w - 2 * kSideMargin, std::trunc(inputLabel_->sizeThatFits(CGSizeZero).width + 2));
  inputLabel_->setFrame(CGRectMake(0, 0, inputWidth, h / 2));
  // The height equals the frame's, so the input can scroll sideways only.
  inputLabelScrollView_->setContentSize(CGSizeMake(inputWidth, h / 2));
  inputLabelScrollView_->setShowsHorizontalScrollIndicator(false);
  inputLabelScrollView_->setShowsVerticalScrollIndicator(false);
  outputLabel_->setFrame(CGRectMake(kSideMargin, h / 2, w - 2 * kSideMargin, h / 2));
  std::string warning = warningLabel_->text();
  if (warning.empty()) {
    warningLabel_->setFrame(CGRectZero);
  } else {
    CGFloat ww = NSStringDrawing::sizeWithFont(warning, font).width + kWarningPadding;
    // Grows leftwards from the right margin: a warning 90 wide takes 110, so in a cell 320 wide it
    // starts at 200. As the text is right-aligned, the padding falls on its left.
    warningLabel_->setFrame(CGRectMake(w - kSideMargin - ww, 0, ww, h / 2));
  }
}

void DisplayHistoryCell::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
  // Ignores offsets set during setup, a cell that has no entry yet, and scroll views other than
  // the input's.
  if (settingUp_ || !expressionWithTokenArray_ || scrollView != inputLabelScrollView_) return;
  expressionWithTokenArray_->attributeDictionary()->setObjectForKey(
      NSNumber::numberWithDouble(scrollView->contentOffset().x), kDisplayHistoryCellContentOffsetXAttribute);
}
