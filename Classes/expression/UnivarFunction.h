#pragma once
// The node of every function of one input: the built-in functions by code (trigonometry in the
// model's angle mode, logarithms, roots, rounding, probability, the standard atmosphere, Bessel
// functions, complex parts, matrix functions, waves, display conversions), the negation "N" that the
// parser makes from a leading minus sign, and the calls of the user's functions (a subclass).

#include <cstdint>

#include "Classes/expression/Function.h"

class Token;

class UnivarFunction : public Function {
  NS_CLASS(UnivarFunction, Function)

  // The code of a function token, 0 when the token names no one-input function.
  static int32_t functionTypeWithToken(const Ref<Token>& token);
  static int32_t functionTypeWithString(const std::string& text);

  // Code and input; the conversion functions also record their display form in the attributes.
  Ref<UnivarFunction> initWithFunctionTypeInput(int32_t code, const Ref<Expression>& input);
  Ref<UnivarFunction> initWithTokenAndInput(const Ref<Token>& token, const Ref<Expression>& input);
  Ref<UnivarFunction> initWithToken(const Ref<Token>& token);

  int32_t function() const { return function_; }
  void setFunction(int32_t code) {
    function_ = code;
    noteEdit();
  }
  const Ref<Expression>& input() const { return input_; }
  void setInput(const Ref<Expression>& input) {
    input_ = input;
    noteEdit();
  }
  // 1 when the input is a matrix, else 0.
  int32_t uvfInputType() const;
  // The function's name in descriptions and messages.
  virtual std::string functionDescription() const;

  // f(z) for the input's value z.
  virtual ComplexDouble valueWithComplex(ComplexDouble z) const;

  // Function
  std::vector<Ref<Expression>> functionInputArray() const override;
  void setInputAtIndexWithExpression(int index, const Ref<Expression>& input) override;
  void matchFunctionOfFunction(const Ref<Function>& other) override;
  Ref<Expression> simplifiedExpressionAfterSimplifyingInputs() override;

  // Values
  ComplexDouble value() const override;
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override;
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override;
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;
  Ref<Expression> sigfigExpressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;

  // Parser questions
  bool needsToBePairedWithARightParen() const override;
  bool canBeFollowedBySubtraction() const override { return input_ != nullptr; }

  // Other questions
  bool shouldCacheValue() const override;
  // A direct trigonometric function (sin, cos, tan, sec, csc, cot) of an input that varies, or
  // any trigonometry inside the input: the graph then labels x in multiples of π.
  bool containsTrig() const override;
  bool knownToBeContinuous() const override;
  Ref<Expression> descendantSatisfyingFlag(const std::string& flag) override;
  std::optional<std::string> evaluationWarning() const override;
  bool dependsOnExpression(const Expression* other) const override;
  std::optional<std::string> errorDescription() const override;
  bool isGraphable() const override;
  bool isEqualToExpression(const Expression* other) const override;

  // Texts
  std::string description() const override;
  std::string genericDescription() const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  int32_t function_ = 0;
  Ref<Expression> input_;
};
