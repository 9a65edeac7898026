#pragma once
// A reference to one of the user's constants ("@k" n): its value is the value of that entry of the
// model's constant list, looked up at every evaluation.

#include <string>

#include "Classes/expression/Expression.h"
#include "Classes/expression/UserListReference.h"

class Token;

class UserdefinedConstant : public Expression {
  NS_CLASS(UserdefinedConstant, Expression)
 public:
  // A new node for a constant's token ("@k" and at least one more character), else nil.
  static Ref<UserdefinedConstant> newExpressionWithToken(const Ref<NSObject>& item);
  Ref<UserdefinedConstant> initWithToken(const Ref<Token>& token);

  const UserListReference& reference() const { return reference_; }
  int32_t intIndex() const { return reference_.intIndex; }
  Ref<Token> token() const { return reference_.token; }
  // The constant's parsed expression; nil when the list holds no such entry.
  Ref<Expression> referencedExpression() const { return reference_.referencedExpression(); }

  // The entry's value; NaN when there is no entry (an index past the list, a list gone).
  ComplexDouble value() const override;
  // "Undefined" when the value has a NaN part; otherwise the entry's own result, so that its
  // significant figures, or its matrix, stay.
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;
  bool dependsOnExpression(const Expression* other) const override;
  bool shouldCacheValue() const override { return false; }
  // The same list and index (the base would call any two constants equal).
  bool isEqualToExpression(const Expression* other) const override;
  // "UserdefinedConstant 2 " for the third constant.
  std::string description() const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  UserListReference reference_;
};
