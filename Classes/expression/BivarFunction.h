#pragma once
// The node of everything that takes two inputs: the arithmetic operators, the named two-argument
// functions ("mod(", "nroot(", "gcd(", ...), the comparisons that make equations and inequalities,
// and the matrix and vector products.

#include <cstdint>

#include "Classes/expression/Function.h"

class Token;

class BivarFunction : public Function {
  NS_CLASS(BivarFunction, Function)

  // Name to code: 22 when the character, text or token names no two-input operation.
  static int32_t functionTypeForUnichar(char16_t c);
  static int32_t functionTypeWithAlphaString(const std::string& text);
  static int32_t functionTypeWithToken(const Ref<Token>& token);

  // Each gives nil for code 22. With both inputs set, x^(a/b) is rewritten as (nroot(b, x))^a.
  Ref<BivarFunction> initWithFunctionTypeInput1Input2(int32_t code, const Ref<Expression>& input1,
                                                      const Ref<Expression>& input2);
  Ref<BivarFunction> initWithTokenInput1Input2(const Ref<Token>& token, const Ref<Expression>& input1,
                                               const Ref<Expression>& input2);
  Ref<BivarFunction> initWithFunctionType(int32_t code);
  Ref<BivarFunction> initWithUnichar(char16_t c);
  Ref<BivarFunction> initWithToken(const Ref<Token>& token);

  int32_t function() const { return function_; }
  void setFunction(int32_t code) {
    function_ = code;
    noteEdit();
  }
  const Ref<Expression>& input1() const { return input1_; }
  const Ref<Expression>& input2() const { return input2_; }
  void setInput1(const Ref<Expression>& input) {
    input1_ = input;
    noteEdit();
  }
  void setInput2(const Ref<Expression>& input) {
    input2_ = input;
    noteEdit();
  }
  // 4 when an input is missing; else 0 for no matrix, 1 when only the second is one, 2 when only the
  // first is, 3 when both are.
  int32_t inputType() const;

  bool operatorIsInfix() const;
  bool isCommaExpectingBivarFunction() const;
  bool isInequality() const;
  virtual std::string operatorDescription() const;
  // The power node's rewrite of a fractional exponent a/b into the root nroot(b, x) raised to a.
  void checkForFractionalPower();

  virtual ComplexDouble valueWithComplexAndComplex(ComplexDouble a, ComplexDouble b) const;
  virtual double valueWithDoubleAndDouble(double x, double y) const;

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
  bool canBeFollowedBySubtraction() const override { return input2_ != nullptr; }
  bool canBePrecededByImpliedMultiplication() const override;

  // Other questions
  bool knownToBeContinuous() const override;
  bool isStrictInequality() const override;
  Ref<Expression> expressionWithTopLevelInequalitiesChangedToEquations() override;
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
  // The node's value from its inputs' values.
  ComplexDouble combinedValue(ComplexDouble a, ComplexDouble b) const;
  Ref<Expression> evaluateWithMatrixInputs();

  int32_t function_ = 22;
  Ref<Expression> input1_;
  Ref<Expression> input2_;
};
