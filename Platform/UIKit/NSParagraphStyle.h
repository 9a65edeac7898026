/*
 * Defines the alignment and line break values that text layout switches on, and a paragraph style
 * in a read-only and a mutable form. The base class holds the fields and offers only getters; the
 * subclass adds setters and no state of its own, which lets one copy routine serve both.
 */
#pragma once
// Text alignment, line breaking and the paragraph styles that carry them in attributed strings.

#include "Platform/Foundation/NSObject.h"

enum NSTextAlignment : NSInteger {
  NSTextAlignmentLeft = 0,
  NSTextAlignmentCenter = 1,
  NSTextAlignmentRight = 2,
  NSTextAlignmentJustified = 3,
  NSTextAlignmentNatural = 4,
};

enum NSLineBreakMode : NSInteger {
  NSLineBreakByWordWrapping = 0,
  NSLineBreakByCharWrapping = 1,
  NSLineBreakByClipping = 2,
  NSLineBreakByTruncatingHead = 3,
  NSLineBreakByTruncatingTail = 4,
  NSLineBreakByTruncatingMiddle = 5,
};

class NSParagraphStyle : public NSObject {
  NS_CLASS(NSParagraphStyle, NSObject)
 public:
  // One instance is shared by every caller; take a mutableCopy to start from the defaults and
  // change them.
  static Ref<NSParagraphStyle> defaultParagraphStyle();

  NSTextAlignment alignment() const { return alignment_; }
  NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
  CGFloat firstLineHeadIndent() const { return firstLineHeadIndent_; }
  CGFloat paragraphSpacingBefore() const { return paragraphSpacingBefore_; }

  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  // Gives a plain NSParagraphStyle even when called on a mutable one, so later setter calls on the
  // source don't reach the copy.
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;

 protected:
  // Protected, as it overwrites the fields of a style that is otherwise read-only.
  void copyFrom(const NSParagraphStyle& other);
  NSTextAlignment alignment_ = NSTextAlignmentNatural;
  NSLineBreakMode lineBreakMode_ = NSLineBreakByWordWrapping;
  CGFloat firstLineHeadIndent_ = 0;
  CGFloat paragraphSpacingBefore_ = 0;
};

class NSMutableParagraphStyle : public NSParagraphStyle {
  NS_CLASS(NSMutableParagraphStyle, NSParagraphStyle)
 public:
  void setAlignment(NSTextAlignment alignment) { alignment_ = alignment; }
  void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }
  void setFirstLineHeadIndent(CGFloat indent) { firstLineHeadIndent_ = indent; }
  void setParagraphSpacingBefore(CGFloat spacing) { paragraphSpacingBefore_ = spacing; }
};
