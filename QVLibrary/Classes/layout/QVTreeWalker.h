#pragma once
// Walks up chains of parents: an object's parent is its `parent` when it has one, else its
// superview when it is a view, else none.

#include <functional>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class QVTreeWalker : public QVNamedObject {
  NS_CLASS(QVTreeWalker, QVNamedObject)
 public:
  using Test = std::function<bool(const Ref<NSObject>&)>;

  static Ref<QVTreeWalker> sharedInstance();

  Ref<NSObject> parentOfObject(const Ref<NSObject>& object) const;
  // The first of the object, its parent, its parent's parent, ... that passes the test; nil when
  // the chain ends first.
  Ref<NSObject> ancestorOfObjectSatisfyingBlock(const Ref<NSObject>& object, const Test& test) const;
  // The same starting from the object's parent.
  Ref<NSObject> strictAncestorOfObjectSatisfyingBlock(const Ref<NSObject>& object, const Test& test) const;
  // The first in the chain that is of the named class or a subclass.
  Ref<NSObject> ancestorOfObjectKindOfClass(const Ref<NSObject>& object, const std::string& className) const;
  template <class T>
  Ref<T> ancestorOfObjectKindOf(const Ref<NSObject>& object) const {
    return cast<T>(
        ancestorOfObjectSatisfyingBlock(object, [](const Ref<NSObject>& o) { return o->isKindOfClass<T>(); }));
  }
  // The object for a depth of 0, else the object n steps up; nil when the chain ends before.
  Ref<NSObject> ancestorOfObjectWithDepth(const Ref<NSObject>& object, NSInteger depth) const;
  Ref<NSObject> grandparentOfObject(const Ref<NSObject>& object) const { return ancestorOfObjectWithDepth(object, 2); }
  Ref<NSObject> greatgrandparentOfObject(const Ref<NSObject>& object) const {
    return ancestorOfObjectWithDepth(object, 3);
  }
  // The object and every ancestor, in order.
  Ref<NSArray> ancestryOfObject(const Ref<NSObject>& object) const;
  // Walks up through `parent` only (never superviews): the value for the key at the first ancestor
  // that answers the key and gives a value (or any value when nil is accepted); nil once an
  // ancestor has no parent to go on to.
  Ref<NSObject> strictAncestorOfObjectValueForKeyAcceptNil(const Ref<NSObject>& object, const std::string& key,
                                                           bool acceptNil) const;
};
