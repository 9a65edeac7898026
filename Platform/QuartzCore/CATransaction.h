#pragma once
// Transactions group layer changes. Nothing here animates, so changes apply at once; begin and
// commit only nest, and completion blocks run in order when the outermost transaction commits
// (at once when none is open).

#include <functional>

class CATransaction {
 public:
  static void begin();
  // Unbalanced commits are ignored.
  static void commit();
  static void setCompletionBlock(std::function<void()> block);
  static void setDisableActions(bool disable);
  static bool disableActions();
  static void setAnimationDuration(double seconds);
  static double animationDuration();
  static int depth();
};
