#pragma once
// The sizers of the engine's objects. The engine knows only the sizing interface; the layout code,
// which knows how entries, values and matrices are measured, installs a maker for each kind as the
// program starts.

#include "QVLibrary/Classes/layout/QVSizer.h"

namespace ExpressionSizers {

enum class Kind {
  entry,   // an editable entry or inequality, measured on one line
  value,   // an expression or value, measured on several lines
  matrix,  // a matrix, measured entry by entry
};
using Maker = Ref<QVSizer> (*)();

// Answers YES, so that a static initialiser can hold the result.
bool install(Kind kind, Maker maker);
// A new sizer of the kind; none while no maker is installed.
Ref<QVSizer> make(Kind kind);

}  // namespace ExpressionSizers
