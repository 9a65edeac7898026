#pragma once
// Defining a unit of one's own for the converter's current quantity, or editing or deleting one
// defined before. Save hands the unit to the converter's model (which writes "myUnits.units" and
// rebuilds the list); the back button ("cancel") leaves without saving, and in edit mode puts back
// what ending a field's editing already changed in the shared unit.

#include <optional>
#include <string>

#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/units/DefineAUnitView.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIViewController.h"

class UnitConverterModel;

class DefineAUnitViewController : public UIViewController, public UITextFieldDelegate {
  NS_CLASS(DefineAUnitViewController, UIViewController)
 public:
  Ref<DefineAUnitViewController> initWithQuantityUnitUnitConverterModelMode(const Ref<HXQuantity>& quantity,
                                                                            const Ref<HXUnitForConverter>& unit,
                                                                            const Ref<UnitConverterModel>& model,
                                                                            NSInteger mode);

  Ref<HXQuantity> quantity() const { return quantity_; }
  void setQuantity(const Ref<HXQuantity>& quantity);
  Ref<HXUnitForConverter> unit() const { return unit_; }
  void setUnit(const Ref<HXUnitForConverter>& unit);
  NSInteger defineAUnitMode() const { return mode_; }
  void setDefineAUnitMode(NSInteger mode);
  Ref<HXUnitForConverter> originalUnit() const { return originalUnit_; }
  Ref<DefineAUnitView> defineAUnitView() const { return defineAUnitView_; }

  // "editing <name>" or "new unit of <quantity>"; none for another mode.
  std::optional<std::string> computeTitleString() const;
  // "1 <name> in <main unit plural>", "[unit name]" for a unit without a name.
  std::string conversionText() const;
  void updateViews();
  void updateUnit();
  void saveButtonPressed();
  void deleteButtonPressed();
  void cancelButtonPressed();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void layoutView();

  bool textFieldShouldReturn(const Ref<UITextField>& field) override;
  bool textFieldShouldEndEditing(const Ref<UITextField>& field) override;

 private:
  void recomputeTitle();
  void leave();

  bool disappearingDueToCauseOtherThanCancelButtonPress_ = false;
  Ref<HXQuantity> quantity_;
  Ref<HXUnitForConverter> unit_;
  Ref<HXUnitForConverter> originalUnit_;
  Ref<UnitConverterModel> unitConverterModel_;
  Ref<DefineAUnitView> defineAUnitView_;
  NSInteger mode_ = DefineAUnitModeNew;
};
