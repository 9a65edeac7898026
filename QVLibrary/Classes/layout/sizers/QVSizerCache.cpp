/*
 * Pairs one computed size with the object and sheet it belongs to, and releases it only to a
 * request for that pair. The sheet is held strongly, the object weakly, so a record can lose its
 * object and stop matching. After clearSize the pair still matches while the size is unknown, so
 * callers must test both.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerCache.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(QVSizerCache);

Ref<QVSizerCache> QVSizerCache::init() { return initWithObjectStylesheetSize(nullptr, nullptr, QVSizeUnknown); }

Ref<QVSizerCache> QVSizerCache::initWithObjectStylesheetSize(const Ref<NSObject>& object,
                                                             const Ref<QVStyleSheet>& sheet, CGSize size) {
  super::init();
  sizedObject_ = object;
  stylesheet_ = sheet;
  size_ = size;
  return self<QVSizerCache>();
}

void QVSizerCache::clear() {
  sizedObject_.reset();
  stylesheet_.reset();
  actualFont_.reset();
  size_ = QVSizeUnknown;
}

void QVSizerCache::clearSize() { size_ = QVSizeUnknown; }

bool QVSizerCache::hasSizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) const {
  // Locking keeps the comparison honest: a new object at a dead one's address is another object.
  const auto held = sizedObject_.lock();
  // Without the first test an expired object and a request for no object would compare equal, both
  // being null.
  return held && held == object && stylesheet_ == sheet;
}

CGSize QVSizerCache::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) const {
  return hasSizeOfObjectWithStyleSheet(object, sheet) ? size_ : QVSizeUnknown;
}

Ref<UIFont> QVSizerCache::font() const {
  // Not tied to the recorded pair: it stays through new sizes, objects and sheets until clear or
  // setActualFont.
  if (actualFont_) return actualFont_;
  return stylesheet_ ? stylesheet_->font() : nullptr;
}
