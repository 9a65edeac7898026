#pragma once
// The unit converter: three wheels (quantity, unit to convert from, unit to convert to), the typed
// amount and its conversion in two panes below them, and a keypad of seventeen keys. It converts
// as the user types; OK hands the result, named after the conversion, to the lowest calculator on
// the navigation stack; "E def" twice in a row opens the define-a-unit screen for the left unit.
// The model (UnitConverterModel::ucm) keeps the choices; this view keeps only the typed text.

#include <optional>
#include <string>
#include <vector>

#include "Classes/converters/HXQuantity.h"
#include "Platform/Foundation/NSNotification.h"
#include "Platform/UIKit/UIPickerView.h"

class CalculatorViewController;
class PickerDisplayView;
class TransparentView;
class UIButton;
class UIImageView;
class UnitConvertViewController;
class UnitConverterModel;

// Posted when the model's save file changed under the converter (the hiding lists).
inline constexpr const char* HXUnitConverterShouldReloadFromDisk = "HXUnitConverterShouldReloadFromDisk";

class UnitConverterViewWithPicker : public UIView, public UIPickerViewDataSource, public UIPickerViewDelegate {
  NS_CLASS(UnitConverterViewWithPicker, UIView)
 public:
  // The keys in order, and each key's image letter after it ("converterButton<letter>").
  static constexpr const char* keyCharacters = "7894561230.-ECDXO";
  static constexpr const char* keyImagePairs = "0B1A2A3A4A5A6A7A8A9A.AODCCXD-CDCECSDHH";

  // Loads the converter's list and listens for its reloads (the centre holds the view weakly, so
  // a released view hears nothing more).
  Ref<UnitConverterViewWithPicker> initWithFrame(CGRect frame);

  Weak<UnitConvertViewController> controller() const { return controller_; }
  void setController(const Weak<UnitConvertViewController>& controller) { controller_ = controller; }

  // Every part made again, the typed text emptied, the wheels set from the model.
  void createSubviews();
  void setupPicker();
  void mapQuantitiesToSelf();
  void fullReload();
  // The currency quantity came, went or changed: the wheels read again, and the quantity shown is
  // found again by its name (or the model's selection is taken when it is gone).
  void reloadPicker();

  void buttonPressed(const Ref<UIButton>& key);
  void eDefButtonPressed();
  void updatefromAmount();
  void updateConversion();
  // The unit of the left wheel's row; nil when there is none.
  Ref<HXUnitForConverter> leftUnit() const;
  void OKButtonPressed();
  void defineUnitButtonPressed();
  // The lowest calculator (nearest the root) on the controller's navigation stack, or nil.
  Ref<CalculatorViewController> lowestCalculator() const;

  // 110, or 106 from system 7 on.
  static CGFloat convertComponentWidth();

  Ref<UIPickerView> unitPickerView() const { return unitPickerView_; }
  Ref<HXQuantity> currentConverter() const { return currentConverter_; }
  double fromAmount() const { return fromAmount_; }
  double convertedAmount() const { return convertedAmount_; }
  const std::string& fromAmountString() const { return fromAmountString_; }
  void setFromAmountString(const std::string& text) { fromAmountString_ = text; }
  const std::vector<Ref<UIButton>>& keyboardButtonArray() const { return keyboardButtonArray_; }
  Ref<UIButton> lastButtonPressed() const { return lastButtonPressed_; }
  Ref<UIButton> eButton() const { return eButton_; }
  Ref<PickerDisplayView> leftDisplayView() const { return leftDisplayView_; }
  Ref<PickerDisplayView> rightDisplayView() const { return rightDisplayView_; }
  Ref<UIImageView> equalsSignImageView() const { return equalsSignImageView_; }
  Ref<UIImageView> backgroundView() const { return backgroundView_; }
  Ref<TransparentView> transparentView() const { return transparentView_; }

  void layoutSubviews() override;

  NSInteger numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 3; }
  NSInteger pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&, NSInteger component) override;
  CGFloat pickerViewWidthForComponent(const Ref<UIPickerView>&, NSInteger component) override;
  CGFloat pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) override;
  Ref<UIView> pickerViewViewForRowForComponentReusingView(const Ref<UIPickerView>&, NSInteger row, NSInteger component,
                                                          const Ref<UIView>& reusing) override;
  void pickerViewDidSelectRowInComponent(const Ref<UIPickerView>&, NSInteger row, NSInteger component) override;

 private:
  std::vector<Ref<HXQuantity>>& quantityArray() const;
  // Whether the current quantity has units to put on wheels 1 and 2.
  bool hasUnits() const;
  void quantitySelected(NSInteger row);
  void makeKeys();
  void fullReloadNotification(const Ref<NSNotification>&) { fullReload(); }
  void reloadPickerNotification(const Ref<NSNotification>&) { reloadPicker(); }
  // Back one screen, entering nothing.
  void popOneScreen();

  Ref<UnitConverterModel> model_;
  Ref<UIPickerView> unitPickerView_;
  Ref<HXQuantity> currentConverter_;
  double convertedAmount_ = 0;
  double fromAmount_ = 1;
  std::string fromAmountString_;
  Weak<UnitConvertViewController> controller_;
  Ref<UIImageView> backgroundView_;
  Ref<TransparentView> transparentView_;
  std::vector<Ref<UIButton>> keyboardButtonArray_;
  Ref<UIButton> lastButtonPressed_;
  Ref<PickerDisplayView> leftDisplayView_, rightDisplayView_;
  Ref<UIImageView> equalsSignImageView_;
  Ref<UIButton> eButton_;
};
