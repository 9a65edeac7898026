#pragma once
// Fonts: a face of an installed family at a size in points. The names the system uses map to the
// installed families (the system font and Helvetica to Liberation Sans, Courier to Liberation
// Mono, Times to Liberation Serif), with DejaVu behind each for the characters they lack.

#include <string>

#include "Platform/Foundation/NSObject.h"

class UIFont : public NSObject {
  NS_CLASS(UIFont, NSObject)
 public:
  // Each answers nullptr for a size that is not finite and above 0.
  static Ref<UIFont> systemFontOfSize(CGFloat size);
  static Ref<UIFont> boldSystemFontOfSize(CGFloat size);
  static Ref<UIFont> italicSystemFontOfSize(CGFloat size);
  // nullptr for a name that names no font here.
  static Ref<UIFont> fontWithNameSize(const std::string& name, CGFloat size);
  Ref<UIFont> fontWithSize(CGFloat size) const;
  // The face of a family ("Helvetica", "Times", "Courier", "System", compared ignoring case) with
  // those traits; nullptr for a family that is not here.
  static Ref<UIFont> fontWithFamilyNameBoldItalicSize(const std::string& family, bool bold, bool italic, CGFloat size);

  static CGFloat systemFontSize() { return 14; }
  static CGFloat smallSystemFontSize() { return 12; }
  static CGFloat labelFontSize() { return 17; }
  static CGFloat buttonFontSize() { return 18; }

  const std::string& fontName() const { return name_; }
  // The design's family name ("Helvetica"); installedFamily is what draws it ("Liberation Sans").
  const std::string& familyName() const { return family_; }
  const std::string& installedFamily() const { return installedFamily_; }
  bool isBold() const { return bold_; }
  bool isItalic() const { return italic_; }
  CGFloat pointSize() const { return size_; }

  // From the current text measurer.
  CGFloat ascender() const;
  CGFloat descender() const;
  CGFloat lineHeight() const;
  CGFloat capHeight() const;
  CGFloat xHeight() const;
  CGFloat leading() const { return lineHeight() - ascender() + descender(); }

  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  std::string description() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(self<NSObject>()); }

 private:
  std::string name_, family_, installedFamily_;
  bool bold_ = false, italic_ = false;
  CGFloat size_ = 0;
};
