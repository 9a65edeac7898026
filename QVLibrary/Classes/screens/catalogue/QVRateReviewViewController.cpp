/*
 * Adapts the about screen to ask for a rating. The base class keeps the entry and opens the link,
 * while this one supplies the rating text and holds the title fixed. The label and button texts
 * are put in place at each appearance, once the base class has done its part.
 */
#include "QVLibrary/Classes/screens/catalogue/QVRateReviewViewController.h"

#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

NS_REGISTER_CLASS(QVRateReviewViewController);

namespace {
constexpr const char* kTitle = "Rate/Review";
}

Ref<QVRateReviewViewController> QVRateReviewViewController::init() { return initWithApp(QVApp::thisApp()); }

Ref<QVRateReviewViewController> QVRateReviewViewController::initWithApp(const Ref<QVApp>& app) {
  if (!super::initWithApp(app)) return nullptr;
  // The base initializer has just set the entry's name as the title, so this must follow it.
  setTitle(kTitle);
  return self<QVRateReviewViewController>();
}

std::string QVRateReviewViewController::mainText() const {
  // A nil entry and a missing rating text both give an empty string.
  return app() ? app()->rateReviewText().value_or(std::string()) : std::string();
}

std::string QVRateReviewViewController::storeLink() const {
  std::string link = super::storeLink();
  QVLogOutput::writeSystemLog(NSStringWithFormat("rateReviewLink = %@", link));
  return link;
}

void QVRateReviewViewController::viewWillAppear(bool animated) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, false);
  setTitle(kTitle);
  super::viewWillAppear(animated);
  if (auto view = questionView()) {
    view->questionLabel()->setText(mainText());
    view->noButton()->titleLabel()->setText("Never mind");
    // The new texts may need other sizes, so both views are asked to lay themselves out again.
    view->setNeedsLayout();
    scrollView()->setNeedsLayout();
  }
}

void QVRateReviewViewController::viewWillDisappear(bool animated) {
  setTitle(kTitle);
  super::viewWillDisappear(animated);
}
