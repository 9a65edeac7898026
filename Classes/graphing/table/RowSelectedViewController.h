#pragma once
// One row of the table of values on a screen of its own: the variable and then every value, one per
// line, with the full function names.

#include <vector>

#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIViewController.h"

class RowSelectedViewController : public UIViewController {
  NS_CLASS(RowSelectedViewController, UIViewController)
 public:
  Ref<RowSelectedViewController> init();
  const std::vector<Ref<UILabel>>& labelArray() const { return labelArray_; }
  void addLabel(const Ref<UILabel>& label) { labelArray_.push_back(label); }

  void loadView() override;
  void viewWillAppear(bool animated) override;

 private:
  std::vector<Ref<UILabel>> labelArray_;
};
