#include "EntryEvaluation.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace EntryEvaluation {
namespace {

// A value is shown in the model's output form unless it asks for a form of its own.
std::string shownText(Expression& value) {
  const auto model = Model::m();
  if (model->outputType() != 0 && !value.attributeForKey(ExpressionTexts::kExpressionFormAttribute)) {
    if (auto form = model->calculatorOutputTypeAsString()) {
      value.setAttributeForKey(NSString::stringWithString(*form), ExpressionTexts::kExpressionFormAttribute);
    }
  }
  return value.displayStringValue();
}

// A matrix value as its rows on one line: [[1,2],[3,4]].
std::string rowsText(const QVComplexMatrix& matrix) {
  std::string text = "[";
  for (int32_t i = 0; i < matrix.nRows(); ++i) {
    text += i ? ",[" : "[";
    for (int32_t j = 0; j < matrix.nColumns(); ++j) {
      if (j) text += ",";
      // Entries are shown from a copy: the attributes of the output form stay off the value.
      auto number = matrix.numberAtRowColumn(i, j);
      auto entry = number ? number->copyExpression() : Number::numberZero();
      text += shownText(*entry);
    }
    text += "]";
  }
  return text + "]";
}

}  // namespace

std::string displayTextOfTokenTexts(const std::vector<std::string>& texts) {
  auto tokens = NSMutableArray::array();
  for (const auto& text : texts) tokens->addObject(Token::tokenWithString(text));
  auto expression = alloc<TokenList>()->initWithTokenArray(tokens)->expression();
  if (!expression) return ExpressionTexts::kUndefined;
  auto value = expression->expressionValueWithInfoDictionary(nullptr);
  if (!value) return ExpressionTexts::kUndefined;
  if (auto matrix = cast<QVComplexMatrix>(value)) return rowsText(*matrix);
  return shownText(*value);
}

}  // namespace EntryEvaluation
