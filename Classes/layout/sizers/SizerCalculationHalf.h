#pragma once
// The sizer of one half of a calculation: the size of its math object under the sheet.

#include "QVLibrary/Classes/layout/sizers/QVSizerCaching.h"

class SizerCalculationHalf : public QVSizerCaching {
  NS_CLASS(SizerCalculationHalf, QVSizerCaching)

  // A half measured narrower or lower than 10 points prints the soft-assertion line and is measured
  // once more; the size is kept as measured. Answers YES.
  bool computeAllWithObjectStylesheet(const Ref<NSObject>& half, const Ref<QVStyleSheet>& sheet) override;
};
