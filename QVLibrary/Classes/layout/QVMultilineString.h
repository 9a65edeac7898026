/*
 * Keeps a text and the style sheet set on it side by side; the text starts empty, and the sheet is
 * held through a shared reference, so later changes to it show here.
 */
#pragma once
// A text with the sheet to show it with.

#include <string>

#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVMultilineString : public NSObject, public QVStyled {
  NS_CLASS(QVMultilineString, NSObject)
 public:
  Ref<QVStyleSheet> stylesheet() const override { return stylesheet_; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override { stylesheet_ = sheet; }
  const std::string& baseString() const { return baseString_; }
  void setBaseString(const std::string& text) { baseString_ = text; }

 private:
  Ref<QVStyleSheet> stylesheet_;
  std::string baseString_;
};
