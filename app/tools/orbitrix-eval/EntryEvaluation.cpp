#include "EntryEvaluation.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace EntryEvaluation {

std::string displayTextOfTokenTexts(const std::vector<std::string>& texts) {
  auto tokens = NSMutableArray::array();
  for (const auto& text : texts) tokens->addObject(Token::tokenWithString(text));
  auto expression = alloc<TokenList>()->initWithTokenArray(tokens)->expression();
  if (!expression) return ExpressionTexts::kUndefined;
  auto value = expression->expressionValueWithInfoDictionary(nullptr);
  if (!value) return ExpressionTexts::kUndefined;
  // A value is shown in the model's output form unless it asks for a form of its own.
  const auto model = Model::m();
  if (model->outputType() != 0 && !value->attributeForKey(ExpressionTexts::kExpressionFormAttribute)) {
    if (auto form = model->calculatorOutputTypeAsString()) {
      value->setAttributeForKey(NSString::stringWithString(*form), ExpressionTexts::kExpressionFormAttribute);
    }
  }
  return value->displayStringValue();
}

}  // namespace EntryEvaluation
