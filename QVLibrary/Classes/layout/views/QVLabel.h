#pragma once
// Labels that know their style sheet and measure themselves with it: QVLabel on one line,
// QVWrappingLabel on several lines, wrapped to the screen's width.

#include <string>

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVLabel : public UILabel, public QVSizable, public QVStyled, public QVSetTextAlignment {
  NS_CLASS(QVLabel, UILabel)
 public:
  // A new default sheet, word wrapping, no line limit, a clear background and the system font at
  // the system size.
  Ref<QVLabel> initWithFrame(CGRect frame);
  Ref<QVLabel> init() { return initWithFrame(CGRectZero); }
  // Of the zero rectangle, added to the parent.
  Ref<QVLabel> initWithParent(const Ref<UIView>& parent);
  // A given sheet becomes the label's and is applied to it; with none the default sheet stays (and
  // the label keeps the system font).
  virtual Ref<QVLabel> initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet);
  Ref<QVLabel> initWithParentStylesheetText(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                            const std::string& text);
  static Ref<QVLabel> newLabelWithParentStylesheetText(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                       const std::string& text);

  // The text's size under the label's own sheet, measured by its own sizer.
  CGSize qvSizeThatFits();
  // A new one-line string sizer on every call.
  Ref<QVSizer> makeSizer() override;

  Ref<QVStyleSheet> stylesheet() const override { return stylesheet_; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override { stylesheet_ = sheet; }
  void qvSetTextAlignment(NSInteger alignment) override;

 private:
  Ref<QVStyleSheet> stylesheet_;
};

class QVWrappingLabel : public QVLabel {
  NS_CLASS(QVWrappingLabel, QVLabel)
 public:
  // The base's, then no line limit and word wrapping.
  Ref<QVLabel> initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet) override;
  // A new multi-line string sizer on every call.
  Ref<QVSizer> makeSizer() override;
};
