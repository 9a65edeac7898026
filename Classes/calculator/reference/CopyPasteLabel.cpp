/*
 * Turns a label into a touch target that can become first responder, so the shared edit menu can
 * be shown for it. The end of a touch decides whether the menu appears or goes away, and Copy then
 * reads the label's current text.
 */
#include "Classes/calculator/reference/CopyPasteLabel.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIMenuController.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(CopyPasteLabel);

namespace {
constexpr CGFloat kMenuTargetSpan = 64;
}  // namespace

Ref<CopyPasteLabel> CopyPasteLabel::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setUserInteractionEnabled(true);
  return self<CopyPasteLabel>();
}

bool CopyPasteLabel::canPerformActionWithSender(const SEL& action, const Ref<NSObject>&) { return action == "copy:"; }

void CopyPasteLabel::copy(const Ref<NSObject>&) { UIPasteboard::generalPasteboard()->setString(text()); }

CGRect CopyPasteLabel::rectFromOriginInset(CGPoint origin, NSInteger inset) {
  // With an inset of 1, a tap at (10, 20) gives a square at (11, 21) with sides of 62 points.
  const CGFloat side = kMenuTargetSpan - static_cast<CGFloat>(inset) - 1;
  return CGRectMake(origin.x + inset, origin.y + inset, side, side);
}

void CopyPasteLabel::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  // front() needs a non-empty set, so an empty one goes to the base.
  if (touches.empty()) return UILabel::touchesEnded(touches, event);
  const auto& touch = touches.front();
  auto menu = UIMenuController::sharedMenuController();
  // If first responder status is refused, the double tap does nothing.
  if (touch->tapCount() == 2 && becomeFirstResponder()) {
    const CGRect target = rectFromOriginInset(touch->locationInView(self<UIView>()), 1);
    setNeedsDisplayInRect(target);
    menu->setTargetRectInView(target, self<UIView>());
    menu->setMenuVisibleAnimated(true, true);
  } else if (touch->tapCount() == 1 && menu->isMenuVisible()) {
    menu->setMenuVisibleAnimated(false, true);
  }
}
