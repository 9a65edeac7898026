// libFuzzer target for the exchange-rate document: the input is the answer of the rates server.
// The updater reads it into the currency quantity as it does a downloaded document (expat through
// NSXMLParser), and the quantity's rates are then used to convert.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/HXUnitForConverter.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QVScopedOutputCapture capture;
  capture.clear();
  static auto updater = alloc<HXExchangeRateUpdater>()->init();
  auto currency = updater->processedCurrencyQuantityWithoutUserHidingWithData(
      std::string(reinterpret_cast<const char*>(data), size));
  if (!currency) return 0;
  for (const auto& name : currency->allUnitNamesPlural(false)) {
    if (auto unit = currency->unitWithName(name)) unit->unitConversion();
  }
  return 0;
}
