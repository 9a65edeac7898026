/*
 * Builds a row from an array and lays out its entries. The factory makes the entries, which are
 * kept in array order; the row sizer measures that same list, so the frame at index i belongs to
 * entry i. Layout brings the sizer up to date before it reads any frame.
 */
#include "QVLibrary/Classes/layout/views/QVRowView.h"

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerRow.h"
#include "QVLibrary/Classes/layout/views/QVSizableObjectFactory.h"

NS_REGISTER_CLASS(QVRowView);

Ref<QVRowView> QVRowView::initWithParentStylesheetArray(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                        const Ref<NSArray>& array) {
  if (!initWithParentStylesheet(parent, sheet)) return nullptr;
  if (array) {
    const auto factory = QVSizableObjectFactory::factory();
    // An array inside the array comes back from the factory as another row, so building recurses
    // as deep as the arrays are nested.
    for (const auto& element : *array) {
      // A skipped element leaves no gap: if the second of three makes nothing, the third becomes
      // entry 1.
      if (auto entry = factory->newSizableObjectWithParentStylesheetObject(self<NSObject>(), sheet, element))
        rowEntryArray_.push_back(std::move(entry));
    }
  }
  return self<QVRowView>();
}

Ref<QVRowView> QVRowView::newWithParentStylesheetArray(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                       const Ref<NSArray>& array) {
  return alloc<QVRowView>()->initWithParentStylesheetArray(parent, sheet, array);
}

Ref<QVSizer> QVRowView::makeSizer() { return alloc<QVSizerRow>()->init(); }

void QVRowView::layoutSubviews() {
  QVStyleView::layoutSubviews();
  const auto rowSizer = cast<QVSizerRow>(sizer());
  if (!rowSizer) return;
  rowSizer->computeIfNeededWithObjectStylesheet(self<NSObject>(), stylesheet());
  for (std::size_t i = 0; i < rowEntryArray_.size(); ++i) {
    // A fixed-size blank is no view and gets no frame, yet its width has already moved the later
    // entries to the right.
    if (const auto view = cast<UIView>(rowEntryArray_[i]))
      view->setFrame(rowSizer->frameOfRowEntryAtIndex(NSInteger(i)));
  }
}

void QVRowView::qvReloadData() {
  for (const auto& entry : rowEntryArray_) {
    // A nested row is reloadable too, so the call also reaches the entries inside it.
    if (auto* reloadable = dynamic_cast<QVReloadableViewProtocol*>(entry.get())) reloadable->qvReloadData();
  }
}
