#pragma once
// The edit menu's actions, which a responder offers by adopting this interface: each does nothing
// unless overridden, and the menu shows only the actions that canPerformActionWithSender allows.
// Selectors are the platform's names: "cut:", "copy:", "paste:", "select:", "selectAll:", "delete:".

#include <string>

#include "Platform/Foundation/NSObject.h"

class UIResponderStandardEditActions {
 public:
  virtual ~UIResponderStandardEditActions() = default;
  virtual void cut(const Ref<NSObject>& /*sender*/) {}
  virtual void copy(const Ref<NSObject>& /*sender*/) {}
  virtual void paste(const Ref<NSObject>& /*sender*/) {}
  virtual void deleteAction(const Ref<NSObject>& /*sender*/) {}
  virtual void select(const Ref<NSObject>& /*sender*/) {}
  virtual void selectAll(const Ref<NSObject>& /*sender*/) {}
  virtual bool canPerformActionWithSender(const SEL& /*action*/, const Ref<NSObject>& /*sender*/) { return false; }

  // Runs the action of that selector; false for a selector that is not an edit action.
  bool performEditActionWithSender(const SEL& action, const Ref<NSObject>& sender);
};
