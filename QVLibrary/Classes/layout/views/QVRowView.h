#pragma once
// A row of sizable entries laid out left to right, made from an array by the shared sizable-object
// factory: a text becomes a label, a boxed size a blank of that size, an array a row inside the
// row, and the application's factory adds its math objects.

#include <vector>

#include "QVLibrary/Classes/layout/views/QVReloadableViewProtocol.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

class NSArray;

class QVRowView : public QVStyleView, public QVReloadableViewProtocol {
  NS_CLASS(QVRowView, QVStyleView)
 public:
  // Each element in order through the factory, with the row as parent and the sheet given here
  // (none when none was given, although the row itself then holds a default sheet); elements that
  // make nothing are left out.
  Ref<QVRowView> initWithParentStylesheetArray(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                               const Ref<NSArray>& array);
  static Ref<QVRowView> newWithParentStylesheetArray(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                     const Ref<NSArray>& array);

  const std::vector<Ref<NSObject>>& rowEntryArray() const { return rowEntryArray_; }
  // A new row sizer on every call.
  Ref<QVSizer> makeSizer() override;
  // Every entry that is a view takes the frame the row's sizer gives it.
  void layoutSubviews() override;
  // Passed on to every entry that reloads.
  void qvReloadData() override;

 private:
  std::vector<Ref<NSObject>> rowEntryArray_;
};
