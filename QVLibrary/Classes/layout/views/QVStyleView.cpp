/*
 * Keeps a view's sheet and background color in step: a new sheet colors the view, and a new color
 * is written into the sheet. A view lacking one of the two can search its superviews for it, and
 * the search gives up at the first ancestor of an unsuitable kind.
 */
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

NS_REGISTER_CLASS(QVStyleView);

Ref<QVStyleView> QVStyleView::initWithParentStylesheet(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithParent(parent)) return nullptr;
  setStylesheet(sheet ? sheet : alloc<QVStyleSheet>()->init());
  return self<QVStyleView>();
}

Ref<QVStyleView> QVStyleView::initWithStyleSheet(const Ref<QVStyleSheet>& sheet) {
  return initWithParentStylesheet(nullptr, sheet);
}

void QVStyleView::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  if (sheet == stylesheet_) return;
  // The sheet is stored before the color is set, because setBackgroundColor writes into the stored
  // sheet; the other way round, the old sheet would receive the new sheet's color.
  stylesheet_ = sheet;
  if (sheet) setBackgroundColor(sheet->backgroundColor());
}

void QVStyleView::setBackgroundColor(const Ref<UIColor>& color) {
  // The sheet may be shared, as a row's is with its entries, so the color changes for its other
  // holders too.
  if (stylesheet_) stylesheet_->setBackgroundColor(color);
  QVChildView::setBackgroundColor(color);
}

Ref<QVStyleSheet> QVStyleView::ancestorStyleSheet() const {
  if (stylesheet_) return stylesheet_;
  for (auto view = superview(); view; view = view->superview()) {
    auto* styled = dynamic_cast<QVStyled*>(view.get());
    // An ancestor that is not styled ends the search, while a styled one without a sheet is passed
    // over.
    if (!styled) return nullptr;
    if (auto sheet = styled->stylesheet()) return sheet;
  }
  return nullptr;
}

Ref<UIColor> QVStyleView::ancestorBackgroundColor() const {
  if (backgroundColor()) return backgroundColor();
  for (auto view = superview(); view; view = view->superview()) {
    if (!dynamic_cast<QVSizable*>(view.get())) return nullptr;
    if (auto color = view->backgroundColor()) return color;
  }
  return nullptr;
}

Ref<QVSizer> QVStyleView::makeSizer() { return alloc<QVSizerGeneric>()->init(); }
