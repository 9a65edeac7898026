#pragma once
// A resolved reference to an entry of a user list: the list (held weakly) and the entry's index.
// Reference tokens name entries from 1 ("y2(", "sumY3(", "RiemannY1(", "@k4"); the index is that
// number minus 1.

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/NSObject.h"

class ExpressionList;
class Token;

class TargetAndIndex : public NSObject {
  NS_CLASS(TargetAndIndex, NSObject)
 public:
  // With a prefix: nil unless the text begins with it and is longer; the rest is read. Without
  // one: leading characters that are not digits are dropped. The leading digits of what remains
  // (0 when there are none; a number beyond the 32-bit range saturates) less 1 is the index.
  static Ref<TargetAndIndex> newTargetAndIndexWithStringPrefixTarget(const std::string& text,
                                                                     const std::optional<std::string>& prefix,
                                                                     const Ref<ExpressionList>& target);
  // "y" n "(" against the model's equations.
  static Ref<TargetAndIndex> newTargetAndIndexWithToken(const Ref<Token>& token);
  // "sumY" n "(" against the model's equations.
  static Ref<TargetAndIndex> newTargetAndIndexWithBivarToken(const Ref<Token>& token);
  // "@k" n against the model's constants.
  static Ref<TargetAndIndex> newTargetAndIndexWithUserdefinedConstantToken(const Ref<Token>& token);

  Ref<ExpressionList> target() const { return target_.lock(); }
  void setTarget(const Ref<ExpressionList>& target) { target_ = target; }
  int32_t intIndex() const { return intIndex_; }
  void setIntIndex(int32_t index) { intIndex_ = index; }

 private:
  Weak<ExpressionList> target_;
  int32_t intIndex_ = 0;
};
