#pragma once
// An expression list whose entries also carry a name the user gave them, as the user-defined
// constants do. "" means an entry without a name, which shows as the prefix without its "@" and
// the entry's number ("k3").

#include <string>
#include <vector>

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionListNaming.h"

class NamedExpressionList : public ExpressionList, public ExpressionListNaming {
  NS_CLASS(NamedExpressionList, ExpressionList)
 public:
  // The user-defined constants: 50 empty, unnamed entries "@k1" ... "@k50".
  static constexpr int32_t kMaxUserConstants = 50;
  static Ref<NamedExpressionList> newUserConstantsList();

  // As the base, with n empty names.
  Ref<NamedExpressionList> initWithMaxN(int32_t max, NSInteger n);
  Ref<NamedExpressionList> initWithMax(int32_t max) { return initWithMaxN(max, max); }

  // The user's name of entry i, or the unnamed form; at least kNamesHeld names are kept.
  std::string fullFunctionNameWithIndex(NSInteger i) const override;
  NSInteger count() const override;

  const std::vector<std::string>& nameArray() const { return nameArray_; }
  void setNameArray(const std::vector<std::string>& names) { nameArray_ = names; }

  static constexpr size_t kNamesHeld = 50;

 private:
  std::string unnamedFunctionNameWithIndex(NSInteger i) const;
  mutable std::vector<std::string> nameArray_;
};
