// The entry labels: the one-line label, the touch label and the several-line text view.
#include <gtest/gtest.h>

#include "Classes/calculator/screen/CalculatorLabel.h"
#include "Classes/calculator/screen/CalculatorTextView.h"
#include "Classes/calculator/screen/CalculatorTouchLabel.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {
using model_test::ModelTest;

// One window holds the views a test makes, and several of them may show the same model. The
// measurer gives characters a fixed width, so the tests can state caret offsets, tap points and
// widths as exact numbers.
class EntryLabels : public ModelTest {
 protected:
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));

  void TearDown() override {
    // First responder is global state, so a label still holding it would carry it into the next
    // test.
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
    ModelTest::TearDown();
  }

  static Ref<QVStyleSheet> sheet(bool isStatic = false) {
    auto s = alloc<QVStyleSheet>()->init();
    s->setFont(UIFont::systemFontOfSize(10));  // 6 points a character
    s->setIsStatic(isStatic);
    return s;
  }
  // An entry of one token per word, the cursor at the end.
  static std::shared_ptr<ExpressionWithTokenArray> entry(const std::string& words) {
    return alloc<ExpressionWithTokenArray>()->initWithString(words);
  }
  Ref<CalculatorLabel> label(const std::shared_ptr<QVInputProtocol>& model, bool isStatic = false) {
    auto l = alloc<CalculatorLabel>()->initWithFrameModelStylesheet(CGRectMake(0, 0, 300, 30), model, sheet(isStatic));
    // A view has to be in a window before it can become first responder, which an update with the
    // cursor asks for.
    window->addSubview(l);
    return l;
  }
  Ref<CalculatorTextView> textView(const std::shared_ptr<QVInputProtocol>& model, bool isStatic = false) {
    // The frame starts at y = 50, below the label's 0 to 30, so a touch meant for one does not
    // land on the other.
    auto v =
        alloc<CalculatorTextView>()->initWithFrameModelStylesheet(CGRectMake(0, 50, 300, 90), model, sheet(isStatic));
    window->addSubview(v);
    return v;
  }
};
}  // namespace

TEST_F(EntryLabels, ShowThePrefixTheModelAndTheSuffixWithTheCaretAtTheCursor) {
  auto empty = entry("");
  auto one = label(empty);
  // Even with nothing to show, the label takes first responder and puts its caret at offset 0.
  one->updateWithCursorPrefixSuffix(true, "", "");
  EXPECT_EQ(one->text(), "");
  EXPECT_TRUE(one->isFirstResponder());
  EXPECT_EQ(one->selectedTextRange()->start()->offset(), 0);
  // The text view shows an empty text without a caret.
  auto several = textView(empty);
  several->updateWithCursorPrefixSuffix(true, "", "");
  EXPECT_EQ(several->text(), "");
  EXPECT_FALSE(several->isFirstResponder());

  auto sum = entry("2 + 3");
  // The cursor counts tokens, so 1 lies between "2" and "+". With the six characters of "y1(x)="
  // in front, the caret belongs at 6 + 1 = 7; the suffix lies behind it and does not count.
  sum->setCursorPosition(1);
  auto named = label(sum);
  named->updateWithCursorPrefixSuffix(true, "y1(x)=", " ok");
  EXPECT_EQ(named->text(), "y1(x)=2+3 ok");
  EXPECT_EQ(named->selectedTextRange()->start()->offset(), 7) << "the prefix's length and the cursor's index";
  auto lines = textView(sum);
  lines->updateWithCursorPrefixSuffix(true, "y1(x)=", "");
  EXPECT_EQ(lines->text(), "y1(x)=2+3");
  EXPECT_EQ(lines->selectedTextRange()->start()->offset(), 7);
  // Without the caret a label gives up first responder.
  named->updateWithCursor(false);
  EXPECT_FALSE(named->isFirstResponder());
  // This form of the update is given neither prefix nor suffix, so the label must have kept those
  // of the update before.
  EXPECT_EQ(named->text(), "y1(x)=2+3 ok") << "the last prefix and suffix";
}

TEST_F(EntryLabels, BeforeAnyUpdateTheLastPrefixAndSuffixAreEmpty) {
  auto model = entry("7");
  auto one = label(model);
  // Nothing is stored yet, and the update below has to read that as no prefix at all.
  EXPECT_FALSE(one->lastKnownPrefix());
  one->updateWithCursor(false);
  EXPECT_EQ(one->text(), "7");
  auto several = textView(model);
  several->updateWithCursor(false);
  EXPECT_EQ(several->text(), "7");
}

TEST_F(EntryLabels, ACaretTheUserMovesMovesTheModelPastThePrefix) {
  struct Case {
    bool textView;
    NSInteger offset;    // where the user puts the caret in the shown text
    NSInteger expected;  // the model's cursor
  };
  // The model's cursor is the offset less the 3 characters of "ab=", held between 0 and the
  // entry's 3 tokens: 5 gives 2, 1 would give -2 and becomes 0, and 99 would give 96 and becomes
  // 3.
  for (const Case& c : {Case{false, 5, 2}, Case{false, 1, 0}, Case{false, 3, 0}, Case{true, 5, 2}, Case{true, 1, 0},
                        Case{true, 99, 3}}) {
    auto model = entry("1 2 3");
    if (c.textView) {
      auto v = textView(model);
      v->updateWithCursorPrefixSuffix(true, "ab=", "");
      v->setSelectedTextRange(UITextRange::rangeWithStartEnd(c.offset, c.offset));
      // The view corrects its own caret too: offset 1, inside the prefix, moves on to 3, and 99
      // comes back to 6.
      EXPECT_EQ(v->selectedTextRange()->start()->offset(), 3 + c.expected) << "the caret follows the model";
    } else {
      auto l = label(model);
      l->updateWithCursorPrefixSuffix(true, "ab=", "");
      l->setSelectedTextRange(UITextRange::rangeWithStartEnd(c.offset, c.offset));
      EXPECT_EQ(l->selectedTextRange()->start()->offset(), 3 + c.expected) << "the caret follows the model";
    }
    EXPECT_EQ(model->cursorPosition(), c.expected) << (c.textView ? "text view " : "label ") << c.offset;
  }
}

TEST_F(EntryLabels, ATapInThePrefixOfTheTextViewPutsTheCursorAtTheStart) {
  auto model = entry("4 5");
  auto v = textView(model);
  v->updateWithCursorPrefixSuffix(true, "y1(x)=", "");
  // The tap is matched against laid-out text, so layout has to run first.
  window->layoutPass();
  // The text starts 5 points in and 8 down; "y1" lies over its first 12 points.
  window->tapAtPoint(CGPointMake(5 + 8, 50 + 8 + 5), 0);
  // The entry's cursor began at 2, its end, so 0 comes from the tap. That tap is 8 points into the
  // text, on the second character of a six-character prefix.
  EXPECT_EQ(model->cursorPosition(), 0);
  EXPECT_EQ(v->selectedTextRange()->start()->offset(), 6);
}

TEST_F(EntryLabels, UnderAStaticSheetTheyTakeNoTouchesNorFirstResponder) {
  auto model = entry("1");
  auto fixedLabel = label(model, true);
  auto fixedView = textView(model, true);
  fixedLabel->updateWithCursor(false);
  fixedView->updateWithCursor(false);
  EXPECT_FALSE(fixedLabel->isUserInteractionEnabled());
  EXPECT_FALSE(fixedView->isUserInteractionEnabled());
  // The same model under an ordinary sheet gives a label that takes touches, so it is the sheet
  // that decides.
  EXPECT_TRUE(label(model)->isUserInteractionEnabled());
  auto touch =
      alloc<CalculatorTouchLabel>()->initWithFrameModelStylesheet(CGRectMake(0, 200, 100, 30), model, sheet(true));
  window->addSubview(touch);
  EXPECT_FALSE(touch->canBecomeFirstResponder());
  EXPECT_FALSE(touch->becomeFirstResponder());
  // Exchanging the sheet on the existing label is enough to end the refusal above.
  touch->setStylesheet(sheet(false));
  EXPECT_TRUE(touch->becomeFirstResponder());
  ASSERT_TRUE(touch->tapRecognizer());
  EXPECT_EQ(touch->gestureRecognizers().size(), 1u);
  // Making the recogniser again has to replace the first; with two attached, one tap could be
  // handled twice.
  touch->createTapRecognizer();
  EXPECT_EQ(touch->gestureRecognizers().size(), 1u) << "the old recogniser goes";
}

TEST_F(EntryLabels, TheKeptSizerMeasuresTheTextAsTheModelChanges) {
  auto model = entry("1");
  auto one = label(model);
  auto several = textView(model);
  one->updateWithCursor(false);
  several->updateWithCursor(false);
  auto measure = [](const auto& view) { return view->sizer()->sizeOfObjectWithStyleSheet(view, view->stylesheet()); };
  const CGSize before = measure(one), beforeLines = measure(several);
  // Three one-character tokens go in at the cursor, which is at the end: "1" becomes "1234", 3 * 6
  // = 18 points wider.
  for (const char* key : {"2", "3", "4"}) model->insertToken(Token::tokenWithString(key));
  one->updateWithCursor(false);
  EXPECT_EQ(measure(one).width, before.width + 18);
  // The several lines wrap at the screen's width: a long entry takes another line.
  for (int i = 0; i < 80; ++i) model->insertToken(Token::tokenWithString("5"));
  // The text is now 84 digits, 504 points wide if it did not wrap. This view was last updated at
  // one digit, so its kept sizer must measure the new text and not return a remembered size.
  several->updateWithCursor(false);
  EXPECT_GT(measure(several).height, beforeLines.height);
  EXPECT_EQ(one->sizer(), one->existingSizer()) << "one sizer, kept";
}

TEST_F(EntryLabels, OnlyTheModelChangesTheirText) {
  auto model = entry("1");
  auto one = label(model);
  // The label is first responder here, as it would be when keys arrive; the edits that follow are
  // dropped.
  one->updateWithCursor(true);
  one->insertText("9");
  one->deleteBackward();
  EXPECT_EQ(one->text(), "1");
  EXPECT_FALSE(alloc<CalculatorLabel>()->initWithFrame(CGRectZero)) << "a label needs its model";
  EXPECT_FALSE(alloc<CalculatorTextView>()->initWithFrame(CGRectZero));
}
