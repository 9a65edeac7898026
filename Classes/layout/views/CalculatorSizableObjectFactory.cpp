#include "Classes/layout/views/CalculatorSizableObjectFactory.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(CalculatorSizableObjectFactory);

Ref<NSObject> CalculatorSizableObjectFactory::newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent,
                                                                                         const Ref<QVStyleSheet>& sheet,
                                                                                         const Ref<NSObject>& object) {
  const auto parentView = cast<UIView>(parent);
  // A calculation under a calculator sheet is shown by a calculation view; under another sheet it
  // is reported and takes the rules below.
  if (const auto calculation = cast<Calculation>(object)) {
    if (cast<CalculatorStyleSheet>(sheet))
      return CalculationView::newViewWithParentStylesheetCalculation(parentView, sheet, calculation);
    reportErrorCondition();
  }
  if (const auto expression = cast<Expression>(object))
    return alloc<QVExpressionView>()->initWithParentExpressionStylesheet(parentView, expression, sheet);
  if (auto* input = dynamic_cast<QVInputProtocol*>(object.get())) {
    const auto label = alloc<QVLabel>()->initWithParentStylesheet(parentView, sheet);
    label->setText(input->toInputDisplayString());
    return label;
  }
  // An object that stands for an expression (a token list, a named result) is shown as that
  // expression; one that answers itself would lead back here, and takes the library's rules.
  if (auto* holder = dynamic_cast<ExpressionProtocol*>(object.get())) {
    const auto expression = holder->expression();
    if (expression != object) return newSizableObjectWithParentStylesheetObject(parent, sheet, expression);
  }
  return QVSizableObjectFactory::newSizableObjectWithParentStylesheetObject(parent, sheet, object);
}
