/*
 * Builds the shared screen in code and forwards its button to the delegate of the concrete
 * controller. The button's action calls the virtual finish, so each subclass decides which
 * delegate message is sent.
 */
#include "Platform/GameKit/GKGameServiceViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(GKGameServiceViewController);
NS_REGISTER_CLASS(GKLeaderboardViewController);
NS_REGISTER_CLASS(GKAchievementViewController);

void GKGameServiceViewController::loadView() {
  const CGRect frame = UIScreen::mainScreen()->applicationFrame();
  auto view = alloc<UIView>()->initWithFrame(frame);
  view->setBackgroundColor(UIColor::whiteColor());
  view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

  // In a 320 by 460 frame the label is 280 by 380 and the button sits at x 100, y 390, which
  // leaves 10 points between them.
  auto label = alloc<UILabel>()->initWithFrame(CGRectMake(20, 0, frame.size.width - 40, frame.size.height - 80));
  label->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  label->setTextAlignment(NSTextAlignmentCenter);
  // Zero means no line limit, so the sentence can wrap on narrow screens.
  label->setNumberOfLines(0);
  label->setFont(UIFont::systemFontOfSize(17));
  label->setText(GKServiceUnavailableText);
  view->addSubview(label);

  auto done = UIButton::buttonWithType(UIButtonTypeSystem);
  done->setFrame(CGRectMake((frame.size.width - 120) / 2, frame.size.height - 70, 120, 44));
  // The flexible side and top margins keep the button centred and at a fixed distance from the
  // bottom when the view resizes.
  done->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                            UIViewAutoresizingFlexibleTopMargin);
  done->setTitleForState(doneTitle, UIControlStateNormal);
  // A strong reference would close a cycle from controller to view to button to action and back.
  Weak<GKGameServiceViewController> weakSelf = self<GKGameServiceViewController>();
  done->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto controller = weakSelf.lock()) controller->finish();
      },
      UIControlEventTouchUpInside);
  view->addSubview(done);
  setView(view);
}

void GKLeaderboardViewController::finish() {
  // If the delegate is gone nothing happens; the controller does not dismiss itself here.
  if (auto delegate = delegate_.lock())
    delegate->leaderboardViewControllerDidFinish(self<GKLeaderboardViewController>());
}

void GKAchievementViewController::finish() {
  if (auto delegate = delegate_.lock())
    delegate->achievementViewControllerDidFinish(self<GKAchievementViewController>());
}
