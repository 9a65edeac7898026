/*
 * Pairs a name with an object that yields an expression, and gives the pair an input text and an
 * archive form. The expression and the texts are derived from epObject_ on each call, so replacing
 * the object takes effect at once. After decoding, epObject_ holds an Expression, whatever kind of
 * object was there at encoding.
 */
#include "Classes/expression/NamedExpression.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Classes/expression/TokenItem.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"

namespace {
constexpr const char* kExpressionKey = "ExpressionExpression";
constexpr const char* kNameKey = "ExpressionName";
}  // namespace

Ref<NamedExpression> NamedExpression::init() {
  super::init();
  name_.clear();
  epObject_ = nullptr;
  return self<NamedExpression>();
}

Ref<NamedExpression> NamedExpression::initWithTokensName(const Ref<NSArray>& tokens, const std::string& name) {
  init();
  // This parse just tests the tokens; its result is dropped and the tokens themselves are stored.
  // A failure returns null before the object or name is set.
  auto parsed = alloc<Expression>()->initWithTokens(tokens);
  if (!parsed) return nullptr;
  // The copy keeps later changes to the caller's array out of this object.
  epObject_ = alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens ? NSMutableArray::arrayWithArray(tokens)
                                                                           : NSMutableArray::array());
  name_ = name;
  return self<NamedExpression>();
}

Ref<Expression> NamedExpression::expression() { return TokenItem::expressionOfItem(epObject_); }

std::string NamedExpression::toInputDisplayString() const {
  if (!name_.empty()) return name_;
  if (TokenItem::answersInputDisplayString(epObject_)) return TokenItem::toInputDisplayString(epObject_);
  // The cast gives null for a null object or one that yields no expression, and the text is then
  // empty.
  if (auto yielding = dynamic_cast<ExpressionProtocol*>(epObject_.get())) {
    if (auto parsed = yielding->expression()) return parsed->description();
  }
  return "";
}

Ref<NSAttributedString> NamedExpression::attributedInputDisplayStringValue() const {
  return TokenAttributedText::plain(toInputDisplayString());
}

void NamedExpression::encodeWithCoder(NSCoder& coder) const {
  // Stays null when the object yields no expression, and the null is passed to the coder.
  Ref<Expression> yielded;
  if (auto yielding = dynamic_cast<ExpressionProtocol*>(epObject_.get())) yielded = yielding->expression();
  coder.encodeObjectForKey(yielded, kExpressionKey);
  coder.encodeObjectForKey(NSString::stringWithString(name_), kNameKey);
}

Ref<NSObject> NamedExpression::initWithCoder(NSCoder& coder) {
  init();
  epObject_ = coder.decodeObjectOfClassForKey<Expression>(kExpressionKey);
  // Without an archived name, the empty one set by init() remains.
  if (auto name = coder.decodeObjectOfClassForKey<NSString>(kNameKey)) name_ = name->string();
  return self<NamedExpression>();
}

NS_REGISTER_CLASS(NamedExpression);
