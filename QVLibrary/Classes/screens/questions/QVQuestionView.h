#pragma once
// The scrolling view of a question screen: an optional picture, the question, a yes and a no button
// side by side, and up to two further buttons centred below them, each row one margin apart.
// Sizes follow the idiom (tablet or phone); every frame is recomputed from the bounds on each call.

#include <string>

#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIScrollView.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

class QVQuestionView : public UIScrollView {
  NS_CLASS(QVQuestionView, UIScrollView)
 public:
  // The tallest the view grows, however long the question.
  static constexpr CGFloat maximumHeight = 3000;

  // A grey background, the yes and no buttons and the question label.
  Ref<QVQuestionView> initWithFrame(CGRect frame);

  const Ref<QVLabel>& questionLabel() const { return questionLabel_; }
  const Ref<UIButton>& yesButton() const { return yesButton_; }
  const Ref<UIButton>& noButton() const { return noButton_; }
  const Ref<UIButton>& otherButton1() const { return otherButton1_; }
  const Ref<UIButton>& otherButton2() const { return otherButton2_; }
  const Ref<UIImageView>& topImageView() const { return topImageView_; }
  void setTopImageView(const Ref<UIImageView>& imageView) { topImageView_ = imageView; }

  // Setting a flag makes its button on first need; clearing it leaves the button, which gets an
  // empty frame at the next layout.
  bool hasOtherButton1() const { return hasOtherButton1_; }
  void setHasOtherButton1(bool has);
  bool hasOtherButton2() const { return hasOtherButton2_; }
  void setHasOtherButton2(bool has);

  CGFloat margin() const;
  CGFloat buttonWidth() const;
  CGFloat buttonHeight() const;
  CGFloat questionFontSize() const;
  CGFloat buttonFontSize() const;
  CGFloat buttonTitleYBottomInset() const;
  CGRect imageViewFrame() const;
  CGRect questionLabelFrame() const;
  CGRect yesButtonFrame() const;
  CGRect noButtonFrame() const;
  CGRect otherButton1Frame() const;
  CGRect otherButton2Frame() const;
  // The lowest bottom edge of the parts plus two margins, at least the superview's height and at
  // most maximumHeight.
  CGFloat desiredHeight() const;

  // Lays out the parts only; the scroll view's own layout is not run.
  void layoutSubviews() override;
  // The application window's width by the desired height, whatever size is offered.
  CGSize sizeThatFits(CGSize size) const override;

 private:
  Ref<UIButton> commonButtonSetupImageName(const std::string& imageName);
  CGFloat topOfQuestion() const;
  CGFloat topOfButtons() const;
  CGFloat otherButtonWidth() const { return 1.4 * buttonWidth(); }

  Ref<QVLabel> questionLabel_;
  Ref<UIButton> yesButton_;
  Ref<UIButton> noButton_;
  Ref<UIButton> otherButton1_;
  Ref<UIButton> otherButton2_;
  Ref<UIImageView> topImageView_;
  bool hasOtherButton1_ = false;
  bool hasOtherButton2_ = false;
};
