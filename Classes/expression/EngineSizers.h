#pragma once
// The sizers that the engine's entries, inequalities, values and matrices make for the layout. They
// are the calculator's string and matrix sizers, which the calculator's layout installs from a static initialiser in
// its own file (the layers are linked whole, so it runs before main); the engine itself knows
// nothing of how a text is measured. Before anything is installed an object has no sizer.

#include "QVLibrary/Classes/layout/QVSizer.h"

namespace EngineSizers {

using Maker = Ref<QVSizer> (*)();

// oneLine for an entry and an inequality, multiline for a value; answers YES so that a static
// initialiser can hold the result.
bool install(Maker oneLine, Maker multiline);
// A new sizer on every call; nil when none is installed.
Ref<QVSizer> makeOneLineSizer();
Ref<QVSizer> makeMultilineSizer();
// The matrix sizer, installed from its own file.
bool installMatrixSizer(Maker matrix);
Ref<QVSizer> makeMatrixSizer();

}  // namespace EngineSizers
