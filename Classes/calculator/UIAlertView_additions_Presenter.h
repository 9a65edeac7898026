#pragma once
// The user interface's presenter of the engine's alerts.

#include "Classes/expression/UIAlertView_additions.h"

namespace UIAlertView_additions {

// An alert titled "Alert" with the text as its message, no delegate and one button "OK", shown on
// the key window. It is posted to the main queue from every thread, the main one included, and
// nothing waits for it.
void installAlertViewPresenter();

}  // namespace UIAlertView_additions
