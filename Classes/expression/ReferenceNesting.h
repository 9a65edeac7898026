#pragma once
// A bound on references nested inside references (user functions, constants, sums, integrals).
//
// The lists refuse an entry that refers to itself, but an archive is loaded as it was written, so
// a doctored one can hold a cycle (y1 calls y2, y2 calls y1). Every reference node counts itself in
// while it evaluates or answers dependsOnExpression; past the limit, evaluation gives NaN and
// dependsOnExpression answers YES, so a cycle is reported instead of overflowing the stack. The
// longest honest chain runs through the 50 equations and the 50 constants once each.

namespace ReferenceNesting {

inline constexpr int kLimit = 128;

// Counts one level in for its lifetime, on this thread. Once one level lies beyond the limit, every
// level entered until the outermost one ends is beyond it too: a cycle met inside a sum or an
// integral would otherwise be walked again for every term, at every level.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  // Whether this level lies beyond the limit (the evaluation it guards gives NaN).
  bool exceeded() const { return exceeded_; }

 private:
  bool exceeded_;
};

// The current depth on this thread.
int depth();
// Whether the evaluation under way on this thread has gone beyond the limit.
bool tripped();

}  // namespace ReferenceNesting
