#pragma once
// The body of a screen that is not built yet: a white view with one centred label
// "<title>: not built yet". Each such screen has its final class, initialiser, title and tab image,
// so that the tab bar is whole; its own code replaces this body.

#include <string>

#include "Platform/UIKit/UIView.h"

namespace QVStandInScreen {
// The view, filling the given frame and following its size.
Ref<UIView> viewWithTitle(const std::string& title, CGRect frame);
// The label's text for a title.
std::string textForTitle(const std::string& title);
}  // namespace QVStandInScreen
