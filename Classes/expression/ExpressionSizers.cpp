/*
 * Keeps one maker per kind in a function-local table, built on first use, so install can run from
 * any static initialiser; an empty slot makes nil.
 */
#include "Classes/expression/ExpressionSizers.h"

#include <array>

namespace ExpressionSizers {

namespace {
std::array<Maker, 3>& makers() {
  static std::array<Maker, 3> table{};
  return table;
}
}  // namespace

bool install(Kind kind, Maker maker) {
  makers()[static_cast<std::size_t>(kind)] = maker;
  return true;
}

Ref<QVSizer> make(Kind kind) {
  const Maker maker = makers()[static_cast<std::size_t>(kind)];
  return maker ? maker() : nullptr;
}

}  // namespace ExpressionSizers
