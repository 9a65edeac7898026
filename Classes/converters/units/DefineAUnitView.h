#pragma once
// The form of the define-a-unit screen: the unit's name, plural, conversion and abbreviation rows,
// Save, and Delete Unit while editing; "Name is required" under the buttons after a Save without
// a name.

#include "Classes/converters/HXQuantity.h"
#include "Platform/UIKit/UIView.h"

class HXLabeledTextField;
class UIButton;
class UIFont;
class UILabel;
class UnitConverterModel;

enum DefineAUnitMode : NSInteger {
  DefineAUnitModeNew = 0,
  DefineAUnitModeEdit = 1,
};

class DefineAUnitView : public UIView {
  NS_CLASS(DefineAUnitView, UIView)
 public:
  Ref<DefineAUnitView> initWithConverterUnitModelMode(const Ref<HXQuantity>& quantity,
                                                      const Ref<HXUnitForConverter>& unit,
                                                      const Ref<UnitConverterModel>& model, NSInteger mode);

  Ref<HXLabeledTextField> unitNameView() const { return unitNameView_; }
  Ref<HXLabeledTextField> pluralUnitNameView() const { return pluralUnitNameView_; }
  Ref<HXLabeledTextField> unitConversionView() const { return unitConversionView_; }
  Ref<HXLabeledTextField> zeroOffsetView() const { return zeroOffsetView_; }
  Ref<HXLabeledTextField> unitAbbreviationView() const { return unitAbbreviationView_; }
  Ref<UIButton> saveButton() const { return saveButton_; }
  Ref<UIButton> deleteButton() const { return deleteButton_; }
  // Present only while the error shows.
  Ref<UILabel> errorLabel() const { return errorLabel_; }
  NSInteger defineAUnitMode() const { return mode_; }
  Ref<HXUnitForConverter> mainUnit() const;
  // The system font size, × 1.6 (fraction dropped) on screens 500 points wide or more.
  static Ref<UIFont> font();

  void addErrorMessage();
  void removeErrorMessage();
  void layoutSubviews() override;

 private:
  Ref<HXLabeledTextField> makeRow();

  Ref<HXUnitForConverter> unit_;
  Ref<HXQuantity> quantity_;
  Ref<UnitConverterModel> model_;
  Ref<HXLabeledTextField> unitNameView_, pluralUnitNameView_, unitConversionView_, zeroOffsetView_,
      unitAbbreviationView_;
  Ref<UIButton> saveButton_, deleteButton_;
  Ref<UILabel> errorLabel_;
  NSInteger mode_ = DefineAUnitModeNew;
};
