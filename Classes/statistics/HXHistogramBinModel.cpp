/*
 * Supplies base answers that report an error and then return kNoBin or nil, so a usable bin model
 * has to override both methods.
 */
#include "Classes/statistics/HXHistogramBinModel.h"

#include "Classes/statistics/HXHistogramBinTally.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

int32_t HXHistogramBinModel::binIndexWithDatum(double) const {
  reportErrorCondition();
  return kNoBin;
}

Ref<HXHistogramBinTally> HXHistogramBinModel::newBinTally() const {
  reportErrorCondition();
  return nullptr;
}

NS_REGISTER_CLASS(HXHistogramBinModel);
