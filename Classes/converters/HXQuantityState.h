#pragma once
// What the user chose for one quantity: the units on the two wheels, whether the whole quantity
// is hidden and which of its units are.

#include <set>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSObject.h"

class HXQuantityState : public NSObject {
  NS_CLASS(HXQuantityState, NSObject)
 public:
  Ref<HXQuantityState> init();
  // The older form: a pair of unit names (left, right); fewer than two give no names.
  Ref<HXQuantityState> initWithArray(const Ref<NSArray>& names);

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

  bool hiddenBySpecificSetting() const { return hidden_; }
  void setHiddenBySpecificSetting(bool hidden) { hidden_ = hidden; }
  const std::string& leftSelectedUnitName() const { return left_; }
  void setLeftSelectedUnitName(const std::string& name) { left_ = name; }
  const std::string& rightSelectedUnitName() const { return right_; }
  void setRightSelectedUnitName(const std::string& name) { right_ = name; }
  const std::set<std::string>& unitNamesHiddenBySpecificSetting() const { return hiddenUnits_; }
  std::set<std::string>& unitNamesHiddenBySpecificSetting() { return hiddenUnits_; }
  void setUnitNameToHidden(const std::string& name, bool hidden);

 private:
  bool hidden_ = false;
  std::string left_, right_;
  std::set<std::string> hiddenUnits_;
};
