/*
 * Shows one measure as a name label, a text field and a degree sign that trails the text. The
 * datum is only read here; what the user types leaves through the field's delegate. An update
 * copies the datum's value and colour into the field first and places the degree sign second,
 * because the sign takes its position and colour from the field. Editing events, layout passes and
 * a change of the angle flag refresh the sign too.
 */
#include "Classes/matrices/solvers/TriangleDatumView.h"

#include <algorithm>
#include <cmath>

#include "Classes/matrices/solvers/DoubleWithSource.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(TextFieldControllingKeyValue);
NS_REGISTER_CLASS(TriangleDatumView);

Ref<TextFieldControllingKeyValue> TextFieldControllingKeyValue::initWithFrameDelegate(
    CGRect frame, const Weak<UITextFieldDelegate>& delegate) {
  super::initWithFrame(frame);
  setDelegate(delegate);
  return self<TextFieldControllingKeyValue>();
}

// The text is measured at the full font size, although the field may shrink it to fit, so the
// result is capped: in a field 70 wide it never exceeds 64.
CGFloat TextFieldControllingKeyValue::textWidth() const {
  const CGFloat width = NSStringDrawing::sizeWithFont(text(), font()).width;
  return std::min(width, bounds().size.width - 6);
}

CGFloat TriangleDatumView::qvqv_scaleFactor() { return UIDevice_QVAdditions::qvIsPad() ? 2 : 1; }

Ref<TriangleDatumView> TriangleDatumView::initWithFrameDelegateKey(CGRect frame,
                                                                   const Weak<UITextFieldDelegate>& delegate,
                                                                   const std::string& key) {
  super::initWithFrame(frame);
  const bool pad = UIDevice_QVAdditions::qvIsPad();
  auto font = UIFont::systemFontOfSize(std::floor(UIFont::systemFontSize() * qvqv_scaleFactor()));
  setBackgroundColor(UIColor::clearColor());

  nameLabel_ = alloc<UILabel>()->initWithFrame(labelFrame());
  // The last character of the key is the letter shown: "angleA" gives "A=" and "a" gives "a=". An
  // empty key gives a space, because back() on an empty string is undefined.
  nameLabel_->setText(std::string(1, key.empty() ? ' ' : key.back()) + "=");
  nameLabel_->setTextAlignment(NSTextAlignmentRight);
  nameLabel_->setFont(font);
  nameLabel_->setBackgroundColor(UIColor::clearColor());
  addSubview(nameLabel_);

  valueTextField_ = alloc<TextFieldControllingKeyValue>()->initWithFrameDelegate(textFieldFrame(), delegate);
  valueTextField_->setKey(key);
  valueTextField_->setKeyboardType(UIKeyboardTypeNumbersAndPunctuation);
  valueTextField_->setReturnKeyType(UIReturnKeyDone);
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(valueTextField_);
  valueTextField_->setAdjustsFontSizeToFitWidth(true);
  valueTextField_->setMinimumFontSize(pad ? 15 : 10);
  valueTextField_->setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
  valueTextField_->setText("");
  valueTextField_->setFont(font);
  valueTextField_->setBackgroundColor(UIColor::clearColor());
  // The action is attached to a field this view owns, so it captures the view weakly; a strong
  // capture would let the view keep itself alive.
  auto weakSelf = this->weakSelf<TriangleDatumView>();
  valueTextField_->addTargetActionForControlEvents(
      self<TriangleDatumView>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->updateDegreesLabel();
      },
      UIControlEventEditingChanged | UIControlEventValueChanged);
  addSubview(valueTextField_);

  degreesLabel_ = alloc<UILabel>()->initWithFrame(degreesLabelFrame());
  degreesLabel_->setFont(font);
  degreesLabel_->setBackgroundColor(UIColor::clearColor());
  addSubview(degreesLabel_);
  return self<TriangleDatumView>();
}

void TriangleDatumView::setIsAngle(bool angle) {
  isAngle_ = angle;
  updateDegreesLabel();
}

CGRect TriangleDatumView::labelFrame() const {
  const CGSize size = bounds().size;
  // In a cell 110 wide the label runs from x = 10 to x = 40, and the text field starts at 41.
  return CGRectMake(size.width / 11, 0, 3 * size.width / 11, size.height);
}

CGRect TriangleDatumView::textFieldFrame() const {
  const CGRect label = labelFrame();
  return CGRectMake(CGRectGetMaxX(label) + 1, label.origin.y, 70 * qvqv_scaleFactor(), label.size.height);
}

CGRect TriangleDatumView::degreesLabelFrame() const {
  const CGRect field = textFieldFrame();
  // The sign starts where the text ends: with the field at x = 41 and text 20 wide it stands at
  // 61. Before the field exists the text counts as 0 wide.
  const CGFloat x = field.origin.x + (valueTextField_ ? valueTextField_->textWidth() : 0);
  const CGFloat y = field.origin.y - (UIDevice_QVAdditions::qvIsPad() ? 10 : 5);
  return CGRectMake(x, y, 15 * qvqv_scaleFactor(), field.size.height);
}

void TriangleDatumView::update() {
  updateText();
  updateDegreesLabel();
}

void TriangleDatumView::updateText() {
  if (!datum_ || !valueTextField_) return;
  const std::string text = datum_->stringValue();
  valueTextField_->setText(text);
  // An empty field counts as not computed, so it turns black and whatever is typed into it next
  // does not start out red.
  const bool computed = !datum_->isEntered() && !text.empty();
  valueTextField_->setTextColor(computed ? UIColor::redColor() : UIColor::blackColor());
}

void TriangleDatumView::updateDegreesLabel() {
  if (!degreesLabel_ || !valueTextField_) return;
  degreesLabel_->setFrame(degreesLabelFrame());
  degreesLabel_->setTextColor(valueTextField_->textColor());
  const bool shown = isAngle_ && !valueTextField_->text().empty() && !valueTextField_->isEditing();
  degreesLabel_->setText(shown ? "°" : "");
}

void TriangleDatumView::resign() {
  // Giving up first responder ends the edit, and that is when the delegate hears of the typed
  // text.
  if (valueTextField_) valueTextField_->resignFirstResponder();
}

void TriangleDatumView::layoutSubviews() {
  UIView::layoutSubviews();
  if (nameLabel_) nameLabel_->setFrame(labelFrame());
  if (valueTextField_) valueTextField_->setFrame(textFieldFrame());
  // This comes after the field has its new frame, because the cap in textWidth reads the field's
  // bounds.
  updateDegreesLabel();
}

void TriangleDatumView::touchesEnded(const UITouchSet&, UIEvent*) {
  if (valueTextField_) valueTextField_->becomeFirstResponder();
}
