/*
 * Gives out the shared default style and copies, compares and hashes styles by value. Both kinds
 * of copy go through copyFrom, so a new field has to be added there and in isEqual.
 */
#include "Platform/UIKit/NSParagraphStyle.h"

#include <functional>

Ref<NSParagraphStyle> NSParagraphStyle::defaultParagraphStyle() {
  static const Ref<NSParagraphStyle> style = alloc<NSParagraphStyle>();
  return style;
}

void NSParagraphStyle::copyFrom(const NSParagraphStyle& other) {
  alignment_ = other.alignment_;
  lineBreakMode_ = other.lineBreakMode_;
  firstLineHeadIndent_ = other.firstLineHeadIndent_;
  paragraphSpacingBefore_ = other.paragraphSpacingBefore_;
}

Ref<NSObject> NSParagraphStyle::copy() const {
  auto c = alloc<NSParagraphStyle>();
  c->copyFrom(*this);
  return c;
}

Ref<NSObject> NSParagraphStyle::mutableCopy() const {
  auto c = alloc<NSMutableParagraphStyle>();
  c->copyFrom(*this);
  return c;
}

// The cast also accepts a mutable style, which equals an immutable one holding the same values.
bool NSParagraphStyle::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const NSParagraphStyle*>(other);
  return o && o->alignment_ == alignment_ && o->lineBreakMode_ == lineBreakMode_ &&
         o->firstLineHeadIndent_ == firstLineHeadIndent_ && o->paragraphSpacingBefore_ == paragraphSpacingBefore_;
}

// Indent and spacing are left out, so styles differing only there share a hash, while equal styles
// still hash alike. Centre with tail truncation gives 1 * 31 + 4 = 35.
std::size_t NSParagraphStyle::hash() const {
  return static_cast<std::size_t>(alignment_) * 31 + static_cast<std::size_t>(lineBreakMode_);
}
