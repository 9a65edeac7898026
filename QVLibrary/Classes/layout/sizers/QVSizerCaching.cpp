/*
 * Puts a one-entry cache in front of a sizer's computation. Width and height go through
 * sizeOfObjectWithStyleSheet, which answers from the record or runs the subclass's
 * computeAllWithObjectStylesheet and then reads the record again. The computation hands its result
 * back through that record, usually with recordSizeObjectSheet, and not through its return value,
 * which only tells success.
 */
#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVSizerWithAbstractCache);
NS_REGISTER_CLASS(QVSizerCaching);

Ref<QVSizerCache> QVSizerWithAbstractCache::cache() {
  checkCondition(false);
  return nullptr;
}

void QVSizerWithAbstractCache::setCache(const Ref<QVSizerCache>&) { checkCondition(false); }

// Checks neither object nor sheet. A fresh or cleared record gives the unknown size, unlike the
// zero of a missing record.
CGSize QVSizerWithAbstractCache::size() {
  const auto record = cache();
  return record ? record->size() : CGSizeZero;
}

void QVSizerWithAbstractCache::clearCache() {
  if (const auto record = cache()) record->clear();
}

bool QVSizerWithAbstractCache::computeAllWithObjectStylesheet(const Ref<NSObject>&, const Ref<QVStyleSheet>&) {
  checkCondition(false);
  return false;
}

bool QVSizerWithAbstractCache::computeIfNeededWithObjectStylesheet(const Ref<NSObject>& object,
                                                                   const Ref<QVStyleSheet>& sheet) {
  const auto record = cache();
  const CGSize held = record ? record->sizeOfObjectWithStyleSheet(object, sheet) : QVSizeUnknown;
  // A record for another object or sheet also reads as unknown, so one test covers both cases. NO
  // can mean that the size was already held or that the computation failed; callers cannot tell
  // which.
  if (QVSizeIsKnown(held)) return false;
  return computeAllWithObjectStylesheet(object, sheet);
}

CGSize QVSizerWithAbstractCache::sizeOfObjectWithStyleSheet(const Ref<NSObject>& object,
                                                            const Ref<QVStyleSheet>& sheet) {
  if (const auto record = cache()) {
    // A request for no object never matches, so it is computed each time.
    if (record->hasSizeOfObjectWithStyleSheet(object, sheet) && QVSizeIsKnown(record->size())) return record->size();
  }
  if (!computeAllWithObjectStylesheet(object, sheet)) return QVSizeUnknown;
  // Fetched again because the computation may have put another record in place. Its size is taken
  // without a second match, so a computation that answers YES must have stored it.
  const auto record = cache();
  return record ? record->size() : QVSizeUnknown;
}

CGFloat QVSizerWithAbstractCache::widthOfObjectWithStyleSheet(const Ref<NSObject>& object,
                                                              const Ref<QVStyleSheet>& sheet) {
  return sizeOfObjectWithStyleSheet(object, sheet).width;
}

CGFloat QVSizerWithAbstractCache::heightOfObjectWithStyleSheet(const Ref<NSObject>& object,
                                                               const Ref<QVStyleSheet>& sheet) {
  return sizeOfObjectWithStyleSheet(object, sheet).height;
}

void QVSizerWithAbstractCache::recordSizeObjectSheet(CGSize size, const Ref<NSObject>& object,
                                                     const Ref<QVStyleSheet>& sheet) {
  const auto record = cache();
  if (!record) return;
  record->setSize(size);
  record->setSizedObject(object);
  record->setStylesheet(sheet);
}

Ref<QVSizerCache> QVSizerCaching::cache() {
  // After setCache with null the next call makes a fresh, empty record, so the methods of the base
  // class find one here.
  if (!cache_) cache_ = alloc<QVSizerCache>()->init();
  return cache_;
}
