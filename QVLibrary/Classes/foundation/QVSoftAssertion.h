#pragma once
// The soft assertion: an internal fault prints one fixed line on standard output and the caller
// carries on with a neutral value. Nothing here stops the program.

#include <memory>
#include <string_view>

#include "Platform/Foundation/NSObject.h"

// The line written for every failed check, without its newline.
inline constexpr std::string_view QVErrorConditionText = "Error condition; hit pause to see, or set a breakpoint.";

// Always writes the error-condition line.
void reportErrorCondition();

// 1 when the condition holds (any non-zero number, a non-null pointer); otherwise writes the
// error-condition line and answers 0.
int checkCondition(bool condition);
template <class T>
int checkCondition(const std::shared_ptr<T>& object) {
  return checkCondition(object != nullptr);
}

// True when the object is nil or is a T; otherwise the error-condition line and false.
template <class T>
bool checkNilOrKindOfClass(const NSObject* object) {
  if (!object || object->isKindOfClass<T>()) return true;
  reportErrorCondition();
  return false;
}
template <class T, class U>
bool checkNilOrKindOfClass(const std::shared_ptr<U>& object) {
  return checkNilOrKindOfClass<T>(static_cast<const NSObject*>(object.get()));
}

// A place to stop in a debugger; answers its argument.
inline long noOpHook(long word) { return word; }
