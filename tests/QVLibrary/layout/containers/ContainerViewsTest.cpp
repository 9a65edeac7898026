/*
 * Builds views from nested dictionaries and checks the resulting tree, the values read from its
 * keys and the text printed on the way. A dictionary goes through make() to
 * QVContainerViewFactory, which picks the class from "class" and builds the entries of "subviews"
 * in the same manner; cast then narrows the result for checking. Tests that compare printed text
 * hold a QVScopedOutputCapture from before the first view is made, and tests that depend on text
 * sizes hold a ScopedCountingTextMeasurer. The later tests cover touches shared between a scroll
 * view and a slider, font fitting, and a controller's choice of root view.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UISlider.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/containers/QVBackgroundInsetButton.h"
#include "QVLibrary/Classes/layout/containers/QVContainerImageView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerLabel.h"
#include "QVLibrary/Classes/layout/containers/QVContainerScrollView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewController.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"
#include "QVLibrary/Classes/layout/containers/QVMultilineLabel.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {

// Ends in a newline because the tests compare the whole captured output, joining this line with
// the "-" marks to check their order as well as their number.
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSDictionary> dict(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  return NSDictionary::dictionaryWithEntries(entries);
}
// Without a parent the view is made as a root. The touch test passes its window here so that the
// scroll view belongs to a window that can deliver touches.
Ref<UIView> make(const Ref<NSDictionary>& d, const Ref<NSObject>& parent = nullptr) {
  return QVContainerViewFactory::newViewWithParentDictionary(parent, d);
}

}  // namespace

TEST(ContainerViewFactory, BuildsATreeFromNestedDictionaries) {
  QVScopedOutputCapture capture;
  const auto first = dict({{"class", text("QVContainerLabel")}, {"text", text("one")}});
  const auto second = dict({{"class", text("QVContainerView")}, {"frame", text("10 20 30 40")}});
  const auto root = cast<QVContainerView>(make(dict({{"class", text("QVContainerView")},
                                                     {"frame", text("0 0 100 50")},
                                                     {"backgroundColor", text("red")},
                                                     {"subviews", NSArray::arrayWithObjects({first, second})}})));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->frame(), CGRectMake(0, 0, 100, 50));
  EXPECT_TRUE(root->backgroundColor()->isEqual(UIColor::redColor()));
  // subviewArray() holds what was made from the dictionary, and subviews() what was really placed
  // in the view. Here they agree, but a button below appears in the first alone, so both are
  // checked.
  ASSERT_EQ(root->subviewArray().size(), 2u);
  ASSERT_EQ(root->subviews().size(), 2u);
  EXPECT_EQ(root->subviewArray()[0], root->subviews()[0]);
  EXPECT_EQ(cast<QVContainerLabel>(root->subviewArray()[0])->text(), "one");
  EXPECT_EQ(root->subviewArray()[1]->frame(), CGRectMake(10, 20, 30, 40));
  // The child was made with the root as its parent, so parent() leads back to it.
  EXPECT_EQ(cast<QVContainerView>(root->subviewArray()[1])->parent(), root);
  EXPECT_EQ(root->creationDictionary()->objectForKey("frame")->description(), "0 0 100 50");
  // One progress mark for every view made, and nothing else.
  EXPECT_EQ(capture.standardOutput(), "---");

  // Reset leaves nothing to rebuild from.
  root->qvReset();
  EXPECT_TRUE(root->subviews().empty());
  EXPECT_TRUE(root->subviewArray().empty());
  EXPECT_EQ(root->creationDictionary(), nullptr);
}

TEST(ContainerViewFactory, MakesOnlyContainerViewClassesFromWellFormedEntries) {
  QVScopedOutputCapture capture;
  // A class that is not a container view, the factory itself, or no class: no view.
  for (const auto& d : {dict({{"class", text("UILabel")}}), dict({{"class", text("QVContainerViewFactory")}}),
                        dict({{"class", text("NoSuchClass")}})}) {
    capture.clear();
    EXPECT_EQ(make(d), nullptr);
    // The mark comes first here: a class was named, and the error follows when it yields no
    // container view.
    EXPECT_EQ(capture.standardOutput(), "-" + kErrorLine);
  }
  // With no "class" key, or no dictionary, the error precedes the mark, the reverse of the loop
  // above. The empty reference is written out as Ref<NSDictionary>() since a bare nullptr would
  // give the list elements of two types, which the loop cannot deduce.
  for (const auto& d : {dict({{"frame", text("0 0 1 1")}}), Ref<NSDictionary>()}) {
    capture.clear();
    EXPECT_EQ(make(d), nullptr);
    EXPECT_EQ(capture.standardOutput(), kErrorLine + "-");
  }

  // A "subviews" value that is not an array is no sub-views; entries that are not dictionaries, or
  // make nothing, are left out.
  capture.clear();
  const auto notArray =
      cast<QVContainerView>(make(dict({{"class", text("QVContainerView")}, {"subviews", text("x")}})));
  ASSERT_TRUE(notArray);
  EXPECT_TRUE(notArray->subviewArray().empty());
  // Of the three entries the text is skipped and UIView is refused as not being a container view,
  // so one view remains. A bad entry does not stop those after it.
  const auto mixed = cast<QVContainerView>(
      make(dict({{"class", text("QVContainerView")},
                 {"subviews", NSArray::arrayWithObjects({text("not a dictionary"), dict({{"class", text("UIView")}}),
                                                         dict({{"class", text("QVContainerView")}})})}})));
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->subviewArray().size(), 1u);
  EXPECT_EQ(mixed->subviews().size(), 1u);
}

TEST(ContainerViewFactory, AButtonMadeFromItsDictionaryAloneIsKeptButNotPlaced) {
  const auto button = dict(
      {{"class", text("QVBackgroundInsetButton")}, {"frame", text("0 0 80 30")}, {"edgeInsets", text("{1, 2, 3, 4}")}});
  const auto root = cast<QVContainerView>(
      make(dict({{"class", text("QVContainerView")}, {"subviews", NSArray::arrayWithObjects({button})}})));
  ASSERT_TRUE(root);
  ASSERT_EQ(root->subviewArray().size(), 1u);
  // The button exists in subviewArray() but has no place in the view, so code that needs to reach
  // it must go through that list.
  EXPECT_TRUE(root->subviews().empty());
  const auto made = cast<QVBackgroundInsetButton>(root->subviewArray()[0]);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->frame(), CGRectMake(0, 0, 80, 30));
  EXPECT_EQ(made->backgroundEdgeInsets(), UIEdgeInsetsMake(1, 2, 3, 4));
  // The insets run top, left, bottom, right. From 80 × 30 the origin moves to (2, 1), the width
  // becomes 80 - 2 - 4 = 74 and the height 30 - 1 - 3 = 26.
  EXPECT_EQ(made->backgroundRectForBounds(made->bounds()), CGRectMake(2, 1, 74, 26));

  // The stretch caps of a 21 × 11 image meet in its middle.
  EXPECT_EQ(QVBackgroundInsetButton::stretchingCapInsetsForSize(CGSizeMake(21, 11)), UIEdgeInsetsMake(5, 10, 5, 10));
  // Half of 12.5 rounded down would be 6, so the 5 shows that one point is set aside for the
  // middle before halving: (12.5 - 1) / 2 is 5.75, and the fraction is dropped.
  EXPECT_EQ(QVBackgroundInsetButton::stretchingCapInsetsForSize(CGSizeMake(21.9, 12.5)),
            UIEdgeInsetsMake(5, 10, 5, 10));
  // Without a frame the button is of the zero rectangle; an unsafe image name gives no image.
  const auto bare = alloc<QVBackgroundInsetButton>()->initQVWithDictionary(dict({{"backgroundImage", text("../up")}}));
  EXPECT_EQ(bare->frame(), CGRectZero);
  EXPECT_EQ(bare->backgroundImageForState(UIControlStateNormal), nullptr);
}

TEST(ContainerViewFactory, KeysOfTheLabelImageAndScrollViews) {
  ScopedCountingTextMeasurer measurer;
  const auto plain = cast<QVContainerLabel>(make(dict({{"class", text("QVContainerLabel")}, {"text", text("hi")}})));
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->textColor()->isEqual(UIColor::clearColor()));  // no text colour: nothing shows
  // With neither "fontSize" nor "fontName" the label takes the system font size.
  EXPECT_EQ(plain->font()->pointSize(), UIFont::systemFontSize());
  const auto styled =
      cast<QVContainerLabel>(make(dict({{"class", text("QVContainerLabel")},
                                        {"textColor", text("blue")},
                                        {"fontSize", NSNumber::numberWithInt(20)},
                                        {"fontName", text("Courier")},
                                        {"adjustsFontSizeToFitWidth", NSNumber::numberWithBool(true)}})));
  ASSERT_TRUE(styled);
  EXPECT_TRUE(styled->textColor()->isEqual(UIColor::blueColor()));
  EXPECT_EQ(styled->font()->fontName(), "Courier");
  EXPECT_EQ(styled->font()->pointSize(), 20);
  EXPECT_TRUE(styled->adjustsFontSizeToFitWidth());

  const auto image = cast<QVContainerImageView>(make(
      dict({{"class", text("QVContainerImageView")}, {"filename", text(".hidden")}, {"edgeInsets", text("1 2 3 4")}})));
  ASSERT_TRUE(image);
  // The file name yields no image, yet the view is still made and its other keys are still read.
  EXPECT_EQ(image->image(), nullptr);
  // The insets are read from plain numbers here and from the braced form "{1, 2, 3, 4}" in the
  // button test; both give the same order of edges.
  EXPECT_EQ(image->contentStretchEdgeInsets(), UIEdgeInsetsMake(1, 2, 3, 4));

  const auto scroll = cast<QVContainerScrollView>(make(dict({{"class", text("QVContainerScrollView")},
                                                             {"frame", text("0 0 320 480")},
                                                             {"contentSize", text("320 900")},
                                                             {"contentOffset", text("0 100")}})));
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->contentSize(), CGSizeMake(320, 900));
  EXPECT_EQ(scroll->contentOffset(), CGPointMake(0, 100));
  // A child that grows stretches the content to its bottom edge.
  const auto child = alloc<UIView>()->initWithFrame(CGRectMake(0, 800, 320, 300));
  // The child is not added to the scroll view; the call is made by hand with a view whose bottom
  // edge is at 800 + 300 = 1100. That is beyond the content height of 900, so the height grows
  // while the width of 320 stays.
  scroll->qvFrameChanged(child);
  EXPECT_EQ(scroll->contentSize(), CGSizeMake(320, 1100));
}

TEST(ContainerScrollView, LeavesTouchesNearASlidersKnobToTheSlider) {
  const auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  const auto scroll = cast<QVContainerScrollView>(make(dict({{"class", text("QVContainerScrollView")},
                                                             {"frame", text("0 0 320 480")},
                                                             {"contentSize", text("320 2000")}}),
                                                       window));
  ASSERT_TRUE(scroll);
  const auto panel = alloc<QVContainerView>()->initWithParentDictionary(
      scroll, dict({{"class", text("QVContainerView")}, {"frame", text("0 100 320 60")}}));
  // In window coordinates the slider covers x 60 to 260 and y 120 to 140, as the panel starts at y
  // 100. At the value 0.5 its knob is centred on (160, 130), where the first touch begins.
  const auto slider = alloc<UISlider>()->initWithFrame(CGRectMake(60, 20, 200, 20));
  panel->addSubview(slider);
  slider->setValue(0.5f);

  // A vertical drag that starts on the knob moves the slider, not the content. The panel is 60
  // points high, so a touch in it 40 points below the knob is still the slider's too.
  window->touchBegan(1, CGPointMake(160, 130), 0);
  window->touchMoved(1, CGPointMake(160 + 17.6, 200), 0.1);
  window->touchMoved(1, CGPointMake(160 + 35.2, 300), 0.2);
  window->touchEnded(1, CGPointMake(160 + 35.2, 300), 0.3);
  EXPECT_EQ(scroll->contentOffset(), CGPointZero);
  // The finger moves 35.2 points sideways and the value rises by 0.2, so the knob's full travel is
  // 176 points of the slider's 200. The 170 points of downward movement count for nothing.
  EXPECT_NEAR(slider->value(), 0.7, 1e-5);

  // Far from the knob, the same drag scrolls.
  window->touchBegan(2, CGPointMake(20, 400), 1);
  // This touch starts at y 400, below the panel, which ends at 160. Moving the finger up raises
  // the content offset.
  window->touchMoved(2, CGPointMake(20, 350), 1.1);
  window->touchMoved(2, CGPointMake(20, 300), 1.2);
  window->touchEnded(2, CGPointMake(20, 300), 1.3);
  // Checks the direction of the scroll and not its exact distance.
  EXPECT_GT(scroll->contentOffset().y, 0);
  EXPECT_NEAR(slider->value(), 0.7, 1e-5);
}

TEST(MultilineLabel, ShrinksItsFontUntilTheTextFitsAndKeepsTheFit) {
  ScopedCountingTextMeasurer measurer;
  const auto label = alloc<QVMultilineLabel>()->initWithParent(nullptr);
  label->setFrame(CGRectMake(0, 0, 100, 40));
  // This is the size the fitting starts from. It goes down from 14 in whole points and stops at
  // 10.
  label->setUnadjustedFontSize(14);
  label->setText("fits");
  EXPECT_EQ(label->fontSize(), 14);
  EXPECT_EQ(label->font()->pointSize(), 14);
  // The fontSize() call above did the fitting and cleared the flag, so the order of these checks
  // matters.
  EXPECT_FALSE(label->fontSizeNeedsRecompute());
  label->setText("fits");  // the same text asks for nothing
  EXPECT_FALSE(label->fontSizeNeedsRecompute());

  // 40 characters in 100 points: at 14, 13 and 12 points 4 lines, taller than 40 points; at 11
  // points 15 a line, 3 lines of 13.2, which fit.
  label->setText(std::string(40, 'x'));
  // Setting the text only marks the size as out of date; the fitting waits until fontSize() is
  // asked for.
  EXPECT_TRUE(label->fontSizeNeedsRecompute());
  EXPECT_EQ(label->fontSize(), 11);
  // A text that fits at no size stops at the minimum.
  label->setText(std::string(400, 'x'));
  EXPECT_EQ(label->fontSize(), 10);
  // Zeroes the counter after the fit, so that it shows whether the next call measures again. With
  // text and bounds unchanged it must answer from the stored size.
  measurer->measurements = 0;
  label->fontSize();
  EXPECT_EQ(measurer->measurements, 0);
  // The text is the same but the room is ten times as high, so the stored size may be too small
  // and has to be worked out again.
  label->setBounds(CGRectMake(0, 0, 100, 400));
  EXPECT_TRUE(label->fontSizeNeedsRecompute());
}

TEST(ContainerViewController, ShowsAPlainViewWhenItsPropertyListMakesNone) {
  QVScopedOutputCapture capture;
  for (const std::string& name : {std::string("NoSuchContainerList"), std::string("../CalculatorStyleSheets")}) {
    const auto controller = alloc<QVContainerViewController>()->initWithPlist(name);
    EXPECT_EQ(controller->dictionary(), nullptr) << name;
    // Asking for the view is what builds it. With no dictionary the controller supplies a plain
    // container view, recognisable by its null creation dictionary, instead of returning nothing.
    const auto root = cast<QVContainerView>(controller->view());
    ASSERT_TRUE(root) << name;
    EXPECT_EQ(root->creationDictionary(), nullptr);
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 375, 667));
  }
  const auto controller = alloc<QVContainerViewController>()->initWithMutableDictionary(
      dict({{"class", text("QVContainerLabel")}, {"text", text("root")}}));
  // The view made from the dictionary is itself the controller's view; no container is wrapped
  // round it.
  EXPECT_EQ(cast<QVContainerLabel>(controller->view())->text(), "root");
  EXPECT_TRUE(controller->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
  EXPECT_TRUE(controller->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
  EXPECT_FALSE(controller->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationPortrait));
}

TEST(ContainerViewFactory, CreatesASubviewFromAKeyOfTheCreationDictionary) {
  QVScopedOutputCapture capture;
  // "header" is a key of its own and not part of "subviews", so making the root leaves it alone.
  // It is built when createSubviewOfViewWithKey() looks it up in the root's creation dictionary.
  const auto root = make(dict({{"class", text("QVContainerView")},
                               {"header", dict({{"class", text("QVContainerLabel")}, {"text", text("top")}})}}));
  const auto header = cast<QVContainerLabel>(QVContainerViewFactory::createSubviewOfViewWithKey(root, "header"));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->superview(), root);
  // One mark is for the root and one for the header; had the root built the header as well, there
  // would be three.
  EXPECT_EQ(capture.standardOutput(), "--");
  EXPECT_EQ(QVContainerViewFactory::createSubviewOfViewWithKey(root, "footer"), nullptr);
  // The capture was not cleared, so the first two marks are still there. The absent "footer" adds
  // the factory's error and mark for a null dictionary, then a second error because there is no
  // view to place.
  EXPECT_EQ(capture.standardOutput(), "--" + kErrorLine + "-" + kErrorLine);
}
