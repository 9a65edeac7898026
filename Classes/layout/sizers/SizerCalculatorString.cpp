#include "Classes/layout/sizers/SizerCalculatorString.h"

#include "Classes/expression/ExpressionSizers.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(SizerCalculatorString);
NS_REGISTER_CLASS(SizerCalculatorStringMultiline);

namespace {
// Editable entries are measured on one line, values on several.
[[maybe_unused]] const bool installed =
    ExpressionSizers::install(ExpressionSizers::Kind::entry,
                              []() -> Ref<QVSizer> { return alloc<SizerCalculatorString>()->init(); }) &&
    ExpressionSizers::install(ExpressionSizers::Kind::value,
                              []() -> Ref<QVSizer> { return alloc<SizerCalculatorStringMultiline>()->init(); });
}  // namespace

bool SizerCalculatorEmptyExpressionIsZero(const Ref<QVStyleSheet>& sheet) {
  const auto calculatorSheet = cast<CalculatorStyleSheet>(sheet);
  return calculatorSheet && calculatorSheet->emptyExpressionToZero();
}

CGSize SizerCalculatorString::sizeOfStringWithStyleSheet(const std::string& text, const Ref<QVStyleSheet>& sheet) {
  if (text.empty() && SizerCalculatorEmptyExpressionIsZero(sheet))
    return QVSizerString::sizeOfStringWithStyleSheet("0", sheet);
  return QVSizerString::sizeOfStringWithStyleSheet(text, sheet);
}

std::string SizerCalculatorStringMultiline::stringValueOfObject(const Ref<NSObject>& object) {
  return QVSizerString::textOfObject(object, true);
}

std::string SizerCalculatorStringMultiline::textToMeasure(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) {
  std::string text = stringValueOfObject(object);
  if (text.empty() && SizerCalculatorEmptyExpressionIsZero(sheet)) return "0";
  return text;
}
