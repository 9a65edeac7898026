#pragma once
// The screen that asks the user to rate this application: the about-application screen of the
// running application with the rating text, "Go to store" and "Never mind", always titled
// "Rate/Review".

#include "QVLibrary/Classes/screens/catalogue/QVAboutAppViewController.h"

class QVRateReviewViewController : public QVAboutAppViewController {
  NS_CLASS(QVRateReviewViewController, QVAboutAppViewController)
 public:
  // For the running application (QVApp::thisApp).
  Ref<QVRateReviewViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  Ref<QVRateReviewViewController> initWithApp(const Ref<QVApp>& app);

  std::string mainText() const;
  // The download link, also written to the system log.
  std::string storeLink() const override;
  std::string yesText() const override { return "Go to store"; }
  std::string noText() const override { return "Never mind"; }

  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
};
