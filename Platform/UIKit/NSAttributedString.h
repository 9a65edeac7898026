#pragma once
// Text with attributes over ranges: a dictionary of attributes for every character, kept as runs.
// Lengths, indexes and ranges count UTF-16 units; a range outside the text is reported to standard
// error and clamped. Attributed strings are measured and drawn through the current text measurer.

#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSRange.h"
#include "Platform/UIKit/TextMeasurer.h"

// The attribute names the system uses. The Core Text font name is the same key as the UI kit's.
inline const std::string NSFontAttributeName = "NSFont";
inline const std::string NSForegroundColorAttributeName = "NSColor";
inline const std::string NSBackgroundColorAttributeName = "NSBackgroundColor";
inline const std::string NSParagraphStyleAttributeName = "NSParagraphStyle";
inline const std::string NSShadowAttributeName = "NSShadow";
// A boxed integer style; 1 is a single underline.
inline const std::string NSUnderlineStyleAttributeName = "NSUnderline";
inline const std::string kCTFontAttributeName = "NSFont";
inline const std::string kCTForegroundColorAttributeName = "CTForegroundColor";

enum NSStringDrawingOptions : NSInteger {
  NSStringDrawingUsesLineFragmentOrigin = 1 << 0,
  NSStringDrawingUsesFontLeading = 1 << 1,
  NSStringDrawingUsesDeviceMetrics = 1 << 3,
  NSStringDrawingTruncatesLastVisibleLine = 1 << 5,
};

class NSAttributedString : public NSObject {
  NS_CLASS(NSAttributedString, NSObject)
 public:
  NSAttributedString() = default;

  Ref<NSAttributedString> initWithString(const std::string& text);
  Ref<NSAttributedString> initWithStringAttributes(const std::string& text, const Ref<NSDictionary>& attributes);
  Ref<NSAttributedString> initWithAttributedString(const Ref<NSAttributedString>& other);

  const std::string& string() const { return text_; }
  NSUInteger length() const { return length_; }
  // The attributes at the index (an empty dictionary past the end, after a report), and the range
  // of the run that holds it.
  Ref<NSDictionary> attributesAtIndexEffectiveRange(NSUInteger index, NSRange* effectiveRange) const;
  Ref<NSObject> attributeAtIndexEffectiveRange(const std::string& name, NSUInteger index,
                                               NSRange* effectiveRange) const;
  Ref<NSAttributedString> attributedSubstringFromRange(NSRange range) const;
  bool isEqualToAttributedString(const Ref<NSAttributedString>& other) const { return other && isEqual(other.get()); }

  // Measuring and drawing. Without a font the text is 12-point Helvetica and without a colour it
  // is black; the alignment, line breaking and shadow are those of the first character.
  CGSize size() const;
  CGSize drawAtPoint(CGPoint point) const;
  CGSize drawInRect(CGRect rect) const;
  // Without NSStringDrawingUsesLineFragmentOrigin the text is measured on one line.
  CGRect boundingRectWithSizeOptionsContext(CGSize size, NSInteger options, const Ref<NSObject>& context) const;
  // The text as the measurer takes it.
  TextBlock textBlock() const;

  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override;

 protected:
  struct Run {
    NSUInteger length;
    Ref<NSDictionary> attributes;
  };
  NSRange clampedRange(NSRange range, const char* operation) const;
  // Splits the runs so that one begins at index; answers the position of that run.
  size_t splitAt(NSUInteger index);
  void coalesce();
  void copyFrom(const NSAttributedString& other);

  std::string text_;
  NSUInteger length_ = 0;
  std::vector<Run> runs_;
};

class NSMutableAttributedString : public NSAttributedString {
  NS_CLASS(NSMutableAttributedString, NSAttributedString)
 public:
  NSMutableAttributedString() = default;

  void replaceCharactersInRangeWithString(NSRange range, const std::string& text);
  void replaceCharactersInRangeWithAttributedString(NSRange range, const Ref<NSAttributedString>& text);
  void deleteCharactersInRange(NSRange range);
  void insertAttributedStringAtIndex(const Ref<NSAttributedString>& text, NSUInteger index);
  void appendAttributedString(const Ref<NSAttributedString>& text);
  void setAttributedString(const Ref<NSAttributedString>& text);

  void setAttributesRange(const Ref<NSDictionary>& attributes, NSRange range);
  void addAttributeValueRange(const std::string& name, const Ref<NSObject>& value, NSRange range);
  void addAttributesRange(const Ref<NSDictionary>& attributes, NSRange range);
  void removeAttributeRange(const std::string& name, NSRange range);

  // Edits are applied at once; these only keep the platform's bracket.
  void beginEditing() {}
  void endEditing() {}

  Ref<NSObject> copy() const override;
};
