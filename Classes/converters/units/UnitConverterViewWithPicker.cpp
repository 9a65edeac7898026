/*
 * Builds the converter screen and carries each wheel turn or key press through to the two panes. A
 * change of quantity goes through quantitySelected, which stores the choice in the model and
 * restores the two unit wheels from it; a change of unit is stored directly. Typed text becomes
 * fromAmount_ in updatefromAmount, and updateConversion then converts it between the selected rows
 * and fills the panes, so the two run in that order. Parts are created without final frames, which
 * layoutSubviews sets from the same geometry that setupPicker uses.
 */
#include "Classes/converters/units/UnitConverterViewWithPicker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/StaticObjectManager.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/keyboard/ButtonLayout.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/DefineAUnitViewController.h"
#include "Classes/converters/units/PickerDisplayView.h"
#include "Classes/converters/units/UnitConvertViewController.h"
#include "Classes/converters/units/UnitConverterLayout.h"
#include "Classes/converters/units/UnitConverterWheelRows.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/Number.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(UnitConverterViewWithPicker);

namespace {
constexpr CGFloat kRowHeight = UnitConverterLayout::wheelRowHeight;

// The title is also the key's identity: buttonPressed reads it back to decide what to do, so a
// title changed here must be changed there too. Keys that fall to the default, the digits and the
// point, have their title appended to the typed text as it stands.
std::string keyTitle(char key) {
  switch (key) {
    case '-': return "+/-";
    case 'E': return "E def";
    case 'C': return "clr";
    case 'D': return "del";
    case 'X': return "Cancel";
    case 'O': return "OK";
    case 'S': return "Settings";
    default: return std::string(1, key);
  }
}

// Walks the table two characters at a time, key first and letter second, so 'X' finds "XD" and
// gives "converterButtonD". The test of pairs[i + 1] ends the walk before half a pair could be
// read.
char keyImageLetter(char key) {
  const char* pairs = UnitConverterViewWithPicker::keyImagePairs;
  for (size_t i = 0; pairs[i] && pairs[i + 1]; i += 2) {
    if (pairs[i] == key) return pairs[i + 1];
  }
  // A key without a pair is reported but still gets a letter, so makeKeys can go on to build an
  // image name.
  reportErrorCondition();
  return 'a';
}

// Compares without regard to case. The characters pass through unsigned char because tolower is
// undefined for negative values, which a plain char can hold for bytes outside ASCII.
bool isCurrency(const HXQuantity& quantity) {
  std::string name = quantity.quantityName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "currency";
}
}  // namespace

Ref<UnitConverterViewWithPicker> UnitConverterViewWithPicker::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setBackgroundColor(UIColor::colorWithRedGreenBlueAlpha(0.16, 0.17, 0.23, 1));
  model_ = UnitConverterModel::ucm();
  // The list is loaded before the observers are added, so the view has its quantities before a
  // notification can ask it to reload.
  model_->loadUnitConverter();
  auto me = self<UnitConverterViewWithPicker>();
  auto center = NSNotificationCenter::defaultCenter();
  // Two notifications with different reach: this one reads the model again through fullReload,
  // while the next only refreshes the wheels from the list already in memory.
  center->addObserverSelectorNameObject(me, &UnitConverterViewWithPicker::fullReloadNotification,
                                        HXUnitConverterShouldReloadFromDisk, nullptr);
  center->addObserverSelectorNameObject(me, &UnitConverterViewWithPicker::reloadPickerNotification,
                                        HXUnitConverterShouldReloadNotification, nullptr);
  return me;
}

// Returns the model's own list by reference, so callers see the present list and any change to it,
// not a snapshot.
std::vector<Ref<HXQuantity>>& UnitConverterViewWithPicker::quantityArray() const { return model_->quantityArray(); }

bool UnitConverterViewWithPicker::hasUnits() const { return currentConverter_ && currentConverter_->count() > 0; }

CGFloat UnitConverterViewWithPicker::convertComponentWidth() { return UIDevice_QVAdditions::qvIOS7() ? 106 : 110; }

// --- Parts ---

void UnitConverterViewWithPicker::createSubviews() {
  // Iterates over a copy of the list, because removing a view changes the subviews being walked.
  for (const auto& view : std::vector<Ref<UIView>>(subviews())) view->removeFromSuperview();
  // Stretched over the whole view.
  backgroundView_ = alloc<UIImageView>()->initWithImage(UIImage_HXAdditions::hxImageNamed("converterBackground"));
  backgroundView_->setContentMode(UIViewContentModeScaleToFill);
  // Added first so that it lies behind all the other parts; later subviews are drawn above earlier
  // ones.
  addSubview(backgroundView_);
  setupPicker();
  leftDisplayView_ = alloc<PickerDisplayView>()->initWithFrameLeft(CGRectZero, true);
  addSubview(leftDisplayView_);
  rightDisplayView_ = alloc<PickerDisplayView>()->initWithFrameLeft(CGRectZero, false);
  addSubview(rightDisplayView_);
  makeKeys();
  const bool tablet = currentConverterMetrics().isTablet();
  equalsSignImageView_ = alloc<UIImageView>()->initWithImage(
      UIImage_HXAdditions::hxImageNamed(tablet ? "converterEqualsSign@2x" : "converterEqualsSign"));
  addSubview(equalsSignImageView_);
  transparentView_ = alloc<TransparentView>()->initWithFrame(CGRectZero);
  // Added last, so it lies above the picker, whose scaled frame layoutSubviews gives it.
  addSubview(transparentView_);
  // The panes, keys and overlay have no useful frame yet; this asks for the layoutSubviews pass
  // that places them.
  setNeedsLayout();
  fromAmountString_.clear();
  // Coming back from the define-a-unit screen starts a new run of presses.
  lastButtonPressed_ = nullptr;
  // setupPicker has already computed an amount, but from the text as it was before it was emptied,
  // so both steps run again now that the text is clear and the new panes exist.
  updatefromAmount();
  updateConversion();
}

void UnitConverterViewWithPicker::setupPicker() {
  const ConverterMetrics metrics = currentConverterMetrics();
  const ConverterFrames frames = UnitConverterLayout::layoutIn(
      metrics, bounds(), UIScreen_QVAdditions::qvSizeWithCurrentInterfaceOrientation(UIScreen::mainScreen()).width);
  // The frame is the one before scaling; the transform set below enlarges it to the size the
  // design has on this device.
  unitPickerView_ = alloc<UIPickerView>()->initWithFrame(frames.pickerFrame);
  auto me = self<UnitConverterViewWithPicker>();
  unitPickerView_->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(me));
  unitPickerView_->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(me));
  unitPickerView_->setShowsSelectionIndicator(true);
  unitPickerView_->setTransform(CGAffineTransformMakeScale(metrics.xScale, metrics.yScale));
  addSubview(unitPickerView_);
  // Comes after the data source and delegate are set, since it reloads the wheels and selects rows
  // through them.
  mapQuantitiesToSelf();
}

void UnitConverterViewWithPicker::makeKeys() {
  // createSubviews can run more than once, and keys left from an earlier run would be laid out
  // along with the new ones.
  keyboardButtonArray_.clear();
  // The view owns the keys and the keys own their actions, so a strong reference in the action
  // would form a cycle and the view would never be released.
  Weak<UnitConverterViewWithPicker> weak = self<UnitConverterViewWithPicker>();
  for (const char* c = keyCharacters; *c; ++c) {
    auto key = UIButton::buttonWithType(UIButtonTypeCustom);
    key->setTitleForState(keyTitle(*c), UIControlStateNormal);
    key->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
    key->setShowsTouchWhenHighlighted(true);
    key->setBackgroundImageForState(
        UIImage_HXAdditions::hxImageNamed(std::string("converterButton") + keyImageLetter(*c)), UIControlStateNormal);
    key->addTargetActionForControlEvents(
        nullptr,
        [weak](const Ref<UIControl>& sender, UIEvent*) {
          if (auto me = weak.lock()) me->buttonPressed(cast<UIButton>(sender));
        },
        UIControlEventTouchUpInside);
    // Kept so that eDefButtonPressed can tell by identity whether the previous press was this key.
    if (*c == 'E') eButton_ = key;
    keyboardButtonArray_.push_back(key);
    addSubview(key);
  }
}

void UnitConverterViewWithPicker::layoutSubviews() {
  UIView::layoutSubviews();
  const ConverterMetrics m = currentConverterMetrics();
  const CGFloat screenWidth = UIScreen_QVAdditions::qvSizeWithCurrentInterfaceOrientation(UIScreen::mainScreen()).width;
  const ConverterFrames f = UnitConverterLayout::layoutIn(m, bounds(), screenWidth);
  if (backgroundView_) backgroundView_->setFrame(f.background);
  if (unitPickerView_) {
    // A view's frame is not meaningful while its transform is other than the identity, so the
    // scale is taken off, the unscaled frame set, and the scale put back. Setting the frame under
    // the scale would give a wrong size on a tablet.
    unitPickerView_->setTransform(CGAffineTransformIdentity);
    unitPickerView_->setFrame(f.pickerFrame);
    unitPickerView_->setTransform(CGAffineTransformMakeScale(m.xScale, m.yScale));
  }
  if (leftDisplayView_) leftDisplayView_->setFrame(f.leftPane);
  if (rightDisplayView_) rightDisplayView_->setFrame(f.rightPane);
  if (equalsSignImageView_) equalsSignImageView_->setFrame(f.equalsSign);
  if (transparentView_) transparentView_->setFrame(f.scaledPickerFrame);
  if (keyboardButtonArray_.empty()) return;
  auto layout = alloc<ButtonLayout>()->init();
  for (const auto& grid : f.grids) layout->addGrid(grid);
  // The keys are passed in the order of keyCharacters, digits first and Cancel and OK last,
  // matching the order of the grids. Reordering one without the other would put keys in the wrong
  // places.
  layout->layoutExistingButtonArray(keyboardButtonArray_);
  for (const auto& key : keyboardButtonArray_) key->titleLabel()->setFont(UIFont::boldSystemFontOfSize(m.fontSize));
}

// --- Selection ---

void UnitConverterViewWithPicker::mapQuantitiesToSelf() {
  auto& quantities = quantityArray();
  if (!unitPickerView_) return;
  if (quantities.empty()) {
    // With no quantities the view drops its current one, and updateConversion then shows "No
    // data". The return also keeps the clamp below from getting an upper bound of -1, under its
    // lower bound of 0, which std::clamp does not allow.
    currentConverter_ = nullptr;
    unitPickerView_->reloadAllComponents();
    updatefromAmount();
    updateConversion();
    return;
  }
  // The stored index may be out of range once the list has become shorter: index 7 with five
  // quantities gives row 4.
  const NSInteger row =
      std::clamp<NSInteger>(model_->selectedQuantityIndex(), 0, static_cast<NSInteger>(quantities.size()) - 1);
  currentConverter_ = quantities[static_cast<size_t>(row)];
  unitPickerView_->reloadComponent(0);
  unitPickerView_->selectRowInComponentAnimated(row, 0, false);
  // Selecting a row from code doesn't call the delegate, so the unit wheels are brought into line
  // here by hand.
  quantitySelected(row);
  updateConversion();
}

// Makes the given row the current quantity and restores the unit rows the model remembers for it.
// A row outside the list changes nothing. Callers follow it with updateConversion, as the panes
// are not touched here.
void UnitConverterViewWithPicker::quantitySelected(NSInteger row) {
  auto& quantities = quantityArray();
  if (row < 0 || row >= static_cast<NSInteger>(quantities.size())) return;
  model_->setSelectedQuantityIndex(row);
  currentConverter_ = quantities[static_cast<size_t>(row)];
  // The amount depends on the quantity even when nothing is typed: an empty text means 0 where
  // units could have offsets and 1 elsewhere.
  updatefromAmount();
  if (!hasUnits()) {
    unitPickerView_->reloadComponent(1);
    unitPickerView_->reloadComponent(2);
    return;
  }
  const NSInteger left = model_->selectedPickerRowForComponentForQuantityAtIndex(1, row);
  const NSInteger right = model_->selectedPickerRowForComponentForQuantityAtIndex(2, row);
  // Each wheel is reloaded before its row is selected, so that the picker counts the rows of the
  // new quantity, not those of the previous one.
  unitPickerView_->reloadComponent(1);
  unitPickerView_->selectRowInComponentAnimated(left, 1, false);
  unitPickerView_->reloadComponent(2);
  unitPickerView_->selectRowInComponentAnimated(right, 2, false);
}

// Loads the model again, then takes the current quantity from the new list. By the time
// reloadPicker looks for a name, it is therefore the name of a quantity in that list.
void UnitConverterViewWithPicker::fullReload() {
  auto keep = self<UnitConverterViewWithPicker>();
  model_->load();
  model_->loadUnitConverter();
  mapQuantitiesToSelf();
  reloadPicker();
}

void UnitConverterViewWithPicker::reloadPicker() {
  if (!unitPickerView_) return;
  auto keep = self<UnitConverterViewWithPicker>();
  // The name is copied before the reload, because quantitySelected may replace the object it came
  // from.
  const std::optional<std::string> shown =
      currentConverter_ ? std::optional<std::string>(currentConverter_->quantityName()) : std::nullopt;
  unitPickerView_->reloadAllComponents();
  auto& quantities = quantityArray();
  for (size_t row = 0; shown && row < quantities.size(); ++row) {
    if (quantities[row]->quantityName() != *shown) continue;
    // The same quantity, perhaps a new object (new rates): take it and its rows again.
    unitPickerView_->selectRowInComponentAnimated(static_cast<NSInteger>(row), 0, false);
    quantitySelected(static_cast<NSInteger>(row));
    updateConversion();
    return;
  }
  // Reached when no quantity was shown or its name is gone from the list; the model's selected
  // index then decides.
  mapQuantitiesToSelf();
}

NSInteger UnitConverterViewWithPicker::pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&,
                                                                         NSInteger component) {
  // The quantity wheel counts the whole list, while both unit wheels count the units of the
  // current quantity, and have no rows when there is none.
  if (component == 0) return static_cast<NSInteger>(quantityArray().size());
  return currentConverter_ ? currentConverter_->count() : 0;
}

CGFloat UnitConverterViewWithPicker::pickerViewWidthForComponent(const Ref<UIPickerView>&, NSInteger component) {
  return component == 0 ? WhatComponentView::externalWidth : convertComponentWidth();
}

CGFloat UnitConverterViewWithPicker::pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) {
  return kRowHeight;
}

Ref<UIView> UnitConverterViewWithPicker::pickerViewViewForRowForComponentReusingView(const Ref<UIPickerView>&,
                                                                                     NSInteger row, NSInteger component,
                                                                                     const Ref<UIView>& reusing) {
  const ConverterMetrics m = currentConverterMetrics();
  // The picker's own scale would stretch the rows and their text. Each row is instead laid out at
  // its final size and shrunk by the inverse scale, so the two cancel. At an x scale of 2 a unit
  // row has bounds 220 wide, takes 110 inside the picker and appears 220 wide with its text
  // undistorted.
  const auto reverse = CGAffineTransformMakeScale(1 / m.xScale, 1 / m.yScale);
  if (component == 0) {
    // The cast gives null when there is no view to reuse or it is of another class, and a new row
    // is made.
    auto view = cast<WhatComponentView>(reusing);
    if (!view) view = alloc<WhatComponentView>()->initWithFrame(CGRectZero);
    view->setTransform(CGAffineTransformIdentity);
    view->setBounds(CGRectMake(0, 0, std::trunc(m.xScale * WhatComponentView::externalWidth),
                               std::trunc(m.yScale * WhatComponentView::externalHeight)));
    view->setTransform(reverse);
    auto& quantities = quantityArray();
    if (row >= 0 && row < static_cast<NSInteger>(quantities.size())) {
      const std::string& name = quantities[static_cast<size_t>(row)]->quantityName();
      checkCondition(!name.empty());
      view->setUnitName(name);
    }
    return view;
  }
  auto view = cast<ConversionComponentView>(reusing);
  if (!view) view = alloc<ConversionComponentView>()->initWithFrame(CGRectZero);
  view->setTransform(CGAffineTransformIdentity);
  // Both sides follow the x scale.
  view->setBounds(CGRectMake(0, 0, converterNearest(m.xScale * UnitConverterLayout::unitRowWidth),
                             converterNearest(m.xScale * kRowHeight)));
  view->setTransform(reverse);
  auto unit = currentConverter_ ? currentConverter_->unitAtIndex(row) : nullptr;
  // A reused row still holds its former text, so a missing unit has to blank it.
  view->centerLabel()->setText(unit ? unit->unitDisplayName() : "");
  return view;
}

void UnitConverterViewWithPicker::pickerViewDidSelectRowInComponent(const Ref<UIPickerView>& picker, NSInteger row,
                                                                    NSInteger component) {
  auto keep = self<UnitConverterViewWithPicker>();
  if (component == 0) {
    quantitySelected(row);
  } else if (hasUnits() && row >= 0 && row < currentConverter_->count()) {
    // The choice is stored against the row of the quantity wheel, which lets quantitySelected
    // bring it back when the user returns to that quantity.
    model_->selectPickerRowForComponentForUnitAtIndex(row, component, picker->selectedRowInComponent(0));
    if (component == 1) picker->reloadComponent(2);
  }
  updateConversion();
}

// --- Amounts ---

void UnitConverterViewWithPicker::updatefromAmount() {
  const bool offsets = currentConverter_ && currentConverter_->unitsCouldHaveOffsets();
  // Text that is not yet a number still gets a usable amount. Empty text counts as 1 and a lone
  // "-" as -1, but both count as 0 when the units could have offsets. Otherwise the text is
  // parsed, exponent included: "5E3" gives 5000.
  if (fromAmountString_.empty()) {
    fromAmount_ = offsets ? 0 : 1;
  } else if (fromAmountString_ == "-") {
    fromAmount_ = offsets ? 0 : -1;
  } else {
    fromAmount_ = NSString::stringWithString(fromAmountString_)->doubleValue();
  }
}

Ref<HXUnitForConverter> UnitConverterViewWithPicker::leftUnit() const {
  if (!hasUnits() || !unitPickerView_) return nullptr;
  return currentConverter_->unitAtIndex(unitPickerView_->selectedRowInComponent(1));
}

// Reads fromAmount_ without recomputing it, so updatefromAmount must have run after any change to
// the text or the quantity.
void UnitConverterViewWithPicker::updateConversion() {
  // On the first build setupPicker gets here before the panes are made; createSubviews calls again
  // once they are.
  if (!leftDisplayView_ || !rightDisplayView_) return;
  const bool offsets = currentConverter_ && currentConverter_->unitsCouldHaveOffsets();
  leftDisplayView_->setQuantityText(fromAmountString_.empty() ? (offsets ? "0" : "1") : fromAmountString_);
  if (!hasUnits()) {
    convertedAmount_ = std::nan("");
    rightDisplayView_->setQuantityText("No data");
    leftDisplayView_->setUnitName("");
    rightDisplayView_->setUnitName("");
    return;
  }
  const NSInteger a = unitPickerView_->selectedRowInComponent(1), b = unitPickerView_->selectedRowInComponent(2);
  // Must precede the unit names below, as the right one is chosen by the converted amount.
  convertedAmount_ = currentConverter_->quantityOfUnitAtIndexConvertedToUnitAtIndex(fromAmount_, a, b);
  rightDisplayView_->setQuantityText(
      std::isnan(convertedAmount_) ? "No data" : NSString_ToDisplayString::displayStringWithDouble(convertedAmount_));
  auto left = currentConverter_->unitAtIndex(a), right = currentConverter_->unitAtIndex(b);
  leftDisplayView_->setUnitName(left ? left->nameForAmount(fromAmount_) : "");
  rightDisplayView_->setUnitName(right ? right->nameForAmount(convertedAmount_) : "");
}

// --- Keys ---

void UnitConverterViewWithPicker::buttonPressed(const Ref<UIButton>& key) {
  if (!key) return;
  // Cancel and OK pop this screen, which can release its last owner; this reference keeps the view
  // alive for the lines after the dispatch.
  auto keep = self<UnitConverterViewWithPicker>();
  if (Model::m()->soundIsOn()) StaticObjectManager::s()->playSoundNamed("click");
  const std::string title = key->currentTitle();
  if (title == "E def") {
    eDefButtonPressed();
  } else if (title == "Cancel") {
    popOneScreen();
  } else if (title == "OK") {
    OKButtonPressed();
  } else if (title == "+/-") {
    // Toggles only the leading sign: "2E3" becomes "-2E3" and then "2E3" again, and empty text
    // becomes "-" and then empty. The sign of the exponent is not affected.
    if (fromAmountString_.empty()) {
      fromAmountString_ = "-";
    } else if (fromAmountString_.front() == '-') {
      fromAmountString_.erase(0, 1);
    } else {
      fromAmountString_.insert(0, "-");
    }
  } else if (title == "clr") {
    fromAmountString_.clear();
  } else if (title == "del") {
    if (!fromAmountString_.empty()) fromAmountString_.pop_back();
  } else if (title != "Settings") {
    fromAmountString_ += title;
  }
  updatefromAmount();
  updateConversion();
  // Set after the dispatch, so that during it lastButtonPressed_ still names the key pressed
  // before this one.
  lastButtonPressed_ = key;
}

void UnitConverterViewWithPicker::eDefButtonPressed() {
  // Any other key in between makes this a first press again. Typing "12" and then this key gives
  // "12E"; pressing it once more gives "12" back.
  if (!lastButtonPressed_ || lastButtonPressed_ != eButton_) {
    fromAmountString_ += "E";
    return;
  }
  // The second press takes back the E of the first and opens the definition of the left unit.
  if (!fromAmountString_.empty()) fromAmountString_.pop_back();
  // No units to define against, and no user units for the currency (they would never show).
  if (!hasUnits() || isCurrency(*currentConverter_)) return;
  defineUnitButtonPressed();
}

Ref<CalculatorViewController> UnitConverterViewWithPicker::lowestCalculator() const {
  auto controller = controller_.lock();
  auto navigation = controller ? controller->navigationController() : nullptr;
  if (!navigation) return nullptr;
  // The stack runs from the root upwards, so the first calculator found is the lowest.
  for (const auto& screen : navigation->viewControllers()) {
    if (auto calculator = cast<CalculatorViewController>(screen)) return calculator;
  }
  return nullptr;
}

void UnitConverterViewWithPicker::popOneScreen() {
  auto controller = controller_.lock();
  if (auto navigation = controller ? controller->navigationController() : nullptr)
    navigation->popViewControllerAnimated(true);
}

void UnitConverterViewWithPicker::OKButtonPressed() {
  auto keep = self<UnitConverterViewWithPicker>();
  auto calculator = lowestCalculator();
  // Without units there is no result, and without a calculator nobody to receive it; OK then
  // behaves like Cancel.
  if (!hasUnits() || !calculator) {
    popOneScreen();
    return;
  }
  const NSInteger a = unitPickerView_->selectedRowInComponent(1), b = unitPickerView_->selectedRowInComponent(2);
  auto named = alloc<NamedExpression>()->init();
  // The name is built from the same amount and rows that produced convertedAmount_.
  named->setName(currentConverter_->stringForConversionOfQuantityOfUnitAtIndexToUnitAtIndex(fromAmount_, a, b));
  named->setEpObject(Number::numberWithComplex(ComplexDouble(convertedAmount_, 0)));
  auto controller = controller_.lock();
  // A calculator is found only through a live controller with a navigation stack, so neither is
  // tested again here.
  controller->navigationController()->popToViewControllerAnimated(calculator, true);
  calculator->namedExpressionSelected(named);
}

void UnitConverterViewWithPicker::defineUnitButtonPressed() {
  auto controller = controller_.lock();
  auto navigation = controller ? controller->navigationController() : nullptr;
  auto left = leftUnit();
  if (!navigation || !left || !currentConverter_) return;
  // If the user already has a unit of their own that the model matches to the left one, it is
  // opened for editing; otherwise the screen starts with a blank unit in the new mode.
  auto mine = model_->myUnitConsistentWithQuantityUnit(*currentConverter_, *left);
  const bool editing = mine != nullptr;
  auto unit = editing ? mine : alloc<HXUnitForConverter>()->init();
  auto screen = alloc<DefineAUnitViewController>()->initWithQuantityUnitUnitConverterModelMode(
      currentConverter_, unit, model_, editing ? DefineAUnitModeEdit : DefineAUnitModeNew);
  if (!screen) return;
  // A back button takes its title from the item of the screen beneath, so it is set on this
  // controller and not on the one being pushed.
  controller->navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "cancel", UIBarButtonItemStyleBordered, nullptr, nullptr));
  navigation->pushViewControllerAnimated(screen, true);
}
