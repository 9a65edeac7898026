/*
 * Drives a text field through window taps, key presses given to a host application and direct
 * calls. FieldScene ties a field, its window and a recording delegate together, and the tests
 * compare the field's text and caret offset with the delegate's log. First responder is the state
 * behind it all: typed keys go to whatever holds it, so a scene gives it up when it ends. Glyphs
 * have a fixed width here, which lets caret positions be worked out by hand.
 */
#include "Platform/UIKit/UITextField.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// Records what a field asks its delegate, and refuses what it is told to refuse.
class FieldLog : public NSObject, public UITextFieldDelegate {
  NS_CLASS(FieldLog, NSObject)
 public:
  std::vector<std::string> calls;
  std::string refuse;  // a change containing this text is refused
  bool allowReturn = true;
  bool allowEnd = true;
  void textFieldDidBeginEditing(const Ref<UITextField>&) override { calls.push_back("begin"); }
  // Not logged, so a refused resign leaves no entry in calls.
  bool textFieldShouldEndEditing(const Ref<UITextField>&) override { return allowEnd; }
  void textFieldDidEndEditing(const Ref<UITextField>&) override { calls.push_back("end"); }
  bool textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>&, NSRange range,
                                                               const std::string& text) override {
    // Logged before it is judged, so a refused change appears too. Typing "3" at offset 2 with
    // nothing selected gives "change 2,0 3"; a deletion has no replacement text and its entry ends
    // in a space, as in "change 1,1 ".
    calls.push_back("change " + std::to_string(range.location) + "," + std::to_string(range.length) + " " + text);
    // The empty check must come first: find() on an empty string matches at 0, so every change
    // would be refused.
    return refuse.empty() || text.find(refuse) == std::string::npos;
  }
  bool textFieldShouldReturn(const Ref<UITextField>&) override {
    calls.push_back("return");
    return allowReturn;
  }
};

struct FieldScene {
  // Declared first, so it is in force before the field exists and is destroyed after it.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<UITextField> field = alloc<UITextField>()->initWithFrame(CGRectMake(10, 10, 200, 30));
  Ref<FieldLog> log = alloc<FieldLog>();
  FieldScene() {
    field->setFont(UIFont::systemFontOfSize(10));  // 6 points a character
    field->setDelegate(log);
    window->addSubview(field);
  }
  ~FieldScene() {
    // The first responder is reached through a static call, so it is not tied to one scene. This
    // body runs before the members are destroyed, so the field can still call its log while
    // resigning.
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
  }
  // x counts from the field's left edge, which is at 10 in the window; y 25 is the middle of a
  // field running from 10 to 40.
  void tapAt(CGFloat x) { window->tapAtPoint(CGPointMake(10 + x, 25), 0); }
  // With characters selected this is where the selection starts, not where it ends.
  NSInteger caret() const { return field->selectedTextRange()->start()->offset(); }
};

// A view that takes first responder but no typing.
class PlainResponderView : public UIView {
  NS_CLASS(PlainResponderView, UIView)
 public:
  bool canBecomeFirstResponder() const override { return true; }
};

// Counts the stand-in keyboard's notifications.
struct KeyboardLog {
  int shown = 0, hidden = 0;
  CGRect frame;
  Ref<NSObject> showToken, hideToken;
  KeyboardLog() {
    auto center = NSNotificationCenter::defaultCenter();
    showToken = center->addObserverForNameObjectUsingBlock(
        UIKeyboardWillShowNotification, nullptr, [this](const Ref<NSNotification>& n) {
          ++shown;
          frame = n->userInfo()->objectForKey<NSValue>(UIKeyboardFrameEndUserInfoKey)->CGRectValue();
        });
    hideToken = center->addObserverForNameObjectUsingBlock(UIKeyboardWillHideNotification, nullptr,
                                                           [this](const Ref<NSNotification>&) { ++hidden; });
  }
  ~KeyboardLog() {
    // The center is shared and outlives this object; a block left registered would write to
    // counters that are gone.
    NSNotificationCenter::defaultCenter()->removeObserver(showToken);
    NSNotificationCenter::defaultCenter()->removeObserver(hideToken);
  }
};
}  // namespace

TEST(UITextField, ATapMakesItFirstResponderWithTheCaretAtTheEndAndASecondTapMovesIt) {
  FieldScene s;
  s.field->setText("abcdef");
  EXPECT_FALSE(s.field->isFirstResponder());
  // x 6 is the boundary after "a", yet the caret lands at 6, the end: the tap that starts editing
  // ignores where it fell.
  s.tapAt(6);
  EXPECT_TRUE(s.field->isFirstResponder());
  EXPECT_TRUE(s.field->isEditing());
  EXPECT_EQ(s.caret(), 6);
  EXPECT_EQ(s.log->calls, std::vector<std::string>{"begin"});
  // Now a tap puts the caret at the nearer character boundary.
  s.tapAt(13);
  // 13 points at 6 a character is 2.17, so the nearest boundary is 2, drawn at x 12.
  EXPECT_EQ(s.caret(), 2);
  EXPECT_EQ(s.field->caretRectForPosition(s.field->selectedTextRange()->start()).origin.x, 12);
  s.tapAt(500);
  EXPECT_EQ(s.caret(), 2) << "outside the field a tap does nothing";
}

TEST(UITextField, TypingReplacesTheSelectionAsTheDelegateAllows) {
  FieldScene s;
  auto host = std::make_shared<UIKitHostApplication>(nullptr);
  s.field->setText("12");
  ASSERT_TRUE(s.field->becomeFirstResponder());
  host->handleKeyPress({HostKey::text, "3"});
  EXPECT_EQ(s.field->text(), "123");
  // Selects "12", so the typed "x=" replaces both characters in one change, "change 0,2 x=", and
  // the caret follows the new text to 2.
  s.field->setSelectedTextRange(UITextRange::rangeWithStartEnd(0, 2));
  host->handleKeyPress({HostKey::text, "x="});
  EXPECT_EQ(s.field->text(), "x=3");
  EXPECT_EQ(s.caret(), 2);
  // A refused change leaves text and caret alone, however many characters it has.
  s.log->refuse = "(";
  host->handleKeyPress({HostKey::text, "ab(c"});
  EXPECT_EQ(s.field->text(), "x=3");
  host->handleKeyPress({HostKey::backspace, ""});
  host->handleKeyPress({HostKey::backspace, ""});
  EXPECT_EQ(s.field->text(), "3");
  EXPECT_EQ(s.caret(), 0);
  // At offset 0 the delegate is not even asked: the log below holds only two deletions.
  host->handleKeyPress({HostKey::backspace, ""});
  EXPECT_EQ(s.field->text(), "3") << "nothing before the caret";
  EXPECT_EQ(s.log->calls, (std::vector<std::string>{"begin", "change 2,0 3", "change 0,2 x=", "change 2,0 ab(c",
                                                    "change 1,1 ", "change 0,1 "}));
}

TEST(UITextField, ReturnAsksTheDelegateAndEndsOnExit) {
  FieldScene s;
  auto host = std::make_shared<UIKitHostApplication>(nullptr);
  int exits = 0;
  s.field->addTargetActionForControlEvents(
      s.log, [&exits](const Ref<UIControl>&, UIEvent*) { ++exits; }, UIControlEventEditingDidEndOnExit);
  ASSERT_TRUE(s.field->becomeFirstResponder());
  s.log->allowReturn = false;
  host->handleKeyPress({HostKey::enter, ""});
  // A refused return neither sends the exit action nor ends editing.
  EXPECT_TRUE(s.field->isFirstResponder());
  EXPECT_EQ(exits, 0);
  s.log->allowReturn = true;
  host->handleKeyPress({HostKey::enter, ""});
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(s.field->isFirstResponder());
  EXPECT_EQ(s.field->text(), "") << "return inserts nothing";
  EXPECT_EQ(s.log->calls, (std::vector<std::string>{"begin", "return", "return", "end"}));
  // A delegate that will not end editing keeps the field.
  ASSERT_TRUE(s.field->becomeFirstResponder());
  s.log->allowEnd = false;
  EXPECT_FALSE(s.field->resignFirstResponder());
  EXPECT_TRUE(s.field->isFirstResponder());
  // Put back so that the scene's destructor can make the field resign; otherwise it would still be
  // first responder afterwards.
  s.log->allowEnd = true;
}

TEST(UITextField, PositionsAreCountedInUnitsOfTheText) {
  FieldScene s;
  s.field->setText("a\U0001D465b");  // a character outside the Basic Multilingual Plane counts two
  auto start = s.field->beginningOfDocument();
  auto end = s.field->endOfDocument();
  // "a" and "b" count one unit each and the character between them two, so 1 + 2 + 1 = 4.
  EXPECT_EQ(end->offset(), 4);
  EXPECT_EQ(s.field->offsetFromPositionToPosition(start, end), 4);
  EXPECT_EQ(s.field->positionFromPositionOffset(start, 3)->offset(), 3);
  EXPECT_FALSE(s.field->positionFromPositionOffset(start, 5)) << "past the end";
  EXPECT_FALSE(s.field->positionFromPositionOffset(start, -1)) << "before the start";
  auto range = s.field->textRangeFromPositionToPosition(end, start);
  EXPECT_EQ(range->start()->offset(), 0) << "a range runs from the smaller position";
  EXPECT_FALSE(range->isEmpty());
  // Both ends lie past the text's 4 units, so both become 4 and the selection is empty.
  s.field->setSelectedTextRange(UITextRange::rangeWithStartEnd(9, 12));
  EXPECT_EQ(s.caret(), 4) << "clamped to the text";
  ASSERT_TRUE(s.field->becomeFirstResponder());
  // The first deletion takes "b" and moves the caret to 3; the second takes both units of the
  // pair, leaving it at 1 and never between the halves.
  s.field->deleteBackward();
  s.field->deleteBackward();
  EXPECT_EQ(s.field->text(), "a") << "the pair goes as one character";
}

TEST(UITextField, AttributedTextKeepsItsAttributesThroughEdits) {
  FieldScene s;
  auto red = NSDictionary::dictionaryWithEntries({{NSForegroundColorAttributeName, UIColor::redColor()}});
  s.field->setAttributedText(alloc<NSAttributedString>()->initWithStringAttributes("ab", red));
  ASSERT_TRUE(s.field->becomeFirstResponder());
  // Becoming first responder put the caret at the end, so "c" follows "ab".
  s.field->insertText("c");
  ASSERT_TRUE(s.field->attributedText());
  EXPECT_EQ(s.field->attributedText()->string(), "abc");
  EXPECT_EQ(s.field->text(), "abc");
  s.field->setText("plain");
  // Setting plain text drops the attributed string altogether, so the getter returns null.
  EXPECT_FALSE(s.field->attributedText());
}

TEST(UITextField, FirstResponderOnlyInAWindowAndTheKeyboardOnlyWithoutAnInputView) {
  // Made before the scene, so it is destroyed after it and can still hear a keyboard that hides as
  // the scene ends.
  KeyboardLog keyboard;
  FieldScene s;
  auto loose = alloc<UITextField>()->initWithFrame(CGRectMake(0, 0, 100, 30));
  EXPECT_FALSE(loose->becomeFirstResponder()) << "not in a window";
  ASSERT_TRUE(s.field->becomeFirstResponder());
  EXPECT_EQ(keyboard.shown, 1);
  CGSize screen = UIScreen::mainScreen()->bounds().size;
  // The keyboard spans the screen's width and its top edge is 216 points above the bottom.
  EXPECT_EQ(keyboard.frame, CGRectMake(0, screen.height - 216, screen.width, 216));
  // Leaving the window gives up first responder, and the keyboard goes.
  s.field->removeFromSuperview();
  EXPECT_FALSE(s.field->isFirstResponder());
  EXPECT_EQ(keyboard.hidden, 1);
  // A field with its own input view brings up no keyboard.
  s.window->addSubview(s.field);
  // An empty view is enough: having an input view is what matters, not its size.
  s.field->setInputView(alloc<UIView>()->initWithFrame(CGRectZero));
  ASSERT_TRUE(s.field->becomeFirstResponder());
  ASSERT_TRUE(s.field->resignFirstResponder());
  // Both counts are unchanged since the field left the window, so neither becoming nor resigning
  // posted a notification.
  EXPECT_EQ(keyboard.shown, 1);
  EXPECT_EQ(keyboard.hidden, 1);
}

TEST(UITextField, KeysReachOnlyAFirstResponderThatTakesKeyInput) {
  FieldScene s;
  auto host = std::make_shared<UIKitHostApplication>(nullptr);
  ASSERT_TRUE(s.field->becomeFirstResponder());
  host->handleKeyPress({HostKey::text, "1"});
  // A responder that takes no key input gets nothing, and the field keeps its text.
  auto plain = alloc<PlainResponderView>()->initWithFrame(CGRectZero);
  s.window->addSubview(plain);
  // Takes first responder away from the field, so the keys below have no text input to go to.
  ASSERT_TRUE(plain->becomeFirstResponder());
  host->handleKeyPress({HostKey::text, "7"});
  host->handleKeyPress({HostKey::backspace, ""});
  EXPECT_EQ(s.field->text(), "1");
}
