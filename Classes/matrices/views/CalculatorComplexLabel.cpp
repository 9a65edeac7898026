/*
 * Keeps a complex number and the label's text in step, formatting the text again whenever the
 * number changes.
 */
#include "Classes/matrices/views/CalculatorComplexLabel.h"

#include "Classes/expression/NSString_ToDisplayString.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(CalculatorComplexLabel);

Ref<CalculatorComplexLabel> CalculatorComplexLabel::initWithParentStylesheetComplex(const Ref<UIView>& parent,
                                                                                    const Ref<QVStyleSheet>& sheet,
                                                                                    ComplexDouble z) {
  if (!super::initWithParentStylesheet(parent, sheet)) return nullptr;
  // Stored directly and not through setZ, which would return early, leaving no text, if z equalled
  // the field's starting value.
  z_ = z;
  updateText();
  return self<CalculatorComplexLabel>();
}

void CalculatorComplexLabel::setZ(ComplexDouble z) {
  // Both parts must match to skip the formatting.
  if (z.real() == z_.real() && z.imag() == z_.imag()) return;
  z_ = z;
  updateText();
}

void CalculatorComplexLabel::updateText() { setText(NSString_ToDisplayString::displayStringWithComplex(z_)); }
