/*
 * Measures text for the calculator, swapping an empty text for "0" when the sheet asks for it, and
 * hands factories for both sizers to the engine during static initialization. The one-line sizer
 * swaps at the sizing call, the multi-line one in the text it passes on to be measured. Both ask
 * the same function, so they agree on when empty counts as zero.
 */
#include "Classes/layout/sizers/SizerCalculatorString.h"

#include "Classes/expression/EngineSizers.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(SizerCalculatorString);
NS_REGISTER_CLASS(SizerCalculatorStringMultiline);

// The engine's entries and values are measured with these.
[[maybe_unused]] static const bool engineSizersInstalled =
    EngineSizers::install([] { return Ref<QVSizer>(alloc<SizerCalculatorString>()->init()); },
                          [] { return Ref<QVSizer>(alloc<SizerCalculatorStringMultiline>()->init()); });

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
  // Swapped here and not in stringValueOfObject, which still answers an empty text as empty.
  if (text.empty() && SizerCalculatorEmptyExpressionIsZero(sheet)) return "0";
  return text;
}
