#pragma once
// A view controller whose root view is built from a dictionary, given or read from a property
// list among the resources. It turns to the landscape orientations only.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIViewController.h"

class QVContainerViewController : public UIViewController {
  NS_CLASS(QVContainerViewController, UIViewController)
 public:
  Ref<QVContainerViewController> initWithMutableDictionary(const Ref<NSDictionary>& dictionary);
  // The property list of that name and type "plist" found through the resource finder; a name that
  // is not a safe resource name reads nothing.
  Ref<QVContainerViewController> initWithPlist(const std::string& name);

  const Ref<NSDictionary>& dictionary() const { return dictionary_; }
  // The view the dictionary makes; when it makes none (no property list, not a dictionary, no view
  // class), a plain container view, so the controller can always be shown.
  void loadView() override;
  // The root view fills the main screen for the current orientation.
  void viewDidLoad() override;
  bool shouldAutorotateToInterfaceOrientation(long orientation) const;

 private:
  Ref<NSDictionary> dictionary_;
};
