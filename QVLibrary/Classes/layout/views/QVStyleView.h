#pragma once
// A view made inside a parent view, with a style sheet whose background it shows; measured as the
// sheet's margins. Other views build on it.

#include "QVLibrary/Classes/foundation/QVChildView.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVStyleView : public QVChildView, public QVSizable, public QVStyled {
  NS_CLASS(QVStyleView, QVChildView)
 public:
  // Added to the parent, with the sheet or a new default one.
  Ref<QVStyleView> initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet);
  Ref<QVStyleView> initWithStyleSheet(const Ref<QVStyleSheet>& sheet);
  // No parent, a new default sheet.
  Ref<QVStyleView> init() { return initWithStyleSheet(nullptr); }

  Ref<QVStyleSheet> stylesheet() const override { return stylesheet_; }
  // A sheet other than the one held becomes the view's, and its background the view's.
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override;
  // Sets the colour on the view's sheet, and so on every view that shares the sheet, then on the
  // view itself.
  void setBackgroundColor(const Ref<UIColor>& color) override;

  // The view's own sheet, else the first found up the superviews while each is styled.
  Ref<QVStyleSheet> ancestorStyleSheet() const;
  // The view's own background colour, else the first found up the superviews while each is sizable.
  Ref<UIColor> ancestorBackgroundColor() const;

  // A new root sizer (margins only) on every call.
  Ref<QVSizer> makeSizer() override;

 private:
  Ref<QVStyleSheet> stylesheet_;
};
