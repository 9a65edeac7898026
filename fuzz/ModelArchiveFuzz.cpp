// libFuzzer target for the model's file: the input is the "Calculator archive" as it lies in
// Documents. A fresh model loads it as at a launch, then evaluates and shows what it read and
// archives it again, so objects decoded from hostile bytes are used as the program would use them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
void useList(ExpressionList* list) {
  if (!list) return;
  for (NSInteger i = 0; i < list->nExpressions(); ++i) {
    list->expressionString(i);
    if (auto expression = list->expressionAtIndex(i)) {
      if (auto value = expression->expressionValueWithInfoDictionary(nullptr)) value->displayStringValue();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The model reads and writes its file in a Documents folder of the fuzzer's own.
  static std::string documents = [] {
    char pattern[] = "/tmp/orbitrix-fuzz-model-XXXXXX";
    return std::string(mkdtemp(pattern) ? pattern : "/tmp");
  }();
  setenv("ORBITRIX_DOCUMENTS", documents.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVScopedOutputCapture capture;
  capture.clear();
  auto model = Model::installFreshModelForTesting();
  // Written plainly: the atomic write's flush to disk would cost more than the whole load.
  std::ofstream(model->qvFilePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  model->load();
  useList(model->equations().get());
  useList(model->history().get());
  useList(model->constants().get());
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  model->encodeWithCoder(*archiver);
  archiver->finishEncoding();
  return 0;
}
