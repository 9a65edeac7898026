#pragma once
// Sizers that keep the last size they computed. QVSizerWithAbstractCache holds the cache rule over a
// record a subclass supplies; QVSizerCaching owns one record, made on first use.
//
// The cache rule: the held size is answered, with nothing computed, when the record holds this very
// object and this very sheet and a known size; otherwise computeAll runs and leaves its size in the
// record. The cache never notices a change inside the object or the sheet: after one, the owner
// calls clearCache, makes a new sizer, or passes another object or sheet.

#include "QVLibrary/Classes/layout/sizers/QVSizerCache.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"

class QVSizerWithAbstractCache : public QVSizerGeneric, public QVCacheClearingProtocol {
  NS_CLASS(QVSizerWithAbstractCache, QVSizerGeneric)
 public:
  // Abstract: here the soft-assertion line and none.
  virtual Ref<QVSizerCache> cache();
  virtual void setCache(const Ref<QVSizerCache>& cache);

  // The record's size; zero without a record.
  CGSize size();
  void clearCache() override;

  // Abstract: here the soft-assertion line and NO. A subclass computes everything it offers and
  // stores the size, the object and the sheet in its record, answering YES when it did.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  bool computeIfNeededWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The cache rule; the unknown size when the computation answers NO.
  CGSize sizeOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The components of sizeOfObjectWithStyleSheet.
  CGFloat widthOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  CGFloat heightOfObjectWithStyleSheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;

 protected:
  // Stores the outcome of a computation in the record.
  void recordSizeObjectSheet(CGSize size, const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet);
};

class QVSizerCaching : public QVSizerWithAbstractCache {
  NS_CLASS(QVSizerCaching, QVSizerWithAbstractCache)
 public:
  Ref<QVSizerCache> cache() override;
  void setCache(const Ref<QVSizerCache>& cache) override { cache_ = cache; }

 private:
  Ref<QVSizerCache> cache_;
};
