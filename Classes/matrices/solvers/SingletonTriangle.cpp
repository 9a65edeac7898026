/*
 * Gives every caller the same holder, through which the current triangle is shared and can be
 * replaced.
 */
#include "Classes/matrices/solvers/SingletonTriangle.h"

#include <mutex>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(SingletonTriangle);

Ref<SingletonTriangle> SingletonTriangle::s() {
  static std::once_flag once;
  static Ref<SingletonTriangle> holder;
  std::call_once(once, [] {
    holder = std::make_shared<SingletonTriangle>(OnlyTheHolderMakesItself{});
    // Done inside call_once, so no caller can receive the holder before it has a triangle.
    holder->setCurrentTriangle(alloc<Triangle>()->init());
  });
  return holder;
}

Ref<NSObject> SingletonTriangle::copy() const {
  return std::const_pointer_cast<SingletonTriangle>(self<SingletonTriangle>());
}
