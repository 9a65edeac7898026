/*
 * Chooses by runtime type what a row entry is made from, trying a sizable view, a text, a boxed
 * size and an array in that order. An array leads back here through the row it builds. One
 * installed factory is shared by the whole program, so a subclass put in its place serves nested
 * rows too.
 */
#include "QVLibrary/Classes/layout/views/QVSizableObjectFactory.h"

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"

NS_REGISTER_CLASS(QVSizableObjectFactory);

Ref<QVSizableObjectFactory>& QVSizableObjectFactory::installed() {
  // A local static is created on first use and starts out null; factoryOfClass fills it when it
  // finds it so.
  static Ref<QVSizableObjectFactory> shared;
  return shared;
}

// After null is set, the next call of factory() makes and installs a new one.
void QVSizableObjectFactory::setFactory(const Ref<QVSizableObjectFactory>& factory) { installed() = factory; }

Ref<NSObject> QVSizableObjectFactory::newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent,
                                                                                 const Ref<QVStyleSheet>& sheet,
                                                                                 const Ref<NSObject>& object) {
  const auto parentView = cast<UIView>(parent);
  if (const auto view = cast<UIView>(object); view && dynamic_cast<QVSizable*>(view.get())) {
    // The caller's own view is returned, not a copy, and the sheet is not applied to it.
    QVMoveViewToParent(*view, parentView);
    return view;
  }
  Ref<NSObject> made;
  if (const auto text = cast<NSString>(object))
    return QVLabel::newLabelWithParentStylesheetText(parentView, sheet, text->string());
  // A value that holds something other than a size passes on to the array test and ends in the
  // report.
  if (const auto value = cast<NSValue>(object); value && value->holds<CGSize>()) {
    made = QVSizableObjectFixed::newWithParentStylesheetSize(parent, sheet, value->CGSizeValue());
  } else if (const auto array = cast<NSArray>(object)) {
    made = QVRowView::newWithParentStylesheetArray(parentView, sheet, array);
  }
  if (!made) reportErrorCondition();
  return made;
}
