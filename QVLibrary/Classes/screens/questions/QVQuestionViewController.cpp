/*
 * Connects a question view to a target and a pair of actions, and keeps the enclosing scroll view
 * sized to it. Loading builds the views, wires the buttons and fills in the texts. Each layout
 * pass then fits the question view first and copies its size to the scroll view's content
 * afterwards. Both answers go through one method, which notifies the target and leaves the screen.
 */
#include "QVLibrary/Classes/screens/questions/QVQuestionViewController.h"

#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(QVQuestionViewController);

Ref<QVQuestionViewController> QVQuestionViewController::init() {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  return self<QVQuestionViewController>();
}

void QVQuestionViewController::loadView() {
  scrollView_ = alloc<UIScrollView>()->initWithFrame(UIScreen::mainScreen()->bounds());
  scrollView_->setScrollEnabled(true);
  setView(scrollView_);
  questionView_ = alloc<QVQuestionView>()->initWithFrame(CGRectZero);
  // The controller owns the views and the buttons keep these closures, so capturing a strong
  // reference would form a cycle and neither side would be released.
  auto weakSelf = this->weakSelf<QVQuestionViewController>();
  questionView_->yesButton()->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->yesButtonPressed();
      },
      UIControlEventTouchUpInside);
  questionView_->noButton()->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->noButtonPressed();
      },
      UIControlEventTouchUpInside);
  // The picture is asked for only here; reloading refreshes the texts but not the image.
  if (auto image = topImage()) {
    auto imageView = alloc<UIImageView>()->initWithImage(image);
    questionView_->setTopImageView(imageView);
    questionView_->addSubview(imageView);
  }
  scrollView_->addSubview(questionView_);
  qvReloadData();
}

void QVQuestionViewController::qvReloadData() {
  // Before the view is loaded there is nothing to fill, and loading ends with a reload of its own.
  if (!questionView_) return;
  questionView_->noButton()->setTitleForState(noText(), UIControlStateNormal);
  questionView_->yesButton()->setTitleForState(yesText(), UIControlStateNormal);
  questionView_->questionLabel()->setText(questionText());
  questionView_->setNeedsLayout();
  // The question view is sized before the scroll view's layout, so a new text needs that pass too.
  scrollView_->setNeedsLayout();
}

void QVQuestionViewController::answerWithAction(const SEL& action) {
  // Locking the weak target into a local reference keeps it alive while the action runs. With no
  // target, an empty action or one the target lacks, the screen is still popped.
  if (auto answered = target(); answered && !action.empty() && respondsToSelector(answered, action))
    performSelector(answered, action);
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void QVQuestionViewController::yesButtonPressed() { answerWithAction(yesAction_); }

void QVQuestionViewController::noButtonPressed() { answerWithAction(noAction_); }

void QVQuestionViewController::viewWillAppear(bool animated) {
  if (questionView_) questionView_->sizeToFit();
  super::viewWillAppear(animated);
}

void QVQuestionViewController::viewWillLayoutSubviews() {
  if (questionView_) questionView_->sizeToFit();
}

void QVQuestionViewController::viewDidLayoutSubviews() {
  // Has to wait until the question view has its new size. A question view 900 high in a scroll
  // view 568 high then leaves 332 to scroll.
  if (questionView_ && scrollView_) scrollView_->setContentSize(questionView_->bounds().size);
}
