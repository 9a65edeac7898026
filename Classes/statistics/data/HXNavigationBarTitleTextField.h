#pragma once
// An editable title in a navigation bar: centred text on a rounded field background, with the
// Done return key and none of the system keyboard's input aids.

#include "Platform/UIKit/UITextField.h"

class HXNavigationBarTitleTextField : public UITextField {
  NS_CLASS(HXNavigationBarTitleTextField, UITextField)
 public:
  // A zero frame; its owner sizes it to its text.
  Ref<HXNavigationBarTitleTextField> init() { return initWithFrame(CGRectZero); }
  Ref<HXNavigationBarTitleTextField> initWithFrame(CGRect frame);
};
