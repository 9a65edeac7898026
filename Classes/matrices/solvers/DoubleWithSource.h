#pragma once
// One measure of a triangle: its value (−1 while it is missing) and whether the user typed it or
// the solver computed it. A computed value never replaces a typed one.

#include <string>

#include "Platform/Foundation/NSObject.h"

class DoubleWithSource : public NSObject {
  NS_CLASS(DoubleWithSource, NSObject)
 public:
  // 0 and not entered, until the owner resets it.
  Ref<DoubleWithSource> init();

  double x() const { return x_; }
  bool isEntered() const { return isEntered_; }

  void setEntered(double value);
  // Stores the value only when the current one is missing or was not typed.
  void setCalculated(double value);
  void reset();
  void resetIfCalculated();
  bool isKnown() const { return x_ != -1; }
  // The value when typed, else −1.
  double enteredValue() const { return isEntered_ ? x_ : -1; }
  // "" while missing, else "%g".
  std::string stringValue() const;

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

 private:
  double x_ = 0;
  bool isEntered_ = false;
};
