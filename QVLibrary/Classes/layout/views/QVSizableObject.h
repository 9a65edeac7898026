#pragma once
// Sizable things that are not views: the abstract base, with a weak parent, and a fixed-size blank
// that only takes room in a row.

#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerSameAsContent.h"

class QVSizableObjectGeneric : public QVChild, public QVSizable {
  NS_CLASS(QVSizableObjectGeneric, QVChild)
 public:
  // Abstract: the soft-assertion line and none.
  Ref<QVSizer> makeSizer() override;
  // Row entries live only while their row is shown; none is archived.
  bool supportsCoding() const override { return false; }
};

class QVSizableObjectFixed : public QVSizableObjectGeneric, public QVSizeHolding, public QVStyled {
  NS_CLASS(QVSizableObjectFixed, QVSizableObjectGeneric)
 public:
  Ref<QVSizableObjectFixed> initWithParentStylesheetSize(const Ref<NSObject>& parent, const Ref<QVStyleSheet>& sheet,
                                                         CGSize size);
  static Ref<QVSizableObjectFixed> newWithParentStylesheetSize(const Ref<NSObject>& parent,
                                                               const Ref<QVStyleSheet>& sheet, CGSize size);
  // A sizer that reads the stored size, whatever the sheet.
  Ref<QVSizer> makeSizer() override;

  CGSize size() const override { return size_; }
  void setSize(CGSize size) { size_ = size; }
  Ref<QVStyleSheet> stylesheet() const override { return stylesheet_; }
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override { stylesheet_ = sheet; }

 private:
  CGSize size_;
  Ref<QVStyleSheet> stylesheet_;
};
