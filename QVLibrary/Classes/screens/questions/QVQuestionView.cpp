/*
 * Computes a question screen's layout from top to bottom, each part placed from the one above it.
 * The picture decides where the question starts, the measured text decides where the yes and no
 * buttons go, and those decide the rows of the further buttons. The frame methods store nothing,
 * so layout and height calculation call the same ones and agree as long as the bounds and contents
 * stay the same. Changing a text or picture therefore needs only a new layout pass, which the
 * caller has to request.
 */
#include "QVLibrary/Classes/screens/questions/QVQuestionView.h"

#include <algorithm>
#include <limits>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(QVQuestionView);

namespace {
CGFloat byIdiom(CGFloat tablet, CGFloat phone) { return UIDevice_QVAdditions::qvIsPad() ? tablet : phone; }

CGFloat bottom(CGRect frame) { return frame.origin.y + frame.size.height; }
}  // namespace

Ref<QVQuestionView> QVQuestionView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0.8, 1));
  yesButton_ = commonButtonSetupImageName("buttonBigDarkGreen");
  noButton_ = commonButtonSetupImageName("buttonBigDarkRed");
  questionLabel_ = alloc<QVLabel>()->initWithParent(self<UIView>());
  // Zero means no limit on lines, so the label can wrap over the whole height measured for it.
  questionLabel_->setNumberOfLines(0);
  questionLabel_->setFont(UIFont::systemFontOfSize(questionFontSize()));
  return self<QVQuestionView>();
}

Ref<UIButton> QVQuestionView::commonButtonSetupImageName(const std::string& imageName) {
  auto button = alloc<UIButton>()->initWithFrame(CGRectZero);
  auto image = QVResourceFinder::sharedInstance()->imageNamed(imageName);
  // If the image is not found, the button is still made and added, just without a background.
  if (checkCondition(image)) button->setBackgroundImageForState(image, UIControlStateNormal);
  auto title = button->titleLabel();
  // A title too long for the button shrinks to fit, down to the minimum size set below.
  title->setAdjustsFontSizeToFitWidth(true);
  title->setFont(UIFont::boldSystemFontOfSize(buttonFontSize()));
  title->setMinimumFontSize(10);
  // The inset is at the bottom edge only, which lifts the title slightly above the button's
  // middle.
  button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 0, buttonTitleYBottomInset(), 0));
  addSubview(button);
  return button;
}

void QVQuestionView::setHasOtherButton1(bool has) {
  if (has == hasOtherButton1_) return;
  hasOtherButton1_ = has;
  if (has && !otherButton1_) otherButton1_ = commonButtonSetupImageName("buttonBigGold");
  // A button made here has an empty frame and stays invisible until the next layout gives it one.
  setNeedsLayout();
}

void QVQuestionView::setHasOtherButton2(bool has) {
  if (has == hasOtherButton2_) return;
  hasOtherButton2_ = has;
  if (has && !otherButton2_) otherButton2_ = commonButtonSetupImageName("buttonBigDarkBlue");
  setNeedsLayout();
}

CGFloat QVQuestionView::margin() const { return byIdiom(30, 15); }
CGFloat QVQuestionView::buttonWidth() const { return byIdiom(195, 130); }
CGFloat QVQuestionView::buttonHeight() const { return byIdiom(60, 40); }
CGFloat QVQuestionView::questionFontSize() const { return byIdiom(24, 16); }
// The font size is cut to a whole number before scaling: 24 gives 27.6 on a tablet and 16 gives
// 18.4 on a phone.
CGFloat QVQuestionView::buttonFontSize() const { return static_cast<int>(questionFontSize()) * 1.15; }
CGFloat QVQuestionView::buttonTitleYBottomInset() const { return byIdiom(3, 2); }

CGRect QVQuestionView::imageViewFrame() const {
  if (!topImageView_ || !topImageView_->image()) return CGRectZero;
  const CGSize size = topImageView_->image()->size();
  // An image without height counts as no picture, so its margin does not enter the desired height
  // either.
  if (size.height == 0) return CGRectZero;
  return CGRectMake(margin(), margin(), size.width, size.height);
}

CGFloat QVQuestionView::topOfQuestion() const {
  CGFloat top = margin();
  if (topImageView_) {
    const auto image = topImageView_->image();
    // On a tablet, a picture 100 high puts the question at 30 + 100 + 30 = 160. An image view
    // without an image still adds its second margin, giving 60.
    top += (image ? image->size().height : 0) + margin();
  }
  return top;
}

CGRect QVQuestionView::questionLabelFrame() const {
  const CGFloat width = bounds().size.width - 2 * margin();
  const auto font = questionLabel_->font();
  const CGFloat pointSize = font->pointSize();
  CGFloat height = pointSize;
  const std::string text = questionLabel_->text();
  if (!text.empty()) {
    // The text is measured half a point size narrower than the label, so it wraps no later here
    // than in the label itself. On a phone 320 wide, the label gets 290 and the text is measured
    // within 282. The height is left unlimited.
    const CGSize limit = CGSizeMake(width - pointSize / 2, std::numeric_limits<CGFloat>::max());
    // Added to one point size of spare height, which is also the whole height of an empty
    // question.
    height += NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(text, font, limit, NSLineBreakByWordWrapping)
                  .height;
  }
  return CGRectMake(margin(), topOfQuestion(), width, height);
}

CGFloat QVQuestionView::topOfButtons() const { return bottom(questionLabelFrame()) + margin(); }

CGRect QVQuestionView::yesButtonFrame() const {
  // The two buttons stand one margin either side of the centre line. On a phone 320 wide, yes runs
  // from 15 to 145 and no from 175 to 305.
  return CGRectMake(bounds().size.width / 2 - buttonWidth() - margin(), topOfButtons(), buttonWidth(), buttonHeight());
}

CGRect QVQuestionView::noButtonFrame() const {
  return CGRectMake(bounds().size.width / 2 + margin(), topOfButtons(), buttonWidth(), buttonHeight());
}

CGRect QVQuestionView::otherButton1Frame() const {
  if (!hasOtherButton1_) return CGRectZero;
  const CGFloat width = otherButtonWidth();
  // One row is a button height plus a margin, so on a phone this button starts 15 + 40 = 55 below
  // the yes and no buttons. It is 182 wide there, 1.4 times 130.
  return CGRectMake((bounds().size.width - width) / 2, topOfButtons() + margin() + buttonHeight(), width,
                    buttonHeight());
}

CGRect QVQuestionView::otherButton2Frame() const {
  if (!hasOtherButton2_) return CGRectZero;
  // Two rows below the yes and no buttons, whether or not the first further button is there.
  const CGFloat width = otherButtonWidth();
  const CGFloat firstY = topOfButtons() + margin() + buttonHeight();
  return CGRectMake((bounds().size.width - width) / 2, firstY + margin() + buttonHeight(), width, buttonHeight());
}

CGFloat QVQuestionView::desiredHeight() const {
  CGFloat lowest = 0;
  // Absent parts return an empty frame whose bottom is 0, so they never raise the maximum.
  for (CGRect frame : {otherButton1Frame(), otherButton2Frame(), yesButtonFrame(), noButtonFrame(),
                       questionLabelFrame(), imageViewFrame()})
    lowest = std::max(lowest, bottom(frame));
  CGFloat height = lowest + 2 * margin();
  if (auto parent = superview()) height = std::max(height, parent->bounds().size.height);
  // The cap is applied last and so wins even over a taller superview.
  return std::min(height, maximumHeight);
}

void QVQuestionView::layoutSubviews() {
  if (topImageView_) topImageView_->setFrame(imageViewFrame());
  questionLabel_->setFrame(questionLabelFrame());
  yesButton_->setFrame(yesButtonFrame());
  noButton_->setFrame(noButtonFrame());
  if (otherButton1_) otherButton1_->setFrame(otherButton1Frame());
  if (otherButton2_) otherButton2_->setFrame(otherButton2Frame());
}

CGSize QVQuestionView::sizeThatFits(CGSize) const {
  // The width comes from the window, but the height is worked out from the current bounds. The two
  // fit together only once the view already has that width.
  const CGSize window = UIApplication_QVAdditions::qvApplicationWindowSize(UIApplication::sharedApplication());
  return CGSizeMake(window.width, desiredHeight());
}
