#pragma once
// The multi-line string sizer: the text of an object wrapped to the screen's width and, when the
// sheet lets the font shrink, measured one point smaller at a time while it is taller than the
// screen (down to the sheet's minimum font size). The size, the object, the sheet and any shrunk
// font are kept in the cache record; the record's `font` is the one to draw the text with.

#include <string>

#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class QVSizerStringMultiline : public QVSizerCaching {
  NS_CLASS(QVSizerStringMultiline, QVSizerCaching)
 public:
  // As the one-line sizer's, without the display-string rule.
  virtual std::string stringValueOfObject(const Ref<NSObject>& object);
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;

 protected:
  // The text computeAll measures for the object; subclasses may substitute another.
  virtual std::string textToMeasure(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet);
};
