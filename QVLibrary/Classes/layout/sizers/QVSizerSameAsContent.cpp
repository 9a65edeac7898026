/*
 * Answers an object's size without measuring the object itself: one sizer passes the question on
 * to the object's content view, the other reads a size the object holds. Both reach what they need
 * by casting to a small interface.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerSameAsContent.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVSizerSameAsContent);
NS_REGISTER_CLASS(QVSizerReadFromObject);

Ref<UIView> QVSizerSameAsContent::contentOfObject(const Ref<NSObject>& object) {
  auto* holder = dynamic_cast<QVContentViewHolding*>(object.get());
  auto content = holder ? holder->contentView() : nullptr;
  // Casting a null pointer gives null, so this one test covers an object that holds no content, a
  // missing content view and a view that is not sizable.
  if (!dynamic_cast<QVSizable*>(content.get())) {
    reportErrorCondition();
    return nullptr;
  }
  return content;
}

CGSize QVSizerSameAsContent::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  const auto content = contentOfObject(object);
  return content ? classSizeOfObjectWithStyleSheet(content, sheet) : CGSizeZero;
}

CGSize QVSizerReadFromObject::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>&) {
  auto* holder = dynamic_cast<QVSizeHolding*>(object.get());
  return holder ? holder->size() : CGSizeZero;
}
