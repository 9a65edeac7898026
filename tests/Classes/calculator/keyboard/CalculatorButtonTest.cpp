/*
 * Drives single calculator keys through a recording delegate and checks how titles, parameter
 * texts and the press count decide what a press sends. The recorder turns each delegate call into
 * a line of text, so one comparison covers both which calls came and in what order. The press
 * count stays on the key between calls, so later checks in a test build on the state left by
 * earlier ones. The long-press test also needs a window and a manual clock, and the last test
 * works on the shared model, which it replaces before and after.
 */
#include "Classes/calculator/keyboard/CalculatorButton.h"

#include <gtest/gtest.h>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
using Titles = std::vector<std::string>;

// The NSObject base lets alloc and Weak manage the recorder. Tests hand a key its
// CalculatorButtonDelegate side with a static pointer cast, which shares ownership with the
// original reference.
class RecordingKeyDelegate : public NSObject, public CalculatorButtonDelegate {
  NS_CLASS(RecordingKeyDelegate, NSObject)
 public:
  std::vector<std::string> log;
  bool takesLongPresses = false;
  // Run in the middle of a press, as a screen that rebuilds its keys or goes away does.
  std::function<void()> duringPress;
  void buttonPressedPre(const Ref<CalculatorButton>& key) override { log.push_back("pre " + key->titleString()); }
  void buttonPressed(const Ref<CalculatorButton>& key) override {
    // The count is logged as it stands during delivery, before the key steps on: "+ sin" logs
    // "press + at 0" first and "press sin at 1" next.
    log.push_back("press " + key->paramText().value_or("(none)") + " at " + std::to_string(key->pressCount()));
    if (duringPress) duringPress();
  }
  void buttonPressedPost(const Ref<CalculatorButton>&) override { log.push_back("post"); }
  bool buttonPressedLong(const Ref<CalculatorButton>&) override {
    // Logged before the answer is given, so a long press that is not taken leaves its line too.
    log.push_back("long");
    return takesLongPresses;
  }
  void qvDeleteBackward() override { log.push_back("delete"); }
};

// The 60 by 40 frame at the origin puts the key's centre at (30, 20), the point that the
// long-press test touches.
Ref<CalculatorButton> newKey(const std::string& titles) {
  auto key = alloc<CalculatorButton>()->initWithFrame(CGRectMake(0, 0, 60, 40));
  key->setTitleString(titles);
  return key;
}
}  // namespace

TEST(CalculatorButton, TitlesAndTheirParameterTexts) {
  auto key = newKey("e E");
  EXPECT_EQ(key->titleArray(), (Titles{"e", "E"}));
  EXPECT_EQ(key->titleForState(UIControlStateNormal), "e E");
  EXPECT_EQ(key->paramText(), "e");
  key->setPressCount(1);
  EXPECT_EQ(key->paramText(), "E");
  // Writing entry 1 while there is no entry 0 pads the array with an empty string, and that empty
  // entry still stands for the title "e".
  key->setParamTextArrayEntryAtIndex("exp(", 1);
  EXPECT_EQ(key->paramTextArray(), (Titles{"", "exp("}));
  EXPECT_EQ(key->paramText(), "exp(");
  key->setParamTextArrayEntryAtIndex(std::nullopt, 1);
  EXPECT_EQ(key->paramText(), "E") << "an empty entry means the title";

  // Fewer titles than the press count points past: the key starts again at its first title.
  key->setTitleArray({"x"});
  EXPECT_EQ(key->pressCount(), 0);
  EXPECT_EQ(key->paramText(), "x");
  // A count past the last title gives no text at all. That differs from an empty title, which
  // gives an empty string.
  key->setPressCount(3);
  EXPECT_EQ(key->paramText(), std::nullopt);

  // Blanks always split, and empty pieces stay: the square-root key has one empty title.
  EXPECT_EQ(newKey("")->titleArray(), (Titles{""}));
  EXPECT_EQ(newKey("")->paramText(), "");
  EXPECT_EQ(newKey("a  b")->titleArray(), (Titles{"a", "", "b"}));
}

TEST(CalculatorButton, PressesStepThroughTheTitlesAndWrap) {
  auto delegate = alloc<RecordingKeyDelegate>();
  auto key = newKey("+ sin");
  key->setDelegate(std::static_pointer_cast<CalculatorButtonDelegate>(delegate));
  // Two titles and three presses: the counts are 0, 1 and 0 again, so the third press shows the
  // wrap.
  for (int i = 0; i < 3; ++i) key->pressed();
  const std::vector<std::string> expected{"pre + sin", "press + at 0", "post",         "pre + sin", "press sin at 1",
                                          "post",      "pre + sin",    "press + at 0", "post"};
  EXPECT_EQ(delegate->log, expected);

  // A press with nothing to send reaches no one; nor does a key without a delegate.
  delegate->log.clear();
  // Count 5 points past both titles, so there is no text to send and not even the "pre" call is
  // made.
  key->setPressCount(5);
  key->pressed();
  EXPECT_TRUE(delegate->log.empty());
  auto lone = newKey("7");
  lone->pressed();
  EXPECT_EQ(lone->pressCount(), 0);
  key->sendDeleteMessageToDelegate();
  EXPECT_EQ(delegate->log, (std::vector<std::string>{"delete"}));
}

TEST(CalculatorButton, ALongPressTheScreenTakesIsNotAlsoAPress) {
  // Time stands still unless the test moves it, so the lengths of the holds are exact.
  ScopedManualRunLoopClock clock;
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 200, 200));
  auto key = newKey("7");
  window->addSubview(key);
  auto delegate = alloc<RecordingKeyDelegate>();
  key->setDelegate(std::static_pointer_cast<CalculatorButtonDelegate>(delegate));
  EXPECT_EQ(key->longPressRecognizer()->minimumPressDuration(), 1.2);
  // The recognizer must leave the touch alone, or the touch-up of a long press that nobody took
  // could not become a press.
  EXPECT_FALSE(key->longPressRecognizer()->cancelsTouchesInView());
  // Touches the middle of the key for the given time. The last step moves the clock past the
  // release, so that the next touch begins at least a second later and counts as separate.
  auto hold = [&](long finger, double seconds) {
    double start = clock.now();
    window->touchBegan(finger, CGPointMake(30, 20), start);
    window->advanceTimeTo(start + seconds);
    window->touchEnded(finger, CGPointMake(30, 20), start + seconds);
    clock.advance(seconds + 1);
  };
  hold(1, 1.5);  // not taken: the touch-up is a press
  delegate->takesLongPresses = true;
  hold(2, 1.5);  // taken: the touch-up does nothing
  hold(3, 0.1);  // a new touch is never lost
  // The first hold gives four lines, the second only "long", and the third, at 0.1 seconds under
  // the 1.2 limit, gives three without "long".
  const std::vector<std::string> expected{"long", "pre 7", "press 7 at 0", "post",
                                          "long", "pre 7", "press 7 at 0", "post"};
  EXPECT_EQ(delegate->log, expected);
}

TEST(CalculatorButton, APressOutlivesAScreenThatDropsTheKeyAndItself) {
  auto holder = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  auto key = newKey("= save");
  holder->addSubview(key);
  Weak<CalculatorButton> weakKey = key;
  auto delegate = alloc<RecordingKeyDelegate>();
  Weak<RecordingKeyDelegate> weakDelegate = delegate;
  key->setDelegate(std::static_pointer_cast<CalculatorButtonDelegate>(delegate));
  // The lambda is stored in the delegate that it resets, so the key or its press has to hold the
  // delegate until the calls return.
  delegate->duringPress = [&] {
    // The screen rebuilds its keys and is popped: the last references go.
    holder.reset();
    delegate.reset();
  };
  // From here the holder view is the key's only owner, so resetting it during the press really
  // drops the key.
  key.reset();
  // The temporary reference from lock() lives until this statement ends, so the weak references
  // are checked only on the lines after it.
  weakKey.lock()->pressed();
  EXPECT_TRUE(weakKey.expired());
  EXPECT_TRUE(weakDelegate.expired());
}

TEST(CalculatorButton, SecondMeaningsBecomeExactlyTwoTitles) {
  Model::installFreshModelForTesting();
  // Fetched after the fresh model is installed, so the settings belong to the model that this test
  // changes.
  auto keys = HXKeyboardUserStateModel::mainModel();
  keys->setProgrammingEnabled(true);
  auto constant = Token::tokenWithString("my c");
  keys->setSecondaryTokenForKeyWithTitle(constant, "+");
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("sin("), "*");
  auto plus = newKey("+");
  plus->updateWithKeyboardUserStateModel(keys);
  // Joined and split at blanks, "+ my " would give three titles: "+", "my" and an empty one.
  EXPECT_EQ(plus->titleArray(), (Titles{"+", "my "})) << "a short form with a blank is not split again";
  EXPECT_EQ(plus->paramTextArray(), (Titles{"", "my c"}));
  auto times = newKey("*");
  times->updateWithKeyboardUserStateModel(keys);
  EXPECT_EQ(times->titleString(), "* sin");
  auto minus = newKey("-");
  minus->updateWithKeyboardUserStateModel(keys);
  EXPECT_EQ(minus->titleArray(), (Titles{"-"}));
  // The definition for "*" is not removed, yet the next update drops its title because programming
  // is off.
  keys->setProgrammingEnabled(false);
  times->updateWithKeyboardUserStateModel(keys);
  EXPECT_EQ(times->titleArray(), (Titles{"*"}));
  Model::installFreshModelForTesting();
}
