#pragma once
// The colours of the equations, chosen by an equation's index in its list: curves, graph labels,
// shading and boundaries, the equation lists and the table of values all use them. Nine colours
// serve the at most nine function equations; an index outside 0 to 8 gets no colour.

#include <optional>

#include "Platform/Foundation/NSObject.h"

class UIColor;

struct EquationColorComponents {
  double red, green, blue;
};

inline constexpr int kEquationColorCount = 9;

std::optional<EquationColorComponents> equationColorComponents(long index);
// Opaque; nil outside the table.
Ref<UIColor> equationColor(long index);
