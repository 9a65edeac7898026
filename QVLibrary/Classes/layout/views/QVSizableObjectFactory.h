#pragma once
// The shared factory that turns plain values into sizable row entries: a sizable view is used as
// it is (moved under the parent), a text becomes a label, a boxed size a fixed-size blank, an array
// a row. The application installs its own subclass at launch, which handles its math objects first
// and hands everything else to these rules.

#include "QVLibrary/Classes/layout/QVStyleSheet.h"

class QVSizableObjectFactory : public NSObject {
  NS_CLASS(QVSizableObjectFactory, NSObject)
 public:
  // The installed factory; on first use, a new one of this class.
  static Ref<QVSizableObjectFactory> factory() { return factoryOfClass<QVSizableObjectFactory>(); }
  // The installed factory; on first use, a new one of the class T (how a subclass's `factory`
  // answers an instance of itself).
  template <class T>
  static Ref<QVSizableObjectFactory> factoryOfClass() {
    if (!installed()) setFactory(alloc<T>());
    return installed();
  }
  static void setFactory(const Ref<QVSizableObjectFactory>& factory);

  // A new sizable thing for the object, or none after the soft-assertion line. A parent that is
  // not a view counts as none for the views made.
  virtual Ref<NSObject> newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent,
                                                                   const Ref<QVStyleSheet>& sheet,
                                                                   const Ref<NSObject>& object);

 private:
  static Ref<QVSizableObjectFactory>& installed();
};
