/*
 * Gives entries that are not views a place in the sizing scheme. The base has no sizer to offer;
 * the fixed blank stores a size when it is made and pairs itself with a sizer that reads that size
 * back.
 */
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVSizableObjectGeneric);
NS_REGISTER_CLASS(QVSizableObjectFixed);

Ref<QVSizer> QVSizableObjectGeneric::makeSizer() {
  // The caller gets null after the report, so a concrete subclass has to override this.
  reportErrorCondition();
  return nullptr;
}

Ref<QVSizableObjectFixed> QVSizableObjectFixed::initWithParentStylesheetSize(const Ref<NSObject>& parent,
                                                                             const Ref<QVStyleSheet>& sheet,
                                                                             CGSize size) {
  if (!initWithParent(parent)) return nullptr;
  // The size passes through float, so it is kept only to single precision; setSize stores its
  // value unrounded.
  size_ = CGSizeMake(static_cast<float>(size.width), static_cast<float>(size.height));
  stylesheet_ = sheet;
  return self<QVSizableObjectFixed>();
}

Ref<QVSizableObjectFixed> QVSizableObjectFixed::newWithParentStylesheetSize(const Ref<NSObject>& parent,
                                                                            const Ref<QVStyleSheet>& sheet,
                                                                            CGSize size) {
  return alloc<QVSizableObjectFixed>()->initWithParentStylesheetSize(parent, sheet, size);
}

// The sizer holds no size of its own but asks the measured object, so it reads whatever setSize
// stored last.
Ref<QVSizer> QVSizableObjectFixed::makeSizer() { return alloc<QVSizerReadFromObject>()->init(); }
