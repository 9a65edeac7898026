/*
 * Keeps a per-thread depth count and a flag that stays set once the limit is passed, until the
 * outermost Scope ends.
 */
#include "Classes/expression/ReferenceNesting.h"

namespace ReferenceNesting {
namespace {
thread_local int currentDepth = 0;
thread_local bool beyondLimit = false;

bool enter() {
  if (++currentDepth > kLimit) beyondLimit = true;
  return beyondLimit;
}
}  // namespace

Scope::Scope() : exceeded_(enter()) {}

Scope::~Scope() {
  if (--currentDepth == 0) beyondLimit = false;
}

int depth() { return currentDepth; }

bool tripped() { return beyondLimit; }

}  // namespace ReferenceNesting
