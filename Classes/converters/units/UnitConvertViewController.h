#pragma once
// The unit and currency converter screen, pushed by the calculator's units key (which titles it
// "Units"). Its whole content is the converter view, laid out below the status bar; its keypad's
// Cancel and OK keys take the user back.

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIViewController.h"

class UnitConverterViewWithPicker;

class UnitConvertViewController : public UIViewController {
  NS_CLASS(UnitConvertViewController, UIViewController)
 public:
  // The bottom bar hides while the screen is pushed.
  Ref<UnitConvertViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  // A resource list that names the class makes a plain screen.
  Ref<UnitConvertViewController> initQVWithDictionary(const Ref<NSDictionary>&) { return init(); }

  Ref<UnitConverterViewWithPicker> unitConverterView() const { return unitConverterView_; }

  void viewDidLoad() override;
  // The parts are made again each time, so the amount starts empty and the wheels follow the model.
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override;
  // The content area below the status bar, without navigation bar and tab bar.
  void layoutView();

 private:
  Ref<UnitConverterViewWithPicker> unitConverterView_;
};
