#pragma once
// How a piece of text or a view looks and how much room it takes: font, colours, four margins, a
// minimum width and font size, alignments, line breaking, a static flag and named sub-sheets for
// the parts of composite objects. Unset numbers are -infinity and fall back to defaults derived
// from the font size, so one font size drives a whole sheet's spacing.
//
// Sheets are built from property-list dictionaries, with the device's variants of keys picked
// first. A sheet is shared by reference among the views and sizers that use it; change a copy.

#include <cstdint>
#include <limits>
#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIGeometry.h"

class UIColor;
class UIFont;
class NSMutableAttributedString;

// Vertical alignments of a piece inside a taller object.
enum QVVerticalAlignment : int32_t {
  QVVerticalAlignmentCenter = 0,
  QVVerticalAlignmentTop = 1,
  QVVerticalAlignmentBottom = 2,
  QVVerticalAlignmentFill = 3,
};

// Text alignments of a sheet; Unknown leaves a view's own alignment alone.
enum QVUITextAlignment : int32_t {
  QVUITextAlignmentLeft = 0,
  QVUITextAlignmentCenter = 1,
  QVUITextAlignmentRight = 2,
  QVUITextAlignmentUnknown = 3,
};

// A case-insensitive search for "center", "top", "bottom", "fill", in that order; none of them
// writes a line to standard output and gives centre.
int32_t QVVerticalAlignmentWithString(const char* text);

class NSTextAlignmentQVAdditions {
 public:
  // The lower-cased text is searched for "center", then "left", then "right"; none found gives
  // Unknown.
  static int32_t QVUITextAlignmentWithString(const std::string& text);
  static std::string stringWithQVUITextAlignment(int32_t alignment);
};

// Views whose text alignment a sheet may set.
class QVSetTextAlignment {
 public:
  virtual ~QVSetTextAlignment() = default;
  virtual void qvSetTextAlignment(NSInteger alignment) = 0;
};

inline constexpr float QVStyleUnset = -std::numeric_limits<float>::infinity();

class QVStyleSheet : public NSObject {
  NS_CLASS(QVStyleSheet, NSObject)
 public:
  virtual Ref<QVStyleSheet> init();
  // init, then the device's variant of the dictionary applied with setPropertiesWithDictionary.
  Ref<QVStyleSheet> initWithDictionary(const Ref<NSDictionary>& dictionary);

  void setPropertiesWithDictionary(const Ref<NSDictionary>& dictionary);
  // Reads the sheet's keys; subclasses read theirs after calling this.
  virtual void setLocalPropertiesWithDictionary(const Ref<NSDictionary>& dictionary);
  // Makes or updates the sub-sheets named under "subsheetDictionary".
  void updateSubsheetsWithDictionary(const Ref<NSDictionary>& dictionary);

  // The stored sub-sheet, else a new local copy of this sheet that is not stored.
  Ref<QVStyleSheet> subsheetWithKey(const std::string& key);
  // Stores the sheet under the key; the sheet itself as its own sub-sheet removes the entry. Does
  // nothing while the sub-sheet dictionary is missing.
  void setStylesheetForKey(const Ref<QVStyleSheet>& sheet, const std::string& key);

  // Copies the look (not the minimum font size override nor the shrink flag); subclasses copy
  // their own fields after calling this.
  virtual void copyLocalIvarsFromStyleSheet(const QVStyleSheet& other);
  // The look and a deep copy of the sub-sheets.
  void copyIvarsFromStyleSheet(const QVStyleSheet& other);
  // A new sheet of this sheet's class with the same look and no sub-sheets.
  Ref<QVStyleSheet> copyLocal() const;
  bool respondsToCopy() const override { return true; }
  // A new sheet of this sheet's class with the same look and deep-copied sub-sheets.
  Ref<NSObject> copy() const override;
  Ref<QVStyleSheet> copySheet() const;

  // A copy with the font scaled by s and the margins scaled as the magnifier needs them.
  Ref<QVStyleSheet> stylesheetMultipliedByScalar(float s) const;

  // Applies font, colours, text alignment and minimum font size to the view, as far as it takes them.
  void setPropertiesOfView(const Ref<NSObject>& view) const;
  // Adds the text colour and the font over the whole of a non-empty text.
  void setPropertiesOfAttributedString(const Ref<NSMutableAttributedString>& text) const;
  // A piece of the size at x inside an object of the height, placed by the vertical alignment; an
  // alignment out of range gives the soft-assertion line and the zero rectangle.
  CGRect frameForPieceOfSizeWithXWithinObjectOfHeight(CGSize size, CGFloat x, CGFloat height) const;

  std::string description() const override;

  // Fields.
  const Ref<UIFont>& font() const { return font_; }
  void setFont(const Ref<UIFont>& font) { font_ = font; }
  // The font to measure and draw with: the sheet's, else the system font at fontSize.
  Ref<UIFont> effectiveFont() const;
  const Ref<UIColor>& textColor() const { return textColor_; }
  void setTextColor(const Ref<UIColor>& color) { textColor_ = color; }
  const Ref<UIColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(const Ref<UIColor>& color) { backgroundColor_ = color; }
  const Ref<NSMutableDictionary>& subsheetDictionary() const { return subsheetDictionary_; }
  void setSubsheetDictionary(const Ref<NSMutableDictionary>& dictionary) { subsheetDictionary_ = dictionary; }
  float topMarginOverride() const { return topMarginOverride_; }
  void setTopMarginOverride(float value) { topMarginOverride_ = value; }
  float leftMarginOverride() const { return leftMarginOverride_; }
  void setLeftMarginOverride(float value) { leftMarginOverride_ = value; }
  float bottomMarginOverride() const { return bottomMarginOverride_; }
  void setBottomMarginOverride(float value) { bottomMarginOverride_ = value; }
  float rightMarginOverride() const { return rightMarginOverride_; }
  void setRightMarginOverride(float value) { rightMarginOverride_ = value; }
  bool isStatic() const { return isStatic_; }
  void setIsStatic(bool value) { isStatic_ = value; }
  float minWidthOverride() const { return minWidthOverride_; }
  void setMinWidthOverride(float value) { minWidthOverride_ = value; }
  float minimumFontSizeOverride() const { return minimumFontSizeOverride_; }
  void setMinimumFontSizeOverride(float value) { minimumFontSizeOverride_ = value; }
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
  void setAdjustsFontSizeToFitWidth(bool value) { adjustsFontSizeToFitWidth_ = value; }
  int32_t lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(int32_t mode) { lineBreakMode_ = mode; }
  int32_t verticalAlignment() const { return verticalAlignment_; }
  void setVerticalAlignment(int32_t alignment) { verticalAlignment_ = alignment; }
  int32_t textAlignment() const { return textAlignment_; }
  void setTextAlignment(int32_t alignment) { textAlignment_ = alignment; }

  // Derived values.
  CGFloat fontSize() const;
  // The same font at the new size; a sheet without a font stays without.
  void setFontSize(CGFloat size);
  CGFloat leftMarginDefault() const;
  CGFloat rightMarginDefault() const { return leftMarginDefault(); }
  CGFloat topMarginDefault() const;
  CGFloat bottomMarginDefault() const { return topMarginDefault(); }
  CGFloat minWidthDefault() const { return 0; }
  CGFloat minimumFontSizeDefault() const { return 10; }
  CGFloat topMargin() const;
  CGFloat leftMargin() const;
  CGFloat bottomMargin() const;
  CGFloat rightMargin() const;
  CGFloat minWidth() const;
  CGFloat minimumFontSize() const;
  UIEdgeInsets margins() const;
  UIEdgeInsets marginOverrides() const;
  void setMarginOverrides(UIEdgeInsets overrides);

 private:
  Ref<UIFont> font_;
  float topMarginOverride_ = QVStyleUnset;
  float leftMarginOverride_ = QVStyleUnset;
  float bottomMarginOverride_ = QVStyleUnset;
  float rightMarginOverride_ = QVStyleUnset;
  Ref<UIColor> textColor_;
  Ref<UIColor> backgroundColor_;
  Ref<NSMutableDictionary> subsheetDictionary_;
  bool isStatic_ = false;
  float minWidthOverride_ = QVStyleUnset;
  float minimumFontSizeOverride_ = QVStyleUnset;
  bool adjustsFontSizeToFitWidth_ = true;
  int32_t lineBreakMode_ = 0;
  int32_t verticalAlignment_ = QVVerticalAlignmentCenter;
  int32_t textAlignment_ = QVUITextAlignmentUnknown;
};
