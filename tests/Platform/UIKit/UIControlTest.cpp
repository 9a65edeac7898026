#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
struct ControlScene {
  // Declared first, so that it is in force before the button is made and is taken out after the
  // window and the button have let go.
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UIButton> button = UIButton::buttonWithType(UIButtonTypeSystem);
  std::vector<std::string> log;
  ControlScene() {
    button->setFrame(CGRectMake(100, 100, 80, 40));
    window->addSubview(button);
    // The actions keep this and write to its log, so a scene must not be copied or moved once it
    // is built.
    auto record = [this](const char* name) {
      return [this, name](const Ref<UIControl>&, UIEvent*) { log.push_back(name); };
    };
    // An action without a target still runs, as it depends on no object's lifetime.
    button->addTargetActionForControlEvents(nullptr, record("down"), UIControlEventTouchDown);
    button->addTargetActionForControlEvents(nullptr, record("upInside"), UIControlEventTouchUpInside);
    button->addTargetActionForControlEvents(nullptr, record("upOutside"), UIControlEventTouchUpOutside);
    button->addTargetActionForControlEvents(nullptr, record("cancel"), UIControlEventTouchCancel);
  }
};
}  // namespace

TEST(UIControl, TouchesBecomeControlEvents) {
  ControlScene s;
  // A touch is given by its number, its place and a time. The button covers x 100 to 180 and y 100
  // to 140, so (110, 110) is well inside it.
  s.window->touchBegan(1, CGPointMake(110, 110), 0);
  EXPECT_TRUE(s.button->isHighlighted());
  s.window->touchEnded(1, CGPointMake(115, 112), 0.1);
  EXPECT_FALSE(s.button->isHighlighted());
  EXPECT_EQ(s.log, (std::vector<std::string>{"down", "upInside"}));

  // Dragged far away, the lift is outside and the highlight goes while away.
  s.log.clear();
  s.window->touchBegan(2, CGPointMake(110, 110), 1);
  s.window->touchMoved(2, CGPointMake(110, 300), 1.1);
  EXPECT_FALSE(s.button->isHighlighted());
  s.window->touchEnded(2, CGPointMake(110, 300), 1.2);
  EXPECT_EQ(s.log, (std::vector<std::string>{"down", "upOutside"}));

  // A little outside the bounds still counts as inside.
  s.log.clear();
  s.window->touchBegan(3, CGPointMake(110, 110), 2);
  // y = 160 is 20 points below the button's edge at 140, which is still near enough; 300 in the
  // case before was 160 points below.
  s.window->touchEnded(3, CGPointMake(110, 160), 2.1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"down", "upInside"}));

  s.log.clear();
  s.window->touchBegan(4, CGPointMake(110, 110), 3);
  // A cancelled touch must send neither of the up events, or an action would run for a tap that
  // never finished.
  s.window->touchCancelled(4, 3.1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"down", "cancel"}));

  // Disabled, the control takes no touches.
  s.log.clear();
  s.button->setEnabled(false);
  s.window->tapAtPoint(CGPointMake(110, 110), 4);
  EXPECT_TRUE(s.log.empty());
}

TEST(UIControl, TargetsAreHeldWeaklyAndCanBeRemoved) {
  ControlScene s;
  int calls = 0;
  auto target = alloc<NSObject>();
  s.button->addTargetActionForControlEvents(
      target, [&](const Ref<UIControl>&, UIEvent*) { ++calls; }, UIControlEventValueChanged);
  s.button->sendActionsForControlEvents(UIControlEventValueChanged);
  EXPECT_EQ(calls, 1);
  s.button->removeTargetForControlEvents(target, UIControlEventValueChanged);
  EXPECT_FALSE(s.button->hasActionsForControlEvents(UIControlEventValueChanged));
  // Added again because the removal took the first action out, and the next step needs one whose
  // target goes away.
  s.button->addTargetActionForControlEvents(
      target, [&](const Ref<UIControl>&, UIEvent*) { ++calls; }, UIControlEventValueChanged);
  // This was the last strong reference. The control must then pass the action over, so the count
  // stays at 1.
  target.reset();
  s.button->sendActionsForControlEvents(UIControlEventValueChanged);
  EXPECT_EQ(calls, 1);
}

TEST(UIButton, StateValuesFallBackToNormal) {
  ControlScene s;
  auto& b = s.button;
  auto red = UIColor::redColor(), green = UIColor::greenColor();
  b->setTitleForState("Go", UIControlStateNormal);
  b->setTitleForState("Going", UIControlStateHighlighted);
  b->setTitleColorForState(red, UIControlStateNormal);
  b->setTitleColorForState(green, UIControlStateSelected);
  EXPECT_EQ(b->currentTitle(), "Go");
  EXPECT_EQ(b->titleLabel()->text(), "Go");
  // Each property falls back by itself: the highlighted state has a title of its own but no
  // colour, so the colour is the normal one.
  b->setHighlighted(true);
  EXPECT_EQ(b->currentTitle(), "Going");
  EXPECT_EQ(b->currentTitleColor(), red);
  b->setHighlighted(false);
  b->setSelected(true);
  EXPECT_EQ(b->currentTitle(), "Go");
  EXPECT_EQ(b->titleLabel()->textColor(), green);
  // Highlighted and selected together: the highlighted title, the selected colour.
  b->setHighlighted(true);
  EXPECT_EQ(b->currentTitle(), "Going");
  EXPECT_EQ(b->currentTitleColor(), green);
}

TEST(UIButton, SystemButtonsUseTheTintAndDimWhilePressed) {
  ControlScene s;
  s.button->setTitleForState("OK", UIControlStateNormal);
  EXPECT_TRUE(s.button->currentTitleColor()->isEqual(UIButton::defaultTintColor()));
  s.button->setHighlighted(true);
  // Just some dimming is asked for, so the exact amount can change without breaking the test.
  EXPECT_LT(s.button->currentTitleColor()->alphaComponent(), 1);
}

TEST(UIButton, SizesToItsTitleAndInsetsAndCentresIt) {
  ControlScene s;
  auto b = UIButton::buttonWithType(UIButtonTypeCustom);
  b->titleLabel()->setFont(UIFont::systemFontOfSize(10));
  b->setTitleForState("abcd", UIControlStateNormal);  // 4 × 6 wide, 12 high
  b->setContentEdgeInsets(UIEdgeInsetsMake(2, 3, 4, 5));
  // The insets are top, left, bottom and right: 24 + 3 + 5 = 32 wide and 12 + 2 + 4 = 18 high.
  EXPECT_EQ(b->sizeThatFits(CGSizeZero), CGSizeMake(32, 18));
  b->setFrame(CGRectMake(0, 0, 100, 40));
  b->layoutIfNeeded();
  CGRect title = b->titleLabel()->frame();
  EXPECT_DOUBLE_EQ(title.size.width, 24);
  // The title is centred in the room the insets leave, not in the whole button: at 3 + 92 / 2 = 49
  // across, where the button's own middle is 50, and at 2 + 34 / 2 = 19 down.
  EXPECT_DOUBLE_EQ(CGRectGetMidX(title), 3 + (100 - 3 - 5) / 2.0);
  EXPECT_DOUBLE_EQ(CGRectGetMidY(title), 2 + (40 - 2 - 4) / 2.0);
}

TEST(UILabel, SizesItsTextByLinesAndWidth) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setFont(UIFont::systemFontOfSize(10));
  // 14 characters of 6 points make 84.
  label->setText("aaaa bbbb cccc");
  // One line: the whole text, whatever the width offered.
  EXPECT_EQ(label->sizeThatFits(CGSizeMake(30, 100)), CGSizeMake(84, 12));
  // Zero lifts the limit on lines, and the offered width then decides where the text wraps.
  label->setNumberOfLines(0);
  // "aaaa bbbb" is 9 × 6 = 54 wide and fits in 60, so there are two lines. In 30 each word takes
  // its own line, 24 wide and 3 × 12 = 36 high; the space at a break isn't counted.
  EXPECT_EQ(label->sizeThatFits(CGSizeMake(60, 1000)), CGSizeMake(54, 24));
  EXPECT_EQ(label->sizeThatFits(CGSizeMake(30, 1000)), CGSizeMake(24, 36));
  label->setNumberOfLines(2);
  // The text needs three lines at this width, but the limit holds the height to 2 × 12.
  EXPECT_EQ(label->sizeThatFits(CGSizeMake(30, 1000)).height, 24);
  label->setText("");
  // An empty text takes no room at all, not even the height of one line.
  EXPECT_EQ(label->sizeThatFits(CGSizeMake(30, 1000)), CGSizeZero);
  label->setText("abc");
  label->sizeToFit();
  EXPECT_EQ(label->frame().size, CGSizeMake(18, 12));
  EXPECT_FALSE(label->isUserInteractionEnabled());
}

TEST(UILabel, ShrinksAOneLineTextToFitDownToTheMinimumScale) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setFont(UIFont::systemFontOfSize(20));
  label->setText("abcdefghij");                             // 120 wide at 20 points
  EXPECT_EQ(label->fontFittingWidth(60)->pointSize(), 20);  // not asked to adjust
  label->setAdjustsFontSizeToFitWidth(true);
  EXPECT_EQ(label->fontFittingWidth(200)->pointSize(), 20);
  // Half the width needed gives half the size: 20 × 60 / 120 = 10.
  EXPECT_DOUBLE_EQ(label->fontFittingWidth(60)->pointSize(), 10);
  label->setMinimumScaleFactor(0.75);
  // The floor is 20 × 0.75 = 15 points. The text is then 90 wide and still doesn't fit in 60, but
  // it shrinks no further.
  EXPECT_DOUBLE_EQ(label->fontFittingWidth(60)->pointSize(), 15);
  EXPECT_DOUBLE_EQ(label->minimumFontSize(), 15);
}

namespace {
class SelectorTarget : public NSObject {
  NS_CLASS(SelectorTarget, NSObject)
 public:
  std::vector<std::string> calls;
};
NS_REGISTER_CLASS(SelectorTarget);
// The initialiser does the work: it registers both actions while the program starts, before a test
// looks them up by name.
const bool kSelectorActions = [] {
  NSClassRegistry::registerAction(
      "SelectorTarget", "pressed:", [](NSObject& o, const std::vector<Ref<NSObject>>& args) {
        // The cast is unchecked and relies on the registry calling this for the class it was
        // registered under. A missing or null sender is written as nil.
        static_cast<SelectorTarget&>(o).calls.push_back("pressed: " +
                                                        (args.empty() || !args[0] ? "nil" : args[0]->className()));
        return Ref<NSObject>();
      });
  NSClassRegistry::registerAction("SelectorTarget", "refresh", [](NSObject& o, const std::vector<Ref<NSObject>>&) {
    static_cast<SelectorTarget&>(o).calls.push_back("refresh");
    return Ref<NSObject>();
  });
  return true;
}();
}  // namespace

TEST(UIControl, ActionsByRegisteredSelectorName) {
  ControlScene s;
  auto target = alloc<SelectorTarget>();
  s.button->addTargetSelectorForControlEvents(target, "pressed:", UIControlEventTouchUpInside);
  s.button->addTargetSelectorForControlEvents(target, "refresh", UIControlEventTouchUpInside);
  // One tap runs both actions, in the order they were added.
  s.window->tapAtPoint(CGPointMake(110, 110), 0);
  auto item =
      alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction("Go", UIBarButtonItemStylePlain, nullptr, nullptr);
  item->setTargetSelector(target, "pressed:");
  // The item passes itself as the sender, as the button does, which is why the last entry names
  // its class.
  item->sendAction();
  EXPECT_EQ(target->calls, (std::vector<std::string>{"pressed: UIButton", "refresh", "pressed: UIBarButtonItem"}));
}
