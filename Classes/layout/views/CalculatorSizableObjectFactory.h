#pragma once
// The application's sizable-object factory, installed at launch: expressions become expression
// views, editable entries labels of their input text, and objects that stand for an expression the
// view of that expression; everything else goes to the library's rules.

#include "QVLibrary/Classes/layout/views/QVSizableObjectFactory.h"

class CalculatorSizableObjectFactory : public QVSizableObjectFactory {
  NS_CLASS(CalculatorSizableObjectFactory, QVSizableObjectFactory)
 public:
  static Ref<QVSizableObjectFactory> factory() { return factoryOfClass<CalculatorSizableObjectFactory>(); }

  Ref<NSObject> newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent, const Ref<QVStyleSheet>& sheet,
                                                           const Ref<NSObject>& object) override;
};
