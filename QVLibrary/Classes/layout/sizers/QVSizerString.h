#pragma once
// The one-line string sizer: the text of any object (a string, a value, an editable token array,
// a label) measured on one line in the sheet's font, with the sheet's margins and a little room
// for rounding. It measures on every request and keeps nothing; it never narrows the text nor
// replaces the font, however wide the text is.

#include <string>

#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class QVSizerString : public QVSizerCaching {
  NS_CLASS(QVSizerString, QVSizerCaching)
 public:
  // The first that applies: a string itself; displayStringValue; toInputDisplayString; a label's
  // or text view's text; the description. No object has no text.
  virtual std::string stringValueOfObject(const Ref<NSObject>& object);
  // floor(left + right + text width + 1.99999) by floor(text height + top + bottom + 1.99999), in
  // double precision: a whole-number sum gains 1, any other is rounded up and gains 1.
  virtual CGSize sizeOfStringWithStyleSheet(const std::string& text, const Ref<QVStyleSheet>& sheet);

  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;

  // The text of an object by the rules above; without the display-string rule when asked.
  static std::string textOfObject(const Ref<NSObject>& object, bool useDisplayString);
};
