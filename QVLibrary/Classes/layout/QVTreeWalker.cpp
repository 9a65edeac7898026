/*
 * Finds ancestors by repeating one step, parentOfObject, which alone decides what the searches,
 * the depth walk and the ancestry list take for a parent. The searches and the ancestry list go on
 * until that step gives nil, so they rely on chains without cycles. The key lookup is the
 * exception: it follows parent alone and reads values by name along the way. No method here keeps
 * state of its own between calls.
 */
#include "QVLibrary/Classes/layout/QVTreeWalker.h"

#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/layout/QVChild.h"

NS_REGISTER_CLASS(QVTreeWalker);

namespace {
const QVChildProtocol* asChild(const Ref<NSObject>& object) {
  return dynamic_cast<const QVChildProtocol*>(object.get());
}
}  // namespace

Ref<QVTreeWalker> QVTreeWalker::sharedInstance() { return sharedInstanceOf<QVTreeWalker>(); }

Ref<NSObject> QVTreeWalker::parentOfObject(const Ref<NSObject>& object) const {
  // A child whose parent is nil ends the chain here, even if it is also a view with a superview.
  if (const auto* child = asChild(object)) return child->parent();
  if (const auto view = cast<UIView>(object)) return view->superview();
  return nullptr;
}

Ref<NSObject> QVTreeWalker::ancestorOfObjectSatisfyingBlock(const Ref<NSObject>& object, const Test& test) const {
  for (Ref<NSObject> o = object; o; o = parentOfObject(o)) {
    if (test(o)) return o;
  }
  return nullptr;
}

Ref<NSObject> QVTreeWalker::strictAncestorOfObjectSatisfyingBlock(const Ref<NSObject>& object, const Test& test) const {
  return object ? ancestorOfObjectSatisfyingBlock(parentOfObject(object), test) : nullptr;
}

Ref<NSObject> QVTreeWalker::ancestorOfObjectKindOfClass(const Ref<NSObject>& object,
                                                        const std::string& className) const {
  return ancestorOfObjectSatisfyingBlock(object,
                                         [&](const Ref<NSObject>& o) { return o->isKindOfClassNamed(className); });
}

Ref<NSObject> QVTreeWalker::ancestorOfObjectWithDepth(const Ref<NSObject>& object, NSInteger depth) const {
  Ref<NSObject> o = object;
  // A depth of zero or less takes no step and gives the object itself.
  for (NSInteger step = 0; step < depth && o; ++step) o = parentOfObject(o);
  return o;
}

Ref<NSArray> QVTreeWalker::ancestryOfObject(const Ref<NSObject>& object) const {
  auto chain = NSMutableArray::array();
  for (Ref<NSObject> o = object; o; o = parentOfObject(o)) chain->addObject(o);
  return chain;
}

Ref<NSObject> QVTreeWalker::strictAncestorOfObjectValueForKeyAcceptNil(const Ref<NSObject>& object,
                                                                       const std::string& key, bool acceptNil) const {
  // A start that is not a QVChildProtocol, nil included, gives nil at once.
  const QVChildProtocol* child = asChild(object);
  while (child) {
    const Ref<NSObject> ancestor = child->parent();
    if (!ancestor) return nullptr;
    if (respondsToSelector(ancestor, key)) {
      Ref<NSObject> value = valueForKey(ancestor, key);
      // A nil value that is not accepted does not end the search; the next ancestor up is asked.
      if (value || acceptNil) return value;
    }
    child = asChild(ancestor);
  }
  return nullptr;
}
