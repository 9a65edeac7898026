#include "Classes/expression/EngineSizers.h"

namespace EngineSizers {
namespace {
struct Makers {
  Maker oneLine = nullptr;
  Maker multiline = nullptr;
};
Makers& makers() {
  static Makers installed;
  return installed;
}
}  // namespace

bool install(Maker oneLine, Maker multiline) {
  makers() = {oneLine, multiline};
  return true;
}

Ref<QVSizer> makeOneLineSizer() { return makers().oneLine ? makers().oneLine() : nullptr; }

Ref<QVSizer> makeMultilineSizer() { return makers().multiline ? makers().multiline() : nullptr; }

}  // namespace EngineSizers
