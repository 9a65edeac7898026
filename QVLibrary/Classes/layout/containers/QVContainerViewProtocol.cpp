/*
 * Cross-casts the protocol object to UIView to read or change its superview; an object that is no
 * view has no parent and ignores setParent.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

#include "QVLibrary/Classes/foundation/QVChildView.h"

Ref<NSObject> QVContainerViewProtocol::parent() const {
  const auto* view = dynamic_cast<const UIView*>(this);
  return view ? view->superview() : nullptr;
}

void QVContainerViewProtocol::setParent(const Ref<NSObject>& parent) {
  if (auto* view = dynamic_cast<UIView*>(this)) QVMoveViewToParent(*view, parent);
}
