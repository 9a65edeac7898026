/*
 * Registers the class by name; its behaviour is inherited from UITapGestureRecognizer.
 */
#include "Classes/calculator/screen/UnpreventableTapRecognizer.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(UnpreventableTapRecognizer);
