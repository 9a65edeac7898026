/*
 * Checks what a title field has straight after init(), before a screen gives it text or a size: an
 * empty frame, centred black text, a stretchable background, a Done return key, and
 * autocorrection, capitalization and spell checking switched off.
 */
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImage.h"

TEST(HXNavigationBarTitleTextField, IsACentredTitleFieldOnItsRoundedBackground) {
  auto field = alloc<HXNavigationBarTitleTextField>()->init();
  EXPECT_EQ(field->frame(), CGRectZero);
  EXPECT_TRUE(CGColorEqualToColor(field->textColor()->CGColor(), UIColor::blackColor()->CGColor()));
  // A missing image has to end the test here, because the next lines call through it.
  ASSERT_TRUE(field->background()) << "constantBackground-iOS7";
  EXPECT_TRUE(field->background()->isResizable());
  EXPECT_EQ(field->background()->capInsets(), UIEdgeInsetsMake(10, 15, 10, 15));
  EXPECT_EQ(field->background()->resizingMode(), UIImageResizingModeStretch);
  EXPECT_EQ(field->textAlignment(), NSTextAlignmentCenter);
  EXPECT_EQ(field->contentVerticalAlignment(), UIControlContentVerticalAlignmentCenter);
  EXPECT_EQ(field->contentHorizontalAlignment(), UIControlContentHorizontalAlignmentCenter);
  EXPECT_EQ(field->returnKeyType(), UIReturnKeyDone);
  EXPECT_EQ(field->autocorrectionType(), UITextAutocorrectionTypeNo);
  EXPECT_EQ(field->autocapitalizationType(), UITextAutocapitalizationTypeNone);
  EXPECT_EQ(field->spellCheckingType(), UITextSpellCheckingTypeNo);
}
