#pragma once
// The tap recogniser of the touch labels, a class of its own so that other recognisers can tell
// it apart.

#include "Platform/UIKit/UITapGestureRecognizer.h"

class UnpreventableTapRecognizer : public UITapGestureRecognizer {
  NS_CLASS(UnpreventableTapRecognizer, UITapGestureRecognizer)
 public:
};
