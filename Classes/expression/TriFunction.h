#pragma once
// Functions of three arguments: a conditional on the variable, numerical integrals of a user
// function (the subclass NumericalIntegralOfUserdefinedFunction), dice and coin probabilities,
// degrees-minutes-seconds to degrees, and a function limited to a domain or a range.
//
// Codes: 1 conditional, 2 Riemann, 3 trapezoid, 4 Simpson, 5 dExactly, 6 dAtLeast,
// 7 weightedCoinsExactly, 8 weightedCoinsAtLeast, 9 dmsToDegrees, 10 limitDomain, 11 limitRange;
// 0 none.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/expression/Function.h"

class Token;

class TriFunction : public Function {
  NS_CLASS(TriFunction, Function)

  static constexpr int32_t kNone = 0;
  static constexpr int32_t kConditional = 1;
  static constexpr int32_t kRiemann = 2;
  static constexpr int32_t kTrapezoid = 3;
  static constexpr int32_t kSimpson = 4;
  static constexpr int32_t kDiceExactly = 5;
  static constexpr int32_t kDiceAtLeast = 6;
  static constexpr int32_t kCoinsExactly = 7;
  static constexpr int32_t kCoinsAtLeast = 8;
  static constexpr int32_t kDMSToDegrees = 9;
  static constexpr int32_t kLimitDomain = 10;
  static constexpr int32_t kLimitRange = 11;

  static int32_t triFunctionTypeWithString(const std::string& text);
  static int32_t triFunctionTypeWithToken(const Ref<Token>& token);
  static bool acceptsToken(const Ref<Token>& token) { return triFunctionTypeWithToken(token) != kNone; }
  // The integrals (codes 2 to 4).
  static bool triFunctionTypeIsSummation(int32_t code) { return code >= kRiemann && code <= kSimpson; }
  // nil for a token of no three-input function, and for an integral whose equation does not resolve.
  static Ref<TriFunction> newTriFunctionWithTokenInput1Input2Input3(const Ref<Token>& token,
                                                                    const Ref<Expression>& input1,
                                                                    const Ref<Expression>& input2,
                                                                    const Ref<Expression>& input3);
  static Ref<TriFunction> newTriFunctionWithToken(const Ref<Token>& token) {
    return newTriFunctionWithTokenInput1Input2Input3(token, nullptr, nullptr, nullptr);
  }
  // nil for code 0.
  Ref<TriFunction> initWithTriFunctionTypeInput1Input2Input3(int32_t code, const Ref<Expression>& input1,
                                                             const Ref<Expression>& input2,
                                                             const Ref<Expression>& input3);

  int32_t triFunction() const { return triFunction_; }
  void setTriFunction(int32_t code) { triFunction_ = code; }
  Ref<Expression> input1() const { return input1_; }
  Ref<Expression> input2() const { return input2_; }
  Ref<Expression> input3() const { return input3_; }
  void setInput1(const Ref<Expression>& input) { input1_ = input; }
  void setInput2(const Ref<Expression>& input) { input2_ = input; }
  void setInput3(const Ref<Expression>& input) { input3_ = input; }
  // The name used in descriptions ("conditional", "dExactly", ...); "unknown" for other codes.
  std::string operatorDescription() const;

  // --- Function ---
  std::vector<Ref<Expression>> functionInputArray() const override;
  void setInputAtIndexWithExpression(int index, const Ref<Expression>& input) override;
  void matchFunctionOfFunction(const Ref<Function>& other) override;

  // --- Parser questions ---
  bool needsToBePairedWithARightParen() const override { return input1_ == nullptr; }
  bool canBeFollowedBySubtraction() const override { return input3_ != nullptr; }

  // --- Values ---
  ComplexDouble value() const override;
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override;
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override;
  // The value for evaluated inputs, for every code but those that need the variable (1, 10, 11).
  virtual ComplexDouble valueWithComplexAndComplexAndComplex(ComplexDouble a, ComplexDouble b, ComplexDouble c) const;

  // --- Questions ---
  bool knownToBeContinuous() const override { return false; }
  bool isGraphable() const override;
  // Any input depends: a reference inside a conditional is seen by the recursion checks.
  bool dependsOnExpression(const Expression* other) const override;
  bool isEqualToExpression(const Expression* other) const override;
  std::string description() const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  Ref<Expression> input1_;
  Ref<Expression> input2_;
  Ref<Expression> input3_;
  int32_t triFunction_ = kNone;
};
