/*
 * Runs the screen that creates or edits a unit, moving text between the form and the unit object.
 * updateViews fills the fields from the unit and updateUnit writes them back; both run whenever a
 * field ends editing, so the unit changes while the user types from field to field, well before
 * Save. In edit mode a copy taken at the start allows this to be undone. Save and Delete report to
 * the converter model and pop the screen, while leaving in another way counts as cancelling.
 */
#include "Classes/converters/units/DefineAUnitViewController.h"

#include <algorithm>

#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/HXLabeledTextField.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(DefineAUnitViewController);

Ref<DefineAUnitViewController> DefineAUnitViewController::initWithQuantityUnitUnitConverterModelMode(
    const Ref<HXQuantity>& quantity, const Ref<HXUnitForConverter>& unit, const Ref<UnitConverterModel>& model,
    NSInteger mode) {
  if (!super::init()) return nullptr;
  // layoutView computes a frame that already allows for the bars, so automatic insets would count
  // them twice.
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  mode_ = mode;
  quantity_ = quantity;
  unit_ = unit;
  unitConverterModel_ = model;
  // Taken before any field can write to the unit, so it holds the values that a cancel restores. A
  // new unit gets no copy.
  if (mode == DefineAUnitModeEdit && unit) originalUnit_ = cast<HXUnitForConverter>(unit->copy());
  recomputeTitle();
  return self<DefineAUnitViewController>();
}

void DefineAUnitViewController::recomputeTitle() { setTitle(computeTitleString().value_or("")); }

void DefineAUnitViewController::setQuantity(const Ref<HXQuantity>& quantity) {
  // Compares the objects, not their contents: handing in the same quantity again leaves the title
  // alone.
  if (quantity == quantity_) return;
  quantity_ = quantity;
  recomputeTitle();
}

void DefineAUnitViewController::setUnit(const Ref<HXUnitForConverter>& unit) {
  if (unit == unit_) return;
  unit_ = unit;
  recomputeTitle();
}

void DefineAUnitViewController::setDefineAUnitMode(NSInteger mode) {
  if (mode == mode_) return;
  mode_ = mode;
  recomputeTitle();
}

// For a quantity named "length" a new unit gives "new unit of length"; editing "furlong" gives
// "editing furlong". An unknown mode has no text, and recomputeTitle turns that into an empty
// title.
std::optional<std::string> DefineAUnitViewController::computeTitleString() const {
  if (mode_ == DefineAUnitModeEdit) return "editing " + (unit_ ? unit_->unitName() : "");
  if (mode_ == DefineAUnitModeNew) return "new unit of " + (quantity_ ? quantity_->quantityName() : "");
  return std::nullopt;
}

std::string DefineAUnitViewController::conversionText() const {
  // The placeholder name keeps the label readable before a name is typed: "1 [unit name] in
  // meters" turns into "1 furlong in meters" once the unit is called furlong.
  const std::string name = unit_ && !unit_->unitName().empty() ? unit_->unitName() : "[unit name]";
  return "1 " + name + " in " + (quantity_ ? quantity_->mainUnitPluralName().value_or("") : "");
}

void DefineAUnitViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  defineAUnitView_ =
      alloc<DefineAUnitView>()->initWithConverterUnitModelMode(quantity_, unit_, unitConverterModel_, mode_);
  view()->addSubview(defineAUnitView_);
  updateViews();
  // The closures hang on buttons that this controller owns through its view, so a strong reference
  // to the controller would keep both alive forever.
  Weak<DefineAUnitViewController> weak = self<DefineAUnitViewController>();
  defineAUnitView_->saveButton()->addTargetActionForControlEvents(
      nullptr,
      [weak](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weak.lock()) me->saveButtonPressed();
      },
      UIControlEventTouchUpInside);
  defineAUnitView_->deleteButton()->addTargetActionForControlEvents(
      nullptr,
      [weak](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weak.lock()) me->deleteButtonPressed();
      },
      UIControlEventTouchUpInside);
  // As delegate of the fields the controller learns when editing ends; without it typed text would
  // reach the unit only through Save.
  auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<DefineAUnitViewController>());
  for (const auto& row : {defineAUnitView_->unitNameView(), defineAUnitView_->pluralUnitNameView(),
                          defineAUnitView_->unitConversionView(), defineAUnitView_->zeroOffsetView(),
                          defineAUnitView_->unitAbbreviationView()})
    row->textField()->setDelegate(delegate);
}

void DefineAUnitViewController::viewWillAppear(bool animated) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, animated);
  UIViewController::viewWillAppear(animated);
  layoutView();
}

void DefineAUnitViewController::viewDidAppear(bool animated) {
  UIViewController::viewDidAppear(animated);
  // Repeated after the transition, as the frame depends on which bars are on screen.
  layoutView();
}

void DefineAUnitViewController::layoutView() {
  if (!defineAUnitView_) return;
  defineAUnitView_->setFrame(UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(
      self<UIViewController>(), true, true, true));
}

void DefineAUnitViewController::viewWillDisappear(bool animated) {
  UIViewController::viewWillDisappear(animated);
  auto navigation = navigationController();
  const auto* stack = navigation ? &navigation->viewControllers() : nullptr;
  const bool onStack = stack && std::find(stack->begin(), stack->end(), self<UIViewController>()) != stack->end();
  // Disappearing alone does not mean leaving: a screen pushed on top also triggers it, but then
  // this controller is still on the stack and the edits stay. Once popped it is no longer found
  // there, and unless leave set the flag, the edits are rolled back. Having no navigation
  // controller counts as having left.
  if (!onStack && !disappearingDueToCauseOtherThanCancelButtonPress_) cancelButtonPressed();
}

void DefineAUnitViewController::updateViews() {
  if (!defineAUnitView_ || !unit_) return;
  auto view = defineAUnitView_;
  view->unitNameView()->textField()->setText(unit_->unitName());
  // The field shows only a plural that was explicitly stored; the plural the unit currently
  // answers with goes in as placeholder, so the user sees what an empty field would give. The
  // abbreviation works the same way.
  view->pluralUnitNameView()->textField()->setText(unit_->storedPluralUnitName().value_or(""));
  view->pluralUnitNameView()->textField()->setPlaceholder(unit_->pluralUnitName());
  view->unitConversionView()->textField()->setText(unit_->unitConversionString().value_or(""));
  view->unitAbbreviationView()->textField()->setText(unit_->storedUnitAbbreviation().value_or(""));
  view->unitAbbreviationView()->textField()->setPlaceholder(unit_->defaultAbbreviation());
  view->unitConversionView()->label()->setText(conversionText());
  // Refilling the form clears an earlier error, so the message goes as soon as a field ends
  // editing, even if the name is still empty.
  view->removeErrorMessage();
  view->setNeedsLayout();
}

void DefineAUnitViewController::updateUnit() {
  if (!defineAUnitView_ || !unit_) return;
  auto view = defineAUnitView_;
  unit_->setUnitName(view->unitNameView()->textField()->text());
  const std::string plural = view->pluralUnitNameView()->textField()->text();
  // An empty field is stored as no value rather than as an empty plural, which keeps "nothing
  // entered" distinct. Name and conversion are stored as typed, empty or not.
  unit_->setStoredPluralUnitName(plural.empty() ? std::nullopt : std::optional<std::string>(plural));
  unit_->setUnitConversionString(view->unitConversionView()->textField()->text());
  const std::string abbreviation = view->unitAbbreviationView()->textField()->text();
  unit_->setStoredUnitAbbreviation(abbreviation.empty() ? std::nullopt : std::optional<std::string>(abbreviation));
}

void DefineAUnitViewController::leave() {
  // Has to come before the pop, which leads to viewWillDisappear; with the flag still false, that
  // would undo the edits just saved.
  disappearingDueToCauseOtherThanCancelButtonPress_ = true;
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void DefineAUnitViewController::saveButtonPressed() {
  auto keep = self<DefineAUnitViewController>();
  // A field may still be in the middle of editing when Save is tapped, so its text is fetched here
  // before the name is checked.
  updateUnit();
  // Only the name is checked. A missing unit ends with the same message, and the screen stays
  // open.
  if (!unit_ || unit_->unitName().empty()) {
    if (defineAUnitView_) defineAUnitView_->addErrorMessage();
    return;
  }
  unitConverterModel_->addUserDefinedUnitQuantityName(unit_, quantity_->quantityName());
  leave();
}

void DefineAUnitViewController::deleteButtonPressed() {
  auto keep = self<DefineAUnitViewController>();
  // A unit that is still new has not been added to the model by this screen, so there is nothing
  // to delete.
  if (mode_ != DefineAUnitModeEdit || !unit_) return;
  unitConverterModel_->deleteUserDefinedUnitQuantityName(unit_, quantity_->quantityName());
  leave();
}

void DefineAUnitViewController::cancelButtonPressed() {
  // Copies the old values back into the same object instead of swapping the pointer, so whoever
  // else holds this unit sees them restored too. A new unit needs no undo, as only Save hands it
  // to the model.
  if (mode_ == DefineAUnitModeEdit && unit_ && originalUnit_) unit_->copyIvarsOfUnit(*originalUnit_);
}

bool DefineAUnitViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
  // Giving up focus makes the field ask textFieldShouldEndEditing, which stores the text;
  // returning false then suppresses the Return key's default action.
  field->resignFirstResponder();
  return false;
}

bool DefineAUnitViewController::textFieldShouldEndEditing(const Ref<UITextField>&) {
  // The order matters: refilling the form first would overwrite the text just typed with the
  // unit's old values. Afterwards the refill brings the placeholders and the conversion label in
  // line with the new name.
  updateUnit();
  updateViews();
  return true;
}
