#pragma once
// A list of reference entries or help documents, named by the resource it shows; the start-up titles it.
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/UIKit/UIViewController.h"

class LookupViewController : public UIViewController {
  NS_CLASS(LookupViewController, UIViewController)
 public:
  // The object names the list ("Formula List", "Help List").
  Ref<LookupViewController> initWithObject(const Ref<NSObject>& object);
  Ref<NSObject> object() const { return object_; }
  void loadView() override;

 private:
  Ref<NSObject> object_;
};
