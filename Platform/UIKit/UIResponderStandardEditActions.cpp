/*
 * Maps an edit selector to its virtual method, so an adopter's override runs. A known selector
 * gives true even if its method does nothing, and canPerformActionWithSender is not consulted.
 */
#include "Platform/UIKit/UIResponderStandardEditActions.h"

bool UIResponderStandardEditActions::performEditActionWithSender(const SEL& action, const Ref<NSObject>& sender) {
  if (action == "cut:") {
    cut(sender);
  } else if (action == "copy:") {
    copy(sender);
  } else if (action == "paste:") {
    paste(sender);
  } else if (action == "delete:") {
    deleteAction(sender);
  } else if (action == "select:") {
    select(sender);
  } else if (action == "selectAll:") {
    selectAll(sender);
  } else {
    return false;
  }
  return true;
}
