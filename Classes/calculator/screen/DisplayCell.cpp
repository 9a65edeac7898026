/*
 * Builds table rows in three layers: a plain black cell, a tip cell with one wrapping label, and a
 * cell whose outer zones act as buttons. A tap goes from the recognizer to a hit test on its share
 * of the width, then out as a notification. The cell takes no action of its own beyond that. The
 * row number is looked up at the moment of the tap and not stored, so a reused cell reports where
 * it is now.
 */
#include "Classes/calculator/screen/DisplayCell.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

NS_REGISTER_CLASS(DisplayCell);
NS_REGISTER_CLASS(DisplayTipCell);
NS_REGISTER_CLASS(DisplayCellWithButtons);

namespace {
// The tip's text shrinks no further than this.
constexpr CGFloat kTipMinimumFontSize = 10;
}  // namespace

Ref<DisplayCell> DisplayCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                           const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  setBackgroundColor(UIColor::blackColor());
  return self<DisplayCell>();
}

Ref<DisplayTipCell> DisplayTipCell::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                 const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  tipLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  tipLabel_->setBackgroundColor(UIColor::clearColor());
  tipLabel_->setNumberOfLines(0);
  tipLabel_->setTextColor(UIColor::whiteColor());
  tipLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  tipLabel_->setAdjustsFontSizeToFitWidth(true);
  UIView_QVAdditions::qvSetMinimumFontSize(tipLabel_, kTipMinimumFontSize);
  tipLabel_->setText(kTipText);
  contentView()->addSubview(tipLabel_);
  return self<DisplayTipCell>();
}

void DisplayTipCell::layoutSubviews() {
  DisplayCell::layoutSubviews();
  CGRect b = bounds();
  tipLabel_->setFrame(CGRectInset(b, 20, 1));
  // Follows the row height at each layout: a row 50 high gives 20 points, one 38 high gives 15
  // (15.2 truncated).
  tipLabel_->setFont(UIFont::systemFontOfSize(std::trunc(b.size.height * 0.4)));
}

Ref<DisplayCellWithButtons> DisplayCellWithButtons::initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                                                 const std::string& reuseIdentifier) {
  if (!super::initWithStyleReuseIdentifier(style, reuseIdentifier)) return nullptr;
  rightButtonWidthMultiplier_ = 1;
  auto me = self<DisplayCellWithButtons>();
  // The cell owns the recognizer and the recognizer keeps the action, so a strong capture would be
  // a cycle and the cell would never be freed.
  Weak<DisplayCellWithButtons> weak = me;
  auto delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(me);
  sideTapRecognizer_ = alloc<UITapGestureRecognizer>();
  sideTapRecognizer_->initWithTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& r) {
    if (auto cell = weak.lock()) cell->tapped(r);
  });
  sideTapRecognizer_->setDelegate(delegate);
  addGestureRecognizer(sideTapRecognizer_);
  // Attached so that a long press on a row does nothing at all.
  longPressRecognizer_ = alloc<UILongPressGestureRecognizer>();
  longPressRecognizer_->initWithTargetAction(self<NSObject>(), [](const Ref<UIGestureRecognizer>&) {});
  longPressRecognizer_->setDelegate(delegate);
  addGestureRecognizer(longPressRecognizer_);
  return me;
}

bool DisplayCellWithButtons::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    const Ref<UIGestureRecognizer>&, const Ref<UIGestureRecognizer>& other) {
  // Both recognizers share this delegate, so the first argument is ignored and only the other one
  // counts. The long press may therefore run along with the side tap, while a recognizer from
  // elsewhere, such as the table's pan, gets no permission here.
  return other == std::static_pointer_cast<UIGestureRecognizer>(sideTapRecognizer_);
}

void DisplayCellWithButtons::tapped(const Ref<UIGestureRecognizer>& recognizer) {
  wasTappedAtPoint(recognizer->locationInView(self<UIView>()));
}

void DisplayCellWithButtons::wasTappedAtPoint(CGPoint point) {
  CGFloat width = bounds().size.width;
  // Before the first layout the width may be 0; the tap is then dropped instead of divided by
  // zero.
  if (!(width > 0)) return;
  CGFloat f = point.x / width;
  if (f <= kButtonFraction) leftSideTapped();
  // With a width of 320, the left zone ends at 80 and the right one starts at 240, or at 160 with
  // a multiplier of 2. The two tests are independent, so the multiplier must stay below 3, where
  // the zones meet and one tap would fire both sides.
  if (f >= 1 - kButtonFraction * rightButtonWidthMultiplier_) rightSideTapped();
}

void DisplayCellWithButtons::postNotificationWithLeft(bool left) {
  auto keep = self<DisplayCellWithButtons>();
  auto table = UITableViewCell_QVAdditions::qvTableView(keep);
  // Without a table, or when the table has no path for the cell, the row is sent as -1, so a
  // receiver must check it before using it as an index.
  auto path = table ? table->indexPathForCell(keep) : nullptr;
  Ref<NSObject> manager = table ? std::dynamic_pointer_cast<NSObject>(table->tableDelegate().lock()) : nullptr;
  auto info = NSDictionary::dictionaryWithEntries({
      {"left", Ref<NSObject>(NSNumber::numberWithBool(left))},
      {"row", Ref<NSObject>(NSNumber::numberWithLongLong(path ? path->row() : -1))},
  });
  NSNotificationCenter::defaultCenter()->postNotificationNameObjectUserInfo(
      kCalculatorKeyboardButtonPressedNotification, manager, info);
}
