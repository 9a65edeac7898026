/*
 * Builds and arranges the form for defining or editing a unit: labelled text rows, the buttons and
 * an optional error line. The initializer creates the rows and writes example labels from the
 * quantity's main unit; the field contents and the conversion row's label are left to the
 * controller. Positions come from layoutSubviews, which scales the rows with the height and places
 * the buttons according to the mode given at creation. Adding the error line asks for a new
 * layout, since the label starts without a size.
 */
#include "Classes/converters/units/DefineAUnitView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/HXLabeledTextField.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(DefineAUnitView);

namespace {
Ref<UIButton> imageButton(const char* title, const char* image) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  button->setTitleForState(title, UIControlStateNormal);
  button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed(image), UIControlStateNormal);
  button->titleLabel()->setFont(DefineAUnitView::font());
  return button;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

Ref<UIFont> DefineAUnitView::font() {
  const CGFloat size = UIFont::systemFontSize();
  const CGSize screen = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication());
  // For example, a system size of 14 stays 14 on a screen 320 wide and becomes 22 on one 768 wide,
  // as 14 × 1.6 = 22.4 loses its fraction.
  return UIFont::systemFontOfSize(screen.width < 500 ? size : std::trunc(size * 1.6));
}

Ref<DefineAUnitView> DefineAUnitView::initWithConverterUnitModelMode(const Ref<HXQuantity>& quantity,
                                                                     const Ref<HXUnitForConverter>& unit,
                                                                     const Ref<UnitConverterModel>& model,
                                                                     NSInteger mode) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  // Set before anything else is built, because mainUnit reads the quantity for the example texts
  // below. Without a quantity or main unit the examples are simply empty.
  quantity_ = quantity;
  unit_ = unit;
  model_ = model;
  mode_ = mode;
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0.85, 1));
  auto main = mainUnit();
  unitNameView_ = makeRow();
  unitNameView_->label()->setText("Unit name (e.g. " + quoted(main ? main->unitName() : "") + ")");
  unitNameView_->textField()->setPlaceholder("tap to enter");
  unitNameView_->textField()->setAutocapitalizationType(UITextAutocapitalizationTypeSentences);
  // No placeholder is set here or on the abbreviation row: the controller shows the unit's own
  // derived plural and abbreviation there.
  pluralUnitNameView_ = makeRow();
  pluralUnitNameView_->label()->setText("plural (e.g. " + quoted(main ? main->pluralUnitName() : "") + ")");
  pluralUnitNameView_->textField()->setAutocapitalizationType(UITextAutocapitalizationTypeSentences);
  unitConversionView_ = makeRow();
  // The keyboard opens on digits and punctuation but does not limit the input, so the field's text
  // is still an arbitrary string.
  unitConversionView_->textField()->setKeyboardType(UIKeyboardTypeNumbersAndPunctuation);
  unitConversionView_->textField()->setPlaceholder("tap to enter");
  // Units defined here have no offset: the row exists but is never shown or read.
  zeroOffsetView_ = makeRow();
  zeroOffsetView_->setHidden(true);
  unitAbbreviationView_ = makeRow();
  unitAbbreviationView_->label()->setText("abbreviation (e.g. " + (main ? main->unitAbbreviation() : "") + ")");
  saveButton_ = imageButton("Save", "buttonMedGreen");
  addSubview(saveButton_);
  deleteButton_ = imageButton("Delete Unit", "buttonMedRed");
  addSubview(deleteButton_);
  return self<DefineAUnitView>();
}

// Makes a row with the look and keyboard behaviour shared by the whole form. The row is handed
// this view as its parent, while the buttons are added as subviews by the initializer.
Ref<HXLabeledTextField> DefineAUnitView::makeRow() {
  auto row = alloc<HXLabeledTextField>()->initWithParent(self<UIView>());
  row->setMargins(UIEdgeInsetsMake(10, 10, 10, 10));
  row->setFont(font());
  auto field = row->textField();
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(field);
  field->setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
  // The Done key reaches the field's delegate, which the controller sets and which closes the
  // keyboard.
  field->setReturnKeyType(UIReturnKeyDone);
  return row;
}

Ref<HXUnitForConverter> DefineAUnitView::mainUnit() const { return quantity_ ? quantity_->mainUnit() : nullptr; }

void DefineAUnitView::addErrorMessage() {
  // A second failed Save finds the label already there, so messages do not pile up.
  if (errorLabel_) return;
  errorLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  errorLabel_->setText("Name is required");
  errorLabel_->setTextColor(UIColor::redColor());
  errorLabel_->setTextAlignment(NSTextAlignmentCenter);
  errorLabel_->setBackgroundColor(UIColor::clearColor());
  errorLabel_->setFont(font());
  addSubview(errorLabel_);
  setNeedsLayout();
}

void DefineAUnitView::removeErrorMessage() {
  if (!errorLabel_) return;
  errorLabel_->removeFromSuperview();
  // Clearing the reference matters as much as removing the label: layoutSubviews skips a null
  // label, and addErrorMessage makes a new one only when there is none.
  errorLabel_ = nullptr;
}

void DefineAUnitView::layoutSubviews() {
  UIView::layoutSubviews();
  checkCondition(zeroOffsetView_ != nullptr);
  const CGSize size = bounds().size;
  // Each row takes 12% of the height in whole points: a height of 460 gives 55.2, cut to 55, so
  // the rows start at 0, 55, 110 and 165.
  const CGFloat r = std::trunc(0.12 * size.height);
  CGFloat y = 0;
  for (const auto& row : {unitNameView_, pluralUnitNameView_, unitConversionView_, unitAbbreviationView_}) {
    row->setFrame(CGRectMake(0, y, size.width, r));
    y += r;
  }
  // The buttons start 10 points below the fourth row, at 4 × 55 + 10 = 230 in the same example.
  const CGFloat y0 = 4 * r + 10;
  const bool editing = mode_ == DefineAUnitModeEdit;
  const CGSize saveFit = saveButton_->sizeThatFits(CGSizeMake(size.width, size.height));
  // Wide enough for the title plus 20 points, but at least 16% of the width. At a width of 320 a
  // title 40 wide gives max(60, 51.2) = 60. Save then starts at 130, centred, for a new unit, or
  // at 185.6 while editing.
  const CGFloat saveWidth = std::max(saveFit.width + 20, 0.16 * size.width);
  saveButton_->setFrame(
      CGRectMake(editing ? 0.58 * size.width : (size.width - saveWidth) / 2, y0, saveWidth, saveFit.height));
  if (editing) {
    const CGSize fit = deleteButton_->sizeThatFits(CGSizeMake(size.width, size.height));
    deleteButton_->setHidden(false);
    // Placed leftwards from 42% of the width, leaving a gap before Save at 58%. At a width of 320
    // a title 90 wide makes a button 110 wide, from 24.4 to 134.4.
    deleteButton_->setFrame(
        CGRectMake(0.42 * size.width - (fit.width + 20), y0, std::max(fit.width + 20, 0.16 * size.width), fit.height));
  } else {
    deleteButton_->setHidden(true);
  }
  if (errorLabel_) {
    // A new unit has no Delete button: the line goes under the row of buttons.
    const CGFloat above = editing ? CGRectGetMaxY(deleteButton_->frame()) : CGRectGetMaxY(saveButton_->frame());
    errorLabel_->setFrame(CGRectMake(20, above + 10, size.width - 40, 40));
  }
}
