// libFuzzer target for the expression pipeline: the input is a token array written one token text per
// line, as an archive or the pasteboard may hand it over. Each array is parsed, evaluated and shown
// every way the program does; the sanitizers catch what goes wrong.
// Building and running the targets: docs/ARCHITECTURE.md, "Fuzzing".

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Unknown tokens and alerts write lines; keep them out of the fuzzer's output.
  static QVScopedOutputCapture capture;
  capture.clear();

  // The first byte picks the angle mode, the rest is the token texts.
  Model::m()->setAngleMode(data[0] & 1);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto tokens = NSMutableArray::array();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    tokens->addObject(Token::tokenWithString(text.substr(start, end - start)));
    start = end + 1;
  }

  auto list = alloc<TokenList>()->initWithTokenArray(tokens);
  list->toInputDisplayString();
  auto tree = list->expression();
  if (!tree) return 0;
  tree->value();
  tree->valueWithVariableValue({1.5, 0});
  tree->valueWithVariableValue1Value2({-2, 0}, {0.5, 0});
  tree->description();
  tree->knownToBeContinuous();
  tree->shouldCacheValue();
  if (auto value = tree->expressionValueWithInfoDictionary(nullptr)) value->displayStringValue();
  tree->copyExpression()->simplifiedExpression();
  return 0;
}
