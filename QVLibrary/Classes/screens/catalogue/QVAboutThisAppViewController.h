#pragma once
// The settings' "About" page: one sentence with the application's name, version, device and system
// version, made anew each time the page is about to be shown.

#include <string>

#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIViewController.h"

class QVAboutThisAppViewController : public UIViewController {
  NS_CLASS(QVAboutThisAppViewController, UIViewController)
 public:
  Ref<QVAboutThisAppViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  Ref<UIViewController> initByName() override { return initWithNibNameBundle("", nullptr); }

  const Ref<UILabel>& aboutLabel() const { return aboutLabel_; }
  std::string aboutLabelText() const;
  // x 0.1 W, y 90, width 0.8 W; the text's wrapped height at the full width W plus 1.8 lines.
  CGRect aboutLabelFrame();
  void addAboutLabel();

  void viewWillAppear(bool animated) override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }

 private:
  Ref<UILabel> aboutLabel_;
};
