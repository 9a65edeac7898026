#include "Classes/layout/views/CalculatorSizableObjectFactory.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/Calculation.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(CalculatorSizableObjectFactory);

Ref<NSObject> CalculatorSizableObjectFactory::newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent,
                                                                                         const Ref<QVStyleSheet>& sheet,
                                                                                         const Ref<NSObject>& object) {
  const auto parentView = cast<UIView>(parent);
  // A calculation under a calculator sheet is shown by a calculation view, which the matrix screens
  // bring; until then every calculation takes the road of one under another sheet: the
  // soft-assertion line, then the library's rules.
  if (cast<Calculation>(object)) reportErrorCondition();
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
