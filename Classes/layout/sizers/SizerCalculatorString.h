#pragma once
// The calculator's string sizers: the library's one-line and multi-line sizers, with an empty
// text measured as "0" under a calculator sheet that asks for it. The multi-line one measures an
// expression by the text its view shows, displayStringValue, so a value and its frame agree.

#include <string>

#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"

class SizerCalculatorString : public QVSizerString {
  NS_CLASS(SizerCalculatorString, QVSizerString)
 public:
  CGSize sizeOfStringWithStyleSheet(const std::string& text, const Ref<QVStyleSheet>& sheet) override;
};

class SizerCalculatorStringMultiline : public QVSizerStringMultiline {
  NS_CLASS(SizerCalculatorStringMultiline, QVSizerStringMultiline)
 public:
  std::string stringValueOfObject(const Ref<NSObject>& object) override;

 protected:
  std::string textToMeasure(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
};

// Whether the sheet is a calculator sheet that measures an empty text as "0".
bool SizerCalculatorEmptyExpressionIsZero(const Ref<QVStyleSheet>& sheet);
