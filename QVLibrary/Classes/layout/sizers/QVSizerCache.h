#pragma once
// The cache record of a sizer: the last size computed, for one object (held weakly) and one sheet.
// A record answers only for the very same object and the very same sheet, by identity; a record
// whose object has gone away never answers. When a sizer had to shrink the sheet's font, the font
// it used is kept here too, for the view that draws the measured text.

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class QVStyleSheet;
class UIFont;

class QVSizerCache : public NSObject {
  NS_CLASS(QVSizerCache, NSObject)
 public:
  // No object, no sheet, the unknown size.
  Ref<QVSizerCache> init();
  Ref<QVSizerCache> initWithObjectStylesheetSize(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet,
                                                 CGSize size);

  // Object, sheet and actual font to none, size to unknown.
  void clear();
  // Size to unknown only.
  void clearSize();
  // Whether the object and the sheet are the held ones, by identity. An expired object, and a
  // request for no object, never match.
  bool hasSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) const;
  // The held size when hasSizeOfObjectWithStyleSheet, else unknown.
  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) const;
  // The actual font when there is one, else the held sheet's font.
  Ref<UIFont> font() const;

  Ref<NSObject> sizedObject() const { return sizedObject_.lock(); }
  void setSizedObject(const Ref<NSObject>& object) { sizedObject_ = object; }
  const Ref<QVStyleSheet>& stylesheet() const { return stylesheet_; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) { stylesheet_ = sheet; }
  CGSize size() const { return size_; }
  void setSize(CGSize size) { size_ = size; }
  const Ref<UIFont>& actualFont() const { return actualFont_; }
  void setActualFont(const Ref<UIFont>& font) { actualFont_ = font; }

 private:
  Weak<NSObject> sizedObject_;
  Ref<QVStyleSheet> stylesheet_;
  CGSize size_;
  Ref<UIFont> actualFont_;
};
