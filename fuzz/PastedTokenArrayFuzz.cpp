// libFuzzer target for pasted token arrays: the input is the keyed archive that another program
// may have put on the general pasteboard under the token-array type. An empty entry pastes it, and
// the entry is then shown, parsed, evaluated and copied back as the program would.

#include <cstddef>
#include <cstdint>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/TokenArrayPasteboard.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVScopedOutputCapture capture;
  capture.clear();
  UIPasteboard::generalPasteboard()->setItems(
      {{{UIPasteboardTypeText, NSString::stringWithString("pasted")},
        {TokenArrayPasteboard::kTokenArrayType, NSData::dataWithBytesLength(data, size)}}});
  auto entry = alloc<ExpressionWithTokenArray>()->init();
  entry->paste(nullptr);
  entry->toInputDisplayString();
  entry->attributedInputDisplayStringValue();
  if (auto expression = entry->expression()) {
    expression->value();
    if (auto value = expression->expressionValueWithInfoDictionary(nullptr)) value->displayStringValue();
  }
  entry->copy(nullptr);
  return 0;
}
