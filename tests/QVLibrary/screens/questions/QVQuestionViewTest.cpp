/*
 * Checks the layout arithmetic of the yes-or-no question view first, and then the controller that
 * shows it. The layout tests put a view in a bare parent of chosen height and compare its frames
 * with sums of margins, button sizes and label height. The controller tests push a screen onto a
 * navigation scene, tap an answer or change the question, and look at the target's counters, the
 * top screen and the number of layout passes. A scene has to exist before any view is made, since
 * it sets the device whose sizes the view takes.
 */
#include "QVLibrary/Classes/screens/questions/QVQuestionView.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/screens/questions/QVQuestionViewController.h"
#include "tests/QVLibrary/screens/LibraryScreenScene.h"

namespace {

// Far more than 3000 points of text at any width here.
std::string longQuestion() {
  std::string text;
  // Comes to 15000 characters.
  for (int i = 0; i < 3000; ++i) text += "word ";
  return text;
}

CGFloat bottom(CGRect r) { return r.origin.y + r.size.height; }

void expectRect(CGRect actual, CGRect expected, const std::string& what) {
  EXPECT_DOUBLE_EQ(actual.origin.x, expected.origin.x) << what;
  EXPECT_DOUBLE_EQ(actual.origin.y, expected.origin.y) << what;
  EXPECT_DOUBLE_EQ(actual.size.width, expected.size.width) << what;
  EXPECT_DOUBLE_EQ(actual.size.height, expected.size.height) << what;
}

// A question view of the window's width inside a parent of the given height.
struct QuestionInParent {
  Ref<UIView> parent;
  Ref<QVQuestionView> view;
  // The parent's height matters because the view never wants to be shorter than its parent. A
  // height of 10 stays below what the content needs, so the tests that pass it see the content's
  // own height.
  explicit QuestionInParent(CGFloat parentHeight, const std::string& question = "Is this a question?") {
    const CGFloat width = UIScreen::mainScreen()->bounds().size.width;
    parent = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, width, parentHeight));
    view = alloc<QVQuestionView>()->initWithFrame(CGRectMake(0, 0, width, 100));
    parent->addSubview(view);
    view->questionLabel()->setText(question);
    // The view is in no window, so layout is run by hand once the text is set. The button frames
    // depend on the label's height, and that depends on the text.
    view->layoutSubviews();
  }
};

// Counts the layout passes it hears of, and answers the yes and no actions of a target.
class CountingQuestionScreen : public QVQuestionViewController {
  NS_CLASS(CountingQuestionScreen, QVQuestionViewController)
 public:
  // Can be changed while the screen is up, but the view shows the new text only after a reload.
  std::string question = "Some question here";
  int layoutPasses = 0;
  std::string questionText() const override { return question; }
  void viewWillLayoutSubviews() override {
    ++layoutPasses;
    super::viewWillLayoutSubviews();
  }
};

class AnswerTarget : public NSObject {
  NS_CLASS(AnswerTarget, NSObject)
 public:
  int yes = 0;
  int no = 0;
};

}  // namespace

NS_REGISTER_CLASS(CountingQuestionScreen);
NS_REGISTER_CLASS(AnswerTarget);
// Actions are found by class and name, and these names are the strings the tests hand to the
// screen. Each raises its own counter, so running the wrong one shows.
NS_REGISTER_ACTION(AnswerTarget, "saidYes", [](AnswerTarget& t) { ++t.yes; });
NS_REGISTER_ACTION(AnswerTarget, "saidNo", [](AnswerTarget& t) { ++t.no; });

TEST(QVQuestionView, SizesAndFramesFollowTheIdiom) {
  struct Case {
    std::string device;
    // The tablet's values are 1.5 times the phone's, except for the margin, which doubles. On
    // both, the button font is 1.15 times the question font: 16 gives 18.4 and 24 gives 27.6.
    CGFloat margin, buttonWidth, buttonHeight, questionFont, buttonFont, inset;
  } cases[] = {{"phone375", 15, 130, 40, 16, 18.4, 2}, {"tablet", 30, 195, 60, 24, 27.6, 3}};
  for (const auto& c : cases) {
    LibraryScreenScene scene(c.device);
    QuestionInParent q(10);
    const auto& v = q.view;
    const CGFloat W = v->bounds().size.width;
    EXPECT_EQ(v->margin(), c.margin) << c.device;
    EXPECT_EQ(v->buttonWidth(), c.buttonWidth);
    EXPECT_EQ(v->buttonHeight(), c.buttonHeight);
    EXPECT_EQ(v->questionLabel()->font()->pointSize(), c.questionFont);
    // A font size that comes from a product such as 18.4 has no exact binary form, so it is
    // compared within a tolerance.
    EXPECT_NEAR(v->buttonFontSize(), c.buttonFont, 1e-12);
    EXPECT_NEAR(v->yesButton()->titleLabel()->font()->pointSize(), c.buttonFont, 1e-12);
    EXPECT_EQ(v->noButton()->titleEdgeInsets().bottom, c.inset);
    EXPECT_EQ(v->questionLabel()->numberOfLines(), 0);

    const CGRect label = v->questionLabelFrame();
    EXPECT_EQ(label.origin.x, c.margin);
    EXPECT_EQ(label.origin.y, c.margin);  // no picture
    EXPECT_EQ(label.size.width, W - 2 * c.margin);
    EXPECT_GT(label.size.height, c.questionFont);  // the point size plus the text's height
    // The two buttons stand one margin either side of the middle. At a width of 375, yes covers
    // 42.5 to 172.5 and no starts at 202.5, which leaves a gap of 30.
    const CGFloat buttonsTop = bottom(label) + c.margin;
    expectRect(v->yesButton()->frame(),
               CGRectMake(W / 2 - c.buttonWidth - c.margin, buttonsTop, c.buttonWidth, c.buttonHeight),
               "yes " + c.device);
    expectRect(v->noButton()->frame(), CGRectMake(W / 2 + c.margin, buttonsTop, c.buttonWidth, c.buttonHeight),
               "no " + c.device);
    // Parts that are not there have empty frames and add neither height nor margin to the sums
    // above.
    expectRect(v->imageViewFrame(), CGRectZero, "picture");
    expectRect(v->otherButton1Frame(), CGRectZero, "further 1");
    expectRect(v->otherButton2Frame(), CGRectZero, "further 2");
    EXPECT_EQ(v->otherButton1(), nullptr);
    EXPECT_EQ(v->desiredHeight(), buttonsTop + c.buttonHeight + 2 * c.margin);
  }
}

TEST(QVQuestionView, AnEmptyQuestionIsOneLineOfThePointSize) {
  LibraryScreenScene scene;
  QuestionInParent q(10, "");
  // The label's height is the point size plus the height of the text. Empty text adds nothing,
  // which leaves the phone's 16.
  EXPECT_EQ(q.view->questionLabelFrame().size.height, 16);
}

TEST(QVQuestionView, FurtherButtonsAreMadeOnceAndKeepTheirRows) {
  LibraryScreenScene scene;
  {
    QuestionInParent q(10);
    auto& v = q.view;
    const auto before = v->subviews().size();
    v->setHasOtherButton1(true);
    auto first = v->otherButton1();
    // Setting the flag again must give back the same button. A second one would also show in the
    // subview count.
    v->setHasOtherButton1(true);
    EXPECT_EQ(v->otherButton1(), first);
    EXPECT_EQ(v->subviews().size(), before + 1);
    v->layoutSubviews();
    const CGRect yes = v->yesButtonFrame();
    const CGFloat width = 1.4 * 130;
    // A further button is 1.4 times as wide as an answer button, 182, and is centred. Its row lies
    // one margin and one button height, 55, below the answers.
    expectRect(first->frame(), CGRectMake((v->bounds().size.width - width) / 2, yes.origin.y + 15 + 40, width, 40),
               "further 1");
    // The two margins of 15 under the lowest button stay when a row is added.
    EXPECT_EQ(v->desiredHeight(), bottom(first->frame()) + 30);
    // Cleared, the button stays in the view with an empty frame.
    v->setHasOtherButton1(false);
    v->layoutSubviews();
    EXPECT_EQ(v->otherButton1(), first);
    EXPECT_EQ(first->superview(), v);
    expectRect(first->frame(), CGRectZero, "cleared");
  }
  {
    QuestionInParent q(10);
    auto& v = q.view;
    v->setHasOtherButton2(true);
    v->layoutSubviews();
    // The second button alone does not bring the first into being, and still stands two rows, 110,
    // below the answers, leaving the first one's row empty.
    EXPECT_EQ(v->otherButton1(), nullptr);
    const CGRect yes = v->yesButtonFrame();
    EXPECT_EQ(v->otherButton2()->frame().origin.y, yes.origin.y + 2 * (15 + 40));
    EXPECT_EQ(v->otherButton2()->frame().size.width, 1.4 * 130);
  }
}

TEST(QVQuestionView, APictureSitsAboveTheQuestionAndAnEmptyOneStillTakesAMargin) {
  LibraryScreenScene scene;
  {
    QuestionInParent q(10);
    q.view->setTopImageView(alloc<UIImageView>()->initWithFrame(CGRectZero));
    q.view->layoutSubviews();
    expectRect(q.view->imageViewFrame(), CGRectZero, "empty picture");
    // A margin, a picture of no height and another margin make 30. With no picture at all the
    // question would start at 15.
    EXPECT_EQ(q.view->questionLabelFrame().origin.y, 30);
  }
  {
    QuestionInParent q(10);
    auto context =
        CGBitmapContextCreate(nullptr, 40, 25, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
    auto picture = alloc<UIImageView>()->initWithImage(UIImage::imageWithCGImage(CGBitmapContextCreateImage(context)));
    q.view->setTopImageView(picture);
    q.view->addSubview(picture);
    q.view->layoutSubviews();
    // The picture keeps its own size of 40 by 25 and is placed one margin in from the left and the
    // top.
    expectRect(picture->frame(), CGRectMake(15, 15, 40, 25), "picture");
    EXPECT_EQ(q.view->questionLabelFrame().origin.y, 15 + 25 + 15);
  }
}

TEST(QVQuestionView, TheDesiredHeightIsAtLeastTheParentsAndAtMost3000) {
  LibraryScreenScene scene;
  QuestionInParent tall(600);
  // The short question needs far less than this, so the parent's height decides.
  EXPECT_EQ(tall.view->desiredHeight(), 600);
  // Whatever size is offered, the answer is the window's width by the desired height.
  const CGSize fitted = tall.view->sizeThatFits(CGSizeMake(10, 10));
  EXPECT_EQ(fitted.width, 375);
  EXPECT_EQ(fitted.height, 600);

  QuestionInParent tooLong(600, longQuestion());
  // Here the text needs more than both the parent's 600 and the limit, and the limit wins.
  EXPECT_EQ(tooLong.view->desiredHeight(), QVQuestionView::maximumHeight);
}

TEST(QVQuestionViewController, EitherAnswerRunsTheTargetsActionWhenItCanAndReturns) {
  struct Case {
    const char* what;
    // Says whether the screen is given a target, whether that target is released before the tap,
    // and which of the two buttons is tapped.
    bool withTarget, targetGone, yes;
    const char* action;
    int wantYes, wantNo;
  } cases[] = {
      {"yes with a target", true, false, true, "saidYes", 1, 0},
      {"no with a target", true, false, false, "saidNo", 0, 1},
      {"yes without a target", false, false, true, "saidYes", 0, 0},
      {"no with a target gone", true, true, false, "saidNo", 0, 0},
      {"yes the target does not answer", true, false, true, "neverRegistered", 0, 0},
      {"yes with no action", true, false, true, "", 0, 0},
  };
  for (const auto& c : cases) {
    LibraryScreenScene scene;
    auto target = alloc<AnswerTarget>();
    auto screen = alloc<CountingQuestionScreen>();
    screen->init();
    if (c.withTarget) screen->setTarget(target);
    if (c.yes) {
      screen->setYesAction(c.action);
    } else {
      screen->setNoAction(c.action);
    }
    scene.push(screen);
    ASSERT_EQ(scene.top(), screen);
    // Drops this test's own reference while the screen is already showing. No counters are left to
    // read after that, so such a row checks only that the tap returns to the first screen.
    if (c.targetGone) target.reset();
    auto button = c.yes ? screen->questionView()->yesButton() : screen->questionView()->noButton();
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Holds for every row, since going back must not depend on an action having run.
    EXPECT_EQ(scene.top(), scene.first) << c.what;
    // In the row without a target the object still exists here but was never given to the screen,
    // so its counters must both stay 0.
    if (target) {
      EXPECT_EQ(target->yes, c.wantYes) << c.what;
      EXPECT_EQ(target->no, c.wantNo) << c.what;
    }
  }
}

TEST(QVQuestionViewController, ShowsItsTextsAndALongQuestionScrollsWithoutEndlessLayout) {
  LibraryScreenScene scene;
  auto screen = alloc<CountingQuestionScreen>();
  screen->init();
  scene.push(screen);
  const auto& view = screen->questionView();
  EXPECT_EQ(view->questionLabel()->text(), "Some question here");
  EXPECT_EQ(view->yesButton()->titleForState(UIControlStateNormal), "yes");
  EXPECT_EQ(view->noButton()->titleForState(UIControlStateNormal), "no");
  // The controller's own view is the scroll view itself, and the question view is its content.
  EXPECT_EQ(screen->view(), screen->scrollView());
  EXPECT_TRUE(screen->scrollView()->isScrollEnabled());
  // A short question fills the screen below the bars: the view is as tall as its scroll view.
  EXPECT_EQ(view->bounds().size.height, screen->scrollView()->bounds().size.height);

  screen->question = longQuestion();
  // The reload picks up the new text, and the layout after it resizes the view and the scroll
  // content.
  screen->qvReloadData();
  scene.layout();
  EXPECT_EQ(view->bounds().size.height, QVQuestionView::maximumHeight);
  EXPECT_EQ(view->bounds().size.width, 375);
  EXPECT_EQ(screen->scrollView()->contentSize().height, QVQuestionView::maximumHeight);
  // Once settled, another pass finds nothing changed and asks for no further layout.
  scene.layout();
  // The count is taken only once the new size has been applied. Resizing the content during layout
  // can ask for another pass, and if it did so every time, the count would go on rising below.
  const int settled = screen->layoutPasses;
  scene.layout();
  scene.layout();
  EXPECT_EQ(screen->layoutPasses, settled);
}
