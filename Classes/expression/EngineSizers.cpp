/*
 * Keeps one shared record of maker functions, which the install calls fill and each make call
 * reads.
 */
#include "Classes/expression/EngineSizers.h"

namespace EngineSizers {
namespace {
struct Makers {
  Maker oneLine = nullptr;
  Maker multiline = nullptr;
  Maker matrix = nullptr;
};
Makers& makers() {
  // Constructed on first use, so an install from another file's static initialiser finds it ready
  // whatever the initialisation order.
  static Makers installed;
  return installed;
}
}  // namespace

bool install(Maker oneLine, Maker multiline) {
  makers().oneLine = oneLine;
  makers().multiline = multiline;
  return true;
}

bool installMatrixSizer(Maker matrix) {
  makers().matrix = matrix;
  return true;
}

Ref<QVSizer> makeOneLineSizer() { return makers().oneLine ? makers().oneLine() : nullptr; }

Ref<QVSizer> makeMultilineSizer() { return makers().multiline ? makers().multiline() : nullptr; }

Ref<QVSizer> makeMatrixSizer() { return makers().matrix ? makers().matrix() : nullptr; }

}  // namespace EngineSizers
