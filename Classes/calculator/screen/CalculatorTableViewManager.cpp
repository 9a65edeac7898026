/*
 * Gives the display table its look: each call of createStyleSheet makes a new
 * CalculatorStyleSheet.
 */
#include "Classes/calculator/screen/CalculatorTableViewManager.h"

#include "Classes/layout/CalculatorStyleSheet.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(CalculatorTableViewManager);

Ref<QVStyleSheet> CalculatorTableViewManager::createStyleSheet() { return alloc<CalculatorStyleSheet>()->init(); }
