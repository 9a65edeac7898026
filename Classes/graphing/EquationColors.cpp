/*
 * Looks up an equation's colour by its list index. The bounds check in equationColorComponents()
 * serves both functions, so index -1 or 9 gives no components and, from equationColor(), nil.
 */
#include "Classes/graphing/EquationColors.h"

#include "Platform/UIKit/UIColor.h"

namespace {
constexpr EquationColorComponents kColors[kEquationColorCount] = {
    {1.0, 0.17, 0.0}, {0.0, 0.55, 1.0}, {0.12, 0.565, 0.095}, {0.615, 0.25, 0.67}, {1.0, 0.5, 0.0},
    {1.0, 0.08, 0.5}, {0.6, 0.4, 0.2},  {0.0, 0.9, 0.9},      {0.5, 0.5, 0.0},
};
}  // namespace

std::optional<EquationColorComponents> equationColorComponents(long index) {
  if (index < 0 || index >= kEquationColorCount) return std::nullopt;
  return kColors[index];
}

Ref<UIColor> equationColor(long index) {
  const auto c = equationColorComponents(index);
  return c ? UIColor::colorWithRedGreenBlueAlpha(c->red, c->green, c->blue, 1) : nullptr;
}
