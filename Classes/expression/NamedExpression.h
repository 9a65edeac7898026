#pragma once
// A named value standing in a token array as one item ("ans", a converter's result): an object
// that yields an expression, and the name shown in the input line. It archives the expression the
// object yields, not the object.

#include <string>

#include "Classes/expression/ExpressionProtocol.h"
#include "Platform/Foundation/NSObject.h"

class NSArray;

class NamedExpression : public NSObject, public ExpressionProtocol, public ToDisplayString {
  NS_CLASS(NamedExpression, NSObject)
 public:
  // No name, no object.
  Ref<NamedExpression> init();
  // Over a new editable expression of a copy of the tokens, when they parse to a node; else nil.
  Ref<NamedExpression> initWithTokensName(const Ref<NSArray>& tokens, const std::string& name);

  Ref<Expression> expression() override;
  // The name when it is set; else the object's input text, else its expression's description.
  std::string toInputDisplayString() const override;
  Ref<NSAttributedString> attributedInputDisplayStringValue() const override;

  Ref<NSObject> epObject() const { return epObject_; }
  void setEpObject(const Ref<NSObject>& object) { epObject_ = object; }
  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  std::string description() const override { return toInputDisplayString(); }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSObject> epObject_;
  std::string name_;
};
