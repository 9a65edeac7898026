#pragma once
// The sizers of a whole calculation: an input, an optional "=" and an output. The container keeps
// the cache record and the three piece sizes and chooses a concrete layout from the sheet's
// calculationLayout: 1 vertical (the input above, the output right-aligned below, no operator),
// 2 horizontal and centred (input, "=", output edge to edge, each centred in the height). The
// concrete sizer keeps nothing of its own; it reads and writes its container's.
//
// A piece whose size is unknown (its sizer measured nothing) counts as (0, 0) in the layout, after
// the soft-assertion line; the stored piece sizes keep what was measured.

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class Calculation;

class SizerCalculationGeneric : public QVSizerWithAbstractCache {
  NS_CLASS(SizerCalculationGeneric, QVSizerWithAbstractCache)

  // The measured object's calculation; none when it answers none.
  Ref<Calculation> calculation();
  const Ref<SizerCalculationGeneric>& concreteSizer() const { return concreteSizer_; }

  // Abstract here: the soft-assertion line and the unknown size or the null rectangle.
  virtual CGSize inputSize();
  virtual void setInputSize(CGSize size);
  virtual CGSize outputSize();
  virtual void setOutputSize(CGSize size);
  virtual CGSize operatorSize();
  virtual void setOperatorSize(CGSize size);
  virtual CGRect inputFrame();
  virtual CGRect outputFrame();
  virtual CGRect operatorFrame();
  // The operator's size, measured and stored; none here.
  virtual CGSize computeOperatorSize() { return CGSizeZero; }

 protected:
  // The size a piece takes in the layout: unknown counts as (0, 0).
  static CGSize layoutSize(CGSize size);
  Ref<SizerCalculationGeneric> concreteSizer_;
};

class SizerCalculationContainer : public SizerCalculationGeneric {
  NS_CLASS(SizerCalculationContainer, SizerCalculationGeneric)

  // The piece sizes start unknown.
  Ref<QVSizerGeneric> init() override;
  Ref<QVSizerCache> cache() override;
  void setCache(const Ref<QVSizerCache>& cache) override { cache_ = cache; }

  CGSize inputSize() override { return inputSize_; }
  void setInputSize(CGSize size) override { inputSize_ = size; }
  CGSize outputSize() override { return outputSize_; }
  void setOutputSize(CGSize size) override { outputSize_ = size; }
  CGSize operatorSize() override { return operatorSize_; }
  void setOperatorSize(CGSize size) override { operatorSize_ = size; }
  // The concrete sizer's frames; the zero rectangle when there is none.
  CGRect inputFrame() override;
  CGRect outputFrame() override;
  CGRect operatorFrame() override;

  // The concrete class of a layout; none, after the soft-assertion line, for any layout but 1 and 2.
  static Class concreteSizerClassWithLayout(int32_t layout);
  // The concrete sizer for the sheet's layout (0 for a sheet that is not a calculator's): the
  // current one when it is of that class, else a new one, kept.
  Ref<SizerCalculationGeneric> concreteSizerWithStyleSheet(const Ref<QVStyleSheet>& sheet);
  // The input and the output under the sheet's "input" and "output" sub-sheets, and the concrete
  // sizer's operator; each stored.
  CGSize computeInputSize();
  CGSize computeOutputSize();
  CGSize computeOperatorSize() override;
  void computeChildSizes();
  // The three sizes back to unknown.
  void clearSizes();
  void clearCache() override;
  // Records the object and the sheet, picks the concrete sizer, measures the pieces and answers what
  // the concrete sizer's computation answers (NO without one).
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;

 private:
  // The calculation's input or output half under the sub-sheet of that name.
  CGSize measureHalfNamed(const char* name);

  Ref<QVSizerCache> cache_;
  CGSize inputSize_ = QVSizeUnknown;
  CGSize outputSize_ = QVSizeUnknown;
  CGSize operatorSize_ = QVSizeUnknown;
};

class SizerCalculationConcrete : public SizerCalculationGeneric {
  NS_CLASS(SizerCalculationConcrete, SizerCalculationGeneric)

  // Refused: a concrete sizer needs its container (the soft-assertion line, none).
  Ref<QVSizerGeneric> init() override;
  Ref<SizerCalculationConcrete> initWithContainer(const Ref<SizerCalculationGeneric>& container);
  Ref<SizerCalculationGeneric> container() const { return container_.lock(); }

  // All forwarded to the container.
  Ref<QVSizerCache> cache() override;
  void setCache(const Ref<QVSizerCache>& cache) override;
  void clearCache() override;
  CGSize inputSize() override;
  void setInputSize(CGSize size) override;
  CGSize outputSize() override;
  void setOutputSize(CGSize size) override;
  CGSize operatorSize() override;
  void setOperatorSize(CGSize size) override;
  // No operator: the zero size, stored.
  CGSize computeOperatorSize() override;

 protected:
  // The cached sheet and size of the whole calculation.
  Ref<QVStyleSheet> cachedSheet();
  CGSize cachedSize();

 private:
  Weak<SizerCalculationGeneric> container_;
};

class SizerCalculationVertical : public SizerCalculationConcrete {
  NS_CLASS(SizerCalculationVertical, SizerCalculationConcrete)

  // As wide as the widest of the input, the output and the application's window; as high as the
  // input and the output together.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  // The input at the top left and the output right-aligned below it, each measured again under its
  // sub-sheet; no operator.
  CGRect inputFrame() override;
  CGRect outputFrame() override;
  CGRect operatorFrame() override { return CGRectZero; }
};

class SizerCalculationHorizontalCentered : public SizerCalculationConcrete {
  NS_CLASS(SizerCalculationHorizontalCentered, SizerCalculationConcrete)

  // "=" on one line under the sheet's "operator" sub-sheet, stored.
  CGSize computeOperatorSize() override;
  // As high as the highest piece; as wide as the sheet's side margins and the three pieces.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& object, const Ref<QVStyleSheet>& sheet) override;
  CGRect inputFrame() override;
  CGRect operatorFrame() override;
  CGRect outputFrame() override;
};
