/*
 * Keeps a stack of open transactions and a queue of completion blocks. A commit moves its level's
 * block to the queue, and the commit that empties the stack runs the queue, so inner blocks run
 * before outer ones. Settings belong to the innermost level: a nested one starts from the defaults
 * and inherits nothing.
 */
#include "Platform/QuartzCore/CATransaction.h"

#include <vector>

namespace {
struct Level {
  std::function<void()> completion;
  bool disableActions = false;
  double duration = 0.25;
};
// Main thread only, like the layers themselves.
std::vector<Level>& levels() {
  static std::vector<Level> open;
  return open;
}
std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> blocks;
  return blocks;
}
}  // namespace

void CATransaction::begin() { levels().push_back({}); }

void CATransaction::commit() {
  if (levels().empty()) return;
  if (levels().back().completion) pending().push_back(std::move(levels().back().completion));
  levels().pop_back();
  if (!levels().empty()) return;
  // Blocks may open transactions of their own; take the list first.
  auto blocks = std::move(pending());
  pending().clear();
  // The stack is empty here, so a block that begins and commits its own transaction runs that
  // one's completion before the next block in this list.
  for (auto& block : blocks) block();
}

void CATransaction::setCompletionBlock(std::function<void()> block) {
  if (levels().empty()) {
    if (block) block();
    return;
  }
  // Each level holds one block; a second call replaces the first.
  levels().back().completion = std::move(block);
}

void CATransaction::setDisableActions(bool disable) {
  if (!levels().empty()) levels().back().disableActions = disable;
}
bool CATransaction::disableActions() { return !levels().empty() && levels().back().disableActions; }
void CATransaction::setAnimationDuration(double seconds) {
  if (!levels().empty()) levels().back().duration = seconds;
}
double CATransaction::animationDuration() { return levels().empty() ? 0.25 : levels().back().duration; }
int CATransaction::depth() { return static_cast<int>(levels().size()); }
