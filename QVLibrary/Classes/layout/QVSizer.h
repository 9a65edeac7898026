#pragma once
// The sizing interfaces. A sizer measures an object under a style sheet and, for composite objects,
// places its pieces; objects that can be measured make their own sizer. A size not yet known is
// (-infinity, -infinity); a size counts as known when either component differs from -infinity.

#include <limits>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"

class QVStyleSheet;

inline constexpr CGSize QVSizeUnknown{-std::numeric_limits<CGFloat>::infinity(),
                                      -std::numeric_limits<CGFloat>::infinity()};
inline bool QVSizeIsKnown(CGSize size) {
  return size.width != QVSizeUnknown.width || size.height != QVSizeUnknown.height;
}

class QVSizer {
 public:
  virtual ~QVSizer() = default;
  virtual CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) = 0;
  virtual CGFloat heightOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) = 0;
  virtual CGFloat widthOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) = 0;
  // The object's own sheet, else the nearest one up its chain of sizable parents.
  virtual Ref<QVStyleSheet> stylesheetForObject(const Ref<NSObject>& object) = 0;
  // Under stylesheetForObject.
  virtual CGSize sizeOfObject(const Ref<NSObject>& object) = 0;
  // The room the screen gives, for the current orientation.
  virtual CGFloat maxWidth() = 0;
  virtual CGFloat maxHeight() = 0;
  // Computes the size and the piece frames the sizer offers; answers whether it did.
  virtual bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) = 0;
  // computeAll unless a size for this very object and sheet is held already; answers whether it ran
  // and succeeded.
  virtual bool computeIfNeededWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) = 0;
};

// Objects that can be measured. The library's objects make a new sizer on every `sizer` call and
// hold none.
class QVSizable {
 public:
  virtual ~QVSizable() = default;
  virtual Ref<QVSizer> sizer() { return makeSizer(); }
  virtual Ref<QVSizer> makeSizer() = 0;
  virtual Ref<QVSizer> existingSizer() const { return nullptr; }
};

// Objects that carry a style sheet.
class QVStyled {
 public:
  virtual ~QVStyled() = default;
  virtual Ref<QVStyleSheet> stylesheet() const = 0;
  virtual void setStylesheet(const Ref<QVStyleSheet>& sheet) = 0;
};

class QVCacheClearingProtocol {
 public:
  virtual ~QVCacheClearingProtocol() = default;
  // Forgets every cached size.
  virtual void clearCache() = 0;
};
