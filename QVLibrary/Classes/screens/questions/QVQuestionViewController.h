#pragma once
// A screen that asks one question and offers a yes and a no button (and, when a subclass sets the
// question view's flags, up to two further buttons). Either answer performs the target's action for
// it, when the target still lives and answers it, and then returns to the previous screen.
// Subclasses supply the texts, the picture and the further buttons' actions.

#include <string>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/screens/questions/QVQuestionView.h"

class QVQuestionViewController : public UIViewController {
  NS_CLASS(QVQuestionViewController, UIViewController)
 public:
  Ref<QVQuestionViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  Ref<NSObject> target() const { return target_.lock(); }
  void setTarget(const Ref<NSObject>& target) { target_ = target; }
  const SEL& yesAction() const { return yesAction_; }
  void setYesAction(const SEL& action) { yesAction_ = action; }
  const SEL& noAction() const { return noAction_; }
  void setNoAction(const SEL& action) { noAction_ = action; }

  const Ref<QVQuestionView>& questionView() const { return questionView_; }
  const Ref<UIScrollView>& scrollView() const { return scrollView_; }

  virtual std::string questionText() const { return "Some question here"; }
  virtual std::string yesText() const { return "yes"; }
  virtual std::string noText() const { return "no"; }
  virtual Ref<UIImage> topImage() const { return nullptr; }
  virtual void otherButton1Pressed() {}
  virtual void otherButton2Pressed() {}

  // A scroll view holding the question view, its buttons wired to the answers.
  void loadView() override;
  // The button titles and the question from the texts above; the question view is laid out again.
  void qvReloadData();
  virtual void yesButtonPressed();
  virtual void noButtonPressed();

  void viewWillAppear(bool animated) override;
  // The question view is sized to fit before each layout pass, and the scroll view's content
  // follows it after, so a long question scrolls.
  void viewWillLayoutSubviews() override;
  void viewDidLayoutSubviews() override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }

 protected:
  // Performs the action on the target when both are there, then pops.
  void answerWithAction(const SEL& action);

 private:
  Weak<NSObject> target_;
  SEL yesAction_;
  SEL noAction_;
  Ref<QVQuestionView> questionView_;
  Ref<UIScrollView> scrollView_;
};
