#pragma once
// Target-action by selector name, for targets whose actions are registered with their class: a
// selector ending in ":" gets the sender, one without gets nothing. The target is held weakly.

#include "Platform/Foundation/NSClassRegistry.h"

inline std::function<void(const Ref<NSObject>&)> UIKitSelectorAction(const Ref<NSObject>& target, const SEL& selector) {
  Weak<NSObject> weak = target;
  return [weak, selector](const Ref<NSObject>& sender) {
    auto t = weak.lock();
    if (!t) return;
    if (!selector.empty() && selector.back() == ':') {
      performSelector(t, selector, sender);
    } else {
      performSelector(t, selector);
    }
  };
}
