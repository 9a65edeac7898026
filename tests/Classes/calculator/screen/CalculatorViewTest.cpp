// The calculator view: its frames per keyboard geometry, its entry line in each mode, and its
// rebuilding.
#include "Classes/calculator/screen/CalculatorView.h"

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/HXKeyDefinitionInstructionsView.h"
#include "Classes/calculator/screen/CalculatorTextView.h"
#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/calculator/screen/HXInteractiveLabelContainerScrollView.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITableView.h"
#include "tests/Classes/calculator/keyboard/KeyboardFixtures.h"
#include "tests/Classes/calculator/screen/CalculatorScreenFixture.h"

namespace {
// Checks where the calculator view puts its history, entry line and keyboard, and how these are
// rebuilt when a setting changes. The screens come from showScreen, and laidOut then gives the
// view an exact size, so the expected frames don't depend on the window or its bars. Some tests
// instead call the view's methods directly and look at the screen's model or at the subviews.
class CalculatorViewTest : public CalculatorScreenTest {
 protected:
  // The screen's view in a frame of the size, laid out.
  static Ref<CalculatorView> laidOut(const Ref<CalculatorViewController>& screen, CGSize size) {
    // The layout is run directly after the frame is set, so the subviews' frames can be read as
    // soon as this returns. The size replaces the one the view got in the window.
    auto view = screen->calculatorView();
    view->setFrame(CGRect{CGPointZero, size});
    view->layoutSubviews();
    return view;
  }
};
}  // namespace

TEST_F(CalculatorViewTest, FramesStackHistoryEntryAndKeyboardPerGeometry) {
  // A device and a view size, with the three frames that follow from them.
  struct Case {
    const char* device;
    bool landscape;
    CGSize view;
    CGRect keyboard, entry, history;
  };
  // The frames are worked out from the bottom up. For phone320 the keyboard's top is 480 - 256 -
  // 11 = 213, the entry's is 213 - 4 - 20 = 189, and the history fills the 189 points above. The
  // tablet gives 700 - 350 - 18 = 332 and 332 - 4 - 36 = 292. For phone414, 345 - 588 is negative,
  // so the tops stop at 0 and the history has no height.
  for (const Case& c : {
           // A phone: the keyboard 256 high over its 11-point margin, the 20-point entry above it.
           Case{"phone320", false, {320, 480}, {5, 213, 312, 256}, {10, 189, 300, 20}, {0, 0, 320, 189}},
           // phone375 between its bars.
           Case{"phone375", false, {375, 598}, {5, 287, 367, 300}, {10, 263, 355, 20}, {0, 0, 375, 263}},
           // A tablet in landscape: 350 high, margins 18 below, 11 and 9 at the sides.
           Case{"tablet", true, {1024, 700}, {11, 332, 1004, 350}, {10, 292, 1004, 36}, {0, 0, 1024, 292}},
           // phone414 turned: the keyboard is taller than the view, and nothing goes below 0.
           Case{"phone414", true, {736, 345}, {5, 0, 728, 588}, {10, 0, 716, 20}, {0, 0, 736, 0}},
       }) {
    // Device, orientation and a fresh model come before the screen, because the keyboard's
    // geometry follows from them and the view is built with it.
    UIScreen::configureForDevice(c.device, c.landscape, 2);
    UIApplication::sharedApplication()->setStatusBarOrientation(c.landscape ? UIInterfaceOrientationLandscapeRight
                                                                            : UIInterfaceOrientationPortrait);
    Model::installFreshModelForTesting();
    auto view = laidOut(showScreen(0), c.view);
    // Both the computed frame and the subview's actual one are compared, so a layout that stops
    // using the computed frame is noticed.
    EXPECT_EQ(view->keyboardViewFrame(), c.keyboard) << c.device;
    EXPECT_EQ(view->keyboardView()->frame(), c.keyboard) << c.device;
    EXPECT_EQ(view->currentEntryLabelFrame(), c.entry) << c.device;
    EXPECT_EQ(view->currentEntryLabelScrollView()->frame(), c.entry) << c.device;
    EXPECT_EQ(view->displayTableView()->frame(), c.history) << c.device;
    EXPECT_EQ(view->backingLabel()->frame().origin.y, c.entry.origin.y) << c.device;
  }
  // The orientation belongs to the shared application and would carry over from the last case.
  UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationPortrait);
}

TEST_F(CalculatorViewTest, TheMainEntryIsAGreyStripWithRightAlignedWhiteText) {
  auto view = laidOut(showScreen(0), CGSizeMake(375, 598));
  // The main screen's line is an HXInteractiveLabel, while the entering screens use a
  // CalculatorTextView, so the cast also checks which kind was built.
  auto label = cast<HXInteractiveLabel>(view->currentEntryLabel());
  ASSERT_TRUE(label);
  // Start values outside the range of 0 to 1, so a colour that fills in nothing fails the check.
  CGFloat white = -1, alpha = -1;
  view->backingLabel()->backgroundColor()->getWhiteAlpha(&white, &alpha);
  EXPECT_NEAR(white, 0.2, 1e-9);
  EXPECT_EQ(label->textAlignment(), NSTextAlignmentRight);
  EXPECT_EQ(label->font()->pointSize(), 17);
  EXPECT_TRUE(CGColorEqualToColor(label->textColor()->CGColor(), UIColor::whiteColor()->CGColor()));
  // The line changes its own copy of the sheet, never the shared one.
  auto shared = StyleSheetModel::sharedInstance()->stylesheetForKey("calculatorDisplay");
  // The line's size of 17 must stay in its copy; written to the shared sheet it would change
  // everything else that uses "calculatorDisplay".
  EXPECT_NE(label->stylesheet(), std::static_pointer_cast<QVStyleSheet>(shared));
  EXPECT_NE(shared->fontSize(), 17);
}

TEST_F(CalculatorViewTest, EnteringScreensShowTheirTallerEntryAtTheTop) {
  auto model = Model::m();
  auto equation = laidOut(showScreen(1, 0, entry("x + 1")), CGSizeMake(375, 554));
  EXPECT_FALSE(equation->displayTableView()) << "no history";
  auto text = cast<CalculatorTextView>(equation->currentEntryLabel());
  ASSERT_TRUE(text);
  // The width is 375 less 15 at each side, which is 345.
  EXPECT_EQ(text->frame(), CGRectMake(15, 0, 345, 90));
  EXPECT_EQ(text->textAlignment(), NSTextAlignmentLeft);
  // The text begins with the name of the function being entered: index 0 in mode 1 is y1.
  EXPECT_EQ(text->text(), "y1(x)=x+1");
  // The implicit functions show their level-curve heights after the expression.
  auto heights = model->impliedFunctions()->levelCurveHeightsAtIndex(0)->heightsAsString();
  auto implicit = laidOut(showScreen(7, 0, entry("x + y")), CGSizeMake(375, 554));
  EXPECT_EQ(cast<CalculatorTextView>(implicit->currentEntryLabel())->text(), "x+y= " + heights);
}

TEST_F(CalculatorViewTest, AShortSeveralLineEntryIsCentredVertically) {
  auto view = laidOut(showScreen(1, 0, entry("1")), CGSizeMake(375, 554));
  auto text = cast<CalculatorTextView>(view->currentEntryLabel());
  text->layoutSubviews();
  // Half of the height left over. A content 30 points high would give (90 - 30) / 2 = 30 and an
  // offset of -30, which moves the text down by that much.
  CGFloat c = (90 - text->contentSize().height) / 2;
  // Without spare height the expected offset would be 0 and the test would show nothing about
  // centring.
  ASSERT_GT(c, 0);
  EXPECT_EQ(text->contentOffset(), CGPointMake(0, -c));
}

TEST_F(CalculatorViewTest, TheFontSettingRebuildsTheKeysAndTheRowHeights) {
  auto screen = showScreen(0);
  auto view = screen->calculatorView();
  // Keeping the old keyboard alive makes the comparison below sound, as its address can't be used
  // again for the new one, and lets the test see that it left the view.
  auto keyboard = view->keyboardView();
  EXPECT_EQ(view->displayTableView()->rowHeight(), 40);
  // The setter alone has to bring about the rebuild; the test asks for no layout after it.
  Model::m()->setLargeFontsOnPhone(true);
  EXPECT_NE(view->keyboardView(), keyboard) << "a new keyboard";
  EXPECT_FALSE(keyboard->superview());
  EXPECT_EQ(view->displayTableView()->rowHeight(), 59);
  // The entry line grows along with the rows, to the 36 points that the tablet's line also has.
  EXPECT_EQ(view->currentEntryHeight(), 36);
  Model::m()->setLargeFontsOnPhone(false);
  EXPECT_EQ(view->displayTableView()->rowHeight(), 40);
}

TEST_F(CalculatorViewTest, AKeyDefinitionPanelStaysOnTopAndThereIsOnlyEverOne) {
  auto view = showScreen(0)->calculatorView();
  view->startKeyDefineWithString(std::string("sin("));
  auto first = view->instructionsView();
  // A definition can begin with no token at all, and it still replaces the panel that is showing.
  view->startKeyDefineWithString(std::nullopt);
  EXPECT_FALSE(first->superview()) << "the old panel went";
  auto panel = view->instructionsView();
  EXPECT_EQ(panel->frame(), CGRectMake(10, 50, view->bounds().size.width - 20, 90)) << "a phone that is not tall";
  // Building again (an appearance, a font change) keeps the panel above the history.
  view->createSubviews();
  EXPECT_EQ(view->subviews().back(), std::static_pointer_cast<UIView>(panel));
  view->endKeyDefine();
  EXPECT_FALSE(view->instructionsView());
  EXPECT_FALSE(panel->superview());
}

TEST_F(CalculatorViewTest, TheEntryLineHandsOnWhatItIsGiven) {
  auto screen = showScreen(0, 0, entry("1 2 3"));
  auto view = screen->calculatorView();
  // A two-title key in the middle of its cycle starts again after a touch in the entry line.
  auto plus = key(screen, u'+');
  // Sets by hand what a first press leaves behind, the key's count and the screen's memory of the
  // key, without typing anything.
  plus->setPressCount(1);
  screen->setLastButtonPressed(plus);
  // Positions are rounded to the nearest place between tokens: 1.2 becomes 1, and 2.7 below
  // becomes 3. Each token here is one character wide, so display and token positions agree.
  view->wasTappedAtCursorPositionWithinDisplayString(1.2);
  EXPECT_EQ(screen->displayModel()->cursorPosition(), 1);
  EXPECT_EQ(plus->pressCount(), 0);
  EXPECT_FALSE(screen->lastButtonPressed());
  view->wasLongPressedAtCursorPositionWithinDisplayString(2.7);
  EXPECT_EQ(screen->displayModel()->cursorPosition(), 3);
  view->qvInsertText("");
  EXPECT_EQ(entryText(screen), "123") << "the empty text is no input";
  // The long press left the cursor at 3, so the token deleted is the "3" before it.
  view->qvDeleteBackward();
  EXPECT_EQ(entryText(screen), "12");
  // An entry of 256 elements still has text.
  auto long256 = entry("");
  // 256 is the first count whose low eight bits are all zero, so an answer narrowed to one byte
  // would say that the line is empty.
  for (int i = 0; i < 256; ++i) long256->insertToken(Token::tokenWithString("1"));
  screen->setDisplayModel(long256);
  EXPECT_TRUE(view->qvHasText());
  screen->setDisplayModel(entry(""));
  EXPECT_FALSE(view->qvHasText());
}
