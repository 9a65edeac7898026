/*
 * Checks a text view that shows log lines as they are posted to the default notification center,
 * and a few helpers for ordinary text views. Posts are delivered synchronously, so the text can be
 * read straight after posting. Taking the console out of its superview ends the updates.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "QVLibrary/Classes/foundation/QVDeviceConsole.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/UITextView_QVAdditions.h"

namespace {
void post(const Ref<NSObject>& object) {
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVLogNotification, object);
}
}  // namespace

TEST(QVDeviceConsole, ShowsPostedLinesAtTheBottomUntilRemoved) {
  // Fixed-width measuring stays in force while this object lives, so the content height below does
  // not depend on real fonts.
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto parent = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 200, 100));
  auto console = alloc<QVDeviceConsole>()->initWithFrame(CGRectMake(0, 0, 200, 60));
  // Added after the console, this sibling starts out above it, so the console can be last only if
  // a post moves it there.
  auto cover = alloc<UIView>()->initWithFrame(CGRectZero);
  parent->addSubview(console);
  parent->addSubview(cover);
  EXPECT_FALSE(console->isEditable());
  post(NSString::stringWithString("one\r"));
  post(NSNumber::numberWithInt(3));  // not a string: ignored
  EXPECT_EQ(console->text(), "one\r");
  EXPECT_EQ(parent->subviews().back(), console);  // brought to the front
  for (int i = 0; i < 20; ++i) post(NSString::stringWithString("line " + std::to_string(i) + "\r"));
  EXPECT_GT(console->contentSize().height, 60);
  // Scrolled to the end, the offset is the content height less the visible 60 points; content 300
  // high would give 240.
  EXPECT_EQ(console->contentOffset().y, console->contentSize().height - 60);
  // The test still holds the console, so a listener left running would go on appending to its
  // text.
  console->removeFromSuperview();
  post(NSString::stringWithString("late\r"));
  EXPECT_EQ(console->text().find("late"), std::string::npos);
}

TEST(UITextView_QVAdditions, AttributedTextAndNoInputAids) {
  auto view = alloc<UITextView>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  UITextView_QVAdditions::qvDisableUnwantedFunctionality(view);
  EXPECT_EQ(view->autocapitalizationType(), UITextAutocapitalizationTypeNone);
  EXPECT_EQ(view->autocorrectionType(), UITextAutocorrectionTypeNo);
  EXPECT_EQ(view->spellCheckingType(), UITextSpellCheckingTypeNo);
  auto text = alloc<NSAttributedString>()->initWithString("x²");
  UITextView_QVAdditions::qvSetAttributedText(view, text);
  EXPECT_EQ(view->attributedText(), text);
  EXPECT_EQ(view->text(), "x²");
  UITextView_QVAdditions::qvSetTextAlignment(view, NSTextAlignmentCenter);
  EXPECT_EQ(view->textAlignment(), NSTextAlignmentCenter);
}
