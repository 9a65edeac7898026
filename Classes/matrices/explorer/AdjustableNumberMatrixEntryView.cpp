/*
 * Shows one adjustable matrix entry as a number with a plus and a minus button. A press computes
 * the next value, writes it into the shared number object, refreshes the label and posts a
 * notification so that listeners can redraw. The sizer derives the whole size from the button font
 * alone and then splits it into the three frames, so its size must be computed before the frames
 * are read. The number's value never affects the size, and a press therefore causes no layout
 * shift.
 */
#include "Classes/matrices/explorer/AdjustableNumberMatrixEntryView.h"

#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/Number.h"
#include "Classes/matrices/explorer/AdjustableNumberMatrixView.h"
#include "Classes/matrices/explorer/CatView.h"
#include "Classes/matrices/views/CalculatorComplexLabel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/containers/QVBackgroundInsetButton.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerCache.h"

NS_REGISTER_CLASS(SizerAdjustableNumberMatrixEntry);
NS_REGISTER_CLASS(AdjustableNumberMatrixEntryView);

// Falls back to the system font size when the sheet, its "button" subsheet or the font is missing,
// so a size can still be computed.
CGFloat SizerAdjustableNumberMatrixEntry::buttonPointSizeOfSheet(const Ref<QVStyleSheet>& sheet) {
  const auto button = sheet ? sheet->subsheetWithKey("button") : nullptr;
  const auto font = button ? button->effectiveFont() : nullptr;
  return font ? font->pointSize() : UIFont::systemFontSize();
}

// A point size of 18 gives a width of 61 + 16 = 77 and a height of 37 + 12 = 49 plus three
// margins. The result is recorded because the frame methods read it back through size().
bool SizerAdjustableNumberMatrixEntry::computeAllWithObjectStylesheet(const Ref<NSObject>& object,
                                                                      const Ref<QVStyleSheet>& sheet) {
  const CGFloat p = buttonPointSizeOfSheet(sheet);
  const CGFloat w = std::trunc(3.4 * p) + 16;
  const CGFloat h = 3 * kMargin + std::trunc(2.1 * p) + 12;
  recordSizeObjectSheet(CGSizeMake(w, h), object, sheet);
  return QVSizeIsKnown(CGSizeMake(w, h));
}

// Fills the upper half from about two fifths of the width to the right edge. At a width of 77 it
// starts 30 past the margin.
CGRect SizerAdjustableNumberMatrixEntry::incrementButtonFrame() {
  const CGSize size = this->size();
  const CGFloat x = kMargin + std::trunc(0.4 * size.width);
  return CGRectMake(x, 0, size.width - x, std::trunc(0.5 * size.height));
}

// Repeats the upper button directly beneath it. The half height is truncated, so a height of 61
// gives two buttons of 30 and leaves one point free at the bottom.
CGRect SizerAdjustableNumberMatrixEntry::decrementButtonFrame() {
  CGRect frame = incrementButtonFrame();
  frame.origin.y = CGRectGetMaxY(frame);
  return frame;
}

// The extra offset moves the left edge only; the right edge stays one margin short of the middle.
CGRect SizerAdjustableNumberMatrixEntry::numberLabelFrame() {
  const CGSize size = this->size();
  return CGRectMake(kMargin + kLabelDX, kMargin, size.width / 2 - 2 * kMargin - kLabelDX, size.height - 2 * kMargin);
}

// Steps grow with the distance from zero: 0.2 up to 2, 0.5 up to 5, then 1. Multiplying by the
// direction makes p positive when moving away from zero, and the uneven comparisons let a step
// back retrace the step out. From 2, up gives 2.5 and down gives 1.8; from 2.5, down gives 2
// again. A step that would pass 10 either way is refused, so 10 stays 10.
double AdjustableNumberMatrixEntryView::tweakOfNumberDirection(double value, int direction) {
  // Rounding removes the drift of repeated 0.2 steps, so that values meet the limits 2 and 5
  // exactly.
  const double x = MyMath::roundIfCloseToInteger(value);
  const double p = x * direction;
  const double step = p < -5 || p >= 5 ? 1 : p >= 2 || p < -2 ? 0.5 : 0.2;
  const double next = MyMath::roundIfCloseToInteger(x + step * direction);
  return std::fabs(next) > 10 ? x : next;
}

Ref<AdjustableNumberMatrixEntryView> AdjustableNumberMatrixEntryView::initWithParentStylesheetNumber(
    const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet, const Ref<Number>& number) {
  if (!super::initWithParentStylesheet(parent, sheet)) return nullptr;
  // Kept as a shared object, not a copy: step() writes into it, and its other holders see the
  // change.
  number_ = number;
  incrementButton_ = newButton("+", 1);
  decrementButton_ = newButton("-", -1);
  // The sheet is copied before the colour is set, since black text on the original would reach
  // other views that use it.
  auto labelSheet = sheet ? sheet->copySheet() : alloc<QVStyleSheet>()->init();
  labelSheet->setTextColor(UIColor::blackColor());
  numberLabel_ = alloc<CalculatorComplexLabel>()->initWithParentStylesheetComplex(
      self<UIView>(), labelSheet, number ? number->number() : ComplexDouble());
  return self<AdjustableNumberMatrixEntryView>();
}

Ref<QVBackgroundInsetButton> AdjustableNumberMatrixEntryView::newButton(const std::string& title, int direction) {
  auto button = alloc<QVBackgroundInsetButton>();
  button->initWithFrame(CGRectZero);
  button->setTitleForState(title, UIControlStateNormal);
  button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed("BlueButton3"), UIControlStateNormal);
  button->setBackgroundEdgeInsets(UIEdgeInsetsMake(1, 4, 1, 4));
  const auto sheet = stylesheet();
  if (const auto buttonSheet = sheet ? sheet->subsheetWithKey("button") : nullptr)
    button->titleLabel()->setFont(buttonSheet->effectiveFont());
  // The view owns the button, which keeps the handler; a weak reference avoids a cycle between
  // them.
  auto weakSelf = this->weakSelf<AdjustableNumberMatrixEntryView>();
  button->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf, direction](const Ref<UIControl>& sender, UIEvent*) {
        auto me = weakSelf.lock();
        if (!me) return;
        if (direction > 0) {
          me->incrementButtonPressed(sender);
        } else {
          me->decrementButtonPressed(sender);
        }
      },
      UIControlEventTouchUpInside);
  addSubview(button);
  return button;
}

// Only the real part is stepped, and the stored result has an imaginary part of 0. The
// notification goes last, so listeners already find the new value.
void AdjustableNumberMatrixEntryView::step(int direction) {
  if (!number_) return;
  const double value = tweakOfNumberDirection(number_->number().real(), direction);
  number_->setNumber(ComplexDouble(value, 0));
  numberLabel_->setZ(number_->number());
  postNotification();
}

void AdjustableNumberMatrixEntryView::incrementButtonPressed(const Ref<NSObject>&) { step(1); }

void AdjustableNumberMatrixEntryView::decrementButtonPressed(const Ref<NSObject>&) { step(-1); }

void AdjustableNumberMatrixEntryView::postNotification() {
  // The view passes itself as the notification's object, which tells listeners which entry
  // changed.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(CatViewShouldUpdateNotification, self<NSObject>());
}

// Created on first use and kept for later layouts.
Ref<QVSizer> AdjustableNumberMatrixEntryView::sizer() {
  if (!sizer_) sizer_ = cast<SizerAdjustableNumberMatrixEntry>(makeSizer());
  return sizer_;
}

Ref<QVSizer> AdjustableNumberMatrixEntryView::makeSizer() { return alloc<SizerAdjustableNumberMatrixEntry>()->init(); }

void AdjustableNumberMatrixEntryView::layoutSubviews() {
  super::layoutSubviews();
  auto entrySizer = cast<SizerAdjustableNumberMatrixEntry>(sizer());
  if (!checkCondition(entrySizer != nullptr)) return;
  // The three frames below derive from the size computed here, so this call has to precede them.
  entrySizer->computeAllWithObjectStylesheet(self<NSObject>(), stylesheet());
  incrementButton_->setFrame(entrySizer->incrementButtonFrame());
  decrementButton_->setFrame(entrySizer->decrementButtonFrame());
  numberLabel_->setFrame(entrySizer->numberLabelFrame());
}

// Searched for on each call and not stored, so the entry holds no reference back to the matrix
// view around it.
Ref<AdjustableNumberMatrixView> AdjustableNumberMatrixEntryView::adjustableNumberMatrixView() const {
  return UIView_QVAdditions::ancestorOfClass<AdjustableNumberMatrixView>(
      std::const_pointer_cast<UIView>(self<UIView>()));
}
