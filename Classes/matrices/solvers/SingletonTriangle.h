#pragma once
// The holder of the one triangle the solver screen edits for the whole run. There is only ever one
// holder: it is made on first use, under a lock, and nothing else can make another.

#include "Classes/matrices/solvers/Triangle.h"

class SingletonTriangle : public NSObject {
  NS_CLASS(SingletonTriangle, NSObject)
 public:
  // The shared holder, given a new triangle when it is made.
  static Ref<SingletonTriangle> s();

  Ref<Triangle> currentTriangle() const { return currentTriangle_; }
  void setCurrentTriangle(const Ref<Triangle>& triangle) { currentTriangle_ = triangle; }

  // A copy of the holder is the holder itself.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  struct OnlyTheHolderMakesItself {
   private:
    friend class SingletonTriangle;
    OnlyTheHolderMakesItself() = default;
  };
  explicit SingletonTriangle(OnlyTheHolderMakesItself) {}

 private:
  Ref<Triangle> currentTriangle_;
};
