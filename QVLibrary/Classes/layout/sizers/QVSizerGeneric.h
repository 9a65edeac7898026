#pragma once
// The root sizer: an object measures as the sheet's margins alone. It finds an object's sheet up
// its chain of parents, knows the room the screen gives, and measures any sizable object through
// that object's own sizer (the class operations), so layout code need not know sizer classes.
//
// A missing sheet is never dereferenced: it reads as margins of 0, the system font at the system
// size, no sub-sheets and zero piece rectangles (the helpers below).

#include <string>

#include "Platform/UIKit/UIGeometry.h"
#include "QVLibrary/Classes/layout/QVSizer.h"

class UIFont;

class QVSizerGeneric : public NSObject, public QVSizer {
  NS_CLASS(QVSizerGeneric, NSObject)
 public:
  virtual Ref<QVSizerGeneric> init();

  // The object's sizer's answer; the zero size when the object is not sizable or has no sizer.
  static CGSize classSizeOfObject(const Ref<NSObject>& object);
  static CGSize classSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet);

  // (widthOfObject, heightOfObject), so a subclass that changes one of them changes the size too.
  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The left and right margins.
  CGFloat widthOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The top and bottom margins.
  CGFloat heightOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  Ref<QVStyleSheet> stylesheetForObject(const Ref<NSObject>& object) override;
  // With no sheet found, the soft-assertion line and the object measured without one.
  CGSize sizeOfObject(const Ref<NSObject>& object) override;
  CGFloat maxWidth() override;
  CGFloat maxHeight() override;
  // Nothing is cached at this level: both do nothing and answer NO.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  bool computeIfNeededWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;

  // A new sizer of the receiver's class made by init; caches start empty.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  // A sheet's values, with a missing sheet read as described above.
  static UIEdgeInsets marginsOfSheet(const Ref<QVStyleSheet>& sheet);
  static Ref<UIFont> fontOfSheet(const Ref<QVStyleSheet>& sheet);
  static Ref<QVStyleSheet> subsheetOfSheet(const Ref<QVStyleSheet>& sheet, const std::string& key);
  static CGRect frameForPieceOfSizeInSheet(const Ref<QVStyleSheet>& sheet, CGSize size, CGFloat x, CGFloat height);
};
