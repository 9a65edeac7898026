/*
 * Holds the chosen fit, words it for the settings screen and archives it. The kind travels as a
 * name and is looked up again on decoding, while the degree passes through the clamping setter, so
 * an archive cannot bring in a degree outside the permitted range.
 */
#include "Classes/statistics/HXRegressionSettingsModel.h"

#include <algorithm>
#include <cstring>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace {
// Indexed by the type's number, so the order must follow HXRegressionType.
const char* const kTypeNames[] = {"regressionNone", "regressionDefault", "regressionPolynomial",
                                  "regressionExponential"};
const char* const kDegreeKey = "polynomialDegree";
const char* const kModeKey = "regressionMode";
}  // namespace

std::string regressionTypeName(NSInteger type) {
  if (type < 0 || type > 3) return "regressionUnknown";
  return kTypeNames[type];
}

NSInteger regressionTypeFromName(const char* name) {
  // Checked first because strcmp needs a real string.
  if (!name) return HXRegressionDefault;
  for (NSInteger type = 0; type < 4; ++type) {
    if (std::strcmp(name, kTypeNames[type]) == 0) return type;
  }
  return HXRegressionDefault;
}

Ref<HXRegressionSettingsModel> HXRegressionSettingsModel::init() {
  super::init();
  regressionMode_ = HXRegressionNone;
  polynomialDegree_ = 2;
  return self<HXRegressionSettingsModel>();
}

void HXRegressionSettingsModel::setPolynomialDegree(NSInteger degree) {
  // 12 becomes 10 and -3 becomes 0.
  polynomialDegree_ = std::clamp(degree, kMinDegree, kMaxDegree);
}

std::string HXRegressionSettingsModel::descriptionForSettingsMenu() const {
  switch (regressionMode_) {
    case HXRegressionNone: return "none";
    case HXRegressionDefault: return "least squares (standard)";
    case HXRegressionExponential: return "exponential";
    case HXRegressionPolynomial: break;
    default: return "";
  }
  static const char* const kNamedDegrees[] = {"constant", "least squares (standard)", "quadratic", "cubic", "quartic"};
  // The degree is the index here: 2 gives "quadratic", and degree 1 reads the same as the default
  // fit because both are a straight line. From 5 on the number is spelled out.
  if (polynomialDegree_ >= 0 && polynomialDegree_ <= 4) return kNamedDegrees[polynomialDegree_];
  const bool tablet = UIDevice_QVAdditions::qvIsPad();
  return (tablet ? "polynomial of degree " : "degree ") + std::to_string(polynomialDegree_);
}

Ref<NSObject> HXRegressionSettingsModel::copy() const {
  auto settings = alloc<HXRegressionSettingsModel>()->init();
  settings->regressionMode_ = regressionMode_;
  settings->polynomialDegree_ = polynomialDegree_;
  return settings;
}

void HXRegressionSettingsModel::encodeWithCoder(NSCoder& coder) const {
  coder.encodeIntegerForKey(polynomialDegree_, kDegreeKey);
  // A mode outside 0 to 3 is written as "regressionUnknown", which decodes as the least-squares
  // line.
  coder.encodeObjectForKey(NSString::stringWithString(regressionTypeName(regressionMode_)), kModeKey);
}

Ref<NSObject> HXRegressionSettingsModel::initWithCoder(NSCoder& coder) {
  // Sets the defaults first, so an archive without a degree keeps 2.
  init();
  if (coder.containsValueForKey(kDegreeKey)) setPolynomialDegree(coder.decodeIntegerForKey(kDegreeKey));
  auto name = coder.decodeObjectOfClassForKey<NSString>(kModeKey);
  // An archive without a mode name gives the least-squares line, not the "none" that init() sets.
  regressionMode_ = regressionTypeFromName(name ? name->string().c_str() : nullptr);
  return self<HXRegressionSettingsModel>();
}

NS_REGISTER_CLASS(HXRegressionSettingsModel);
NS_REGISTER_PROPERTY_ACCESSORS(HXRegressionSettingsModel, regressionMode, &HXRegressionSettingsModel::regressionMode,
                               &HXRegressionSettingsModel::setRegressionMode);
NS_REGISTER_PROPERTY_ACCESSORS(HXRegressionSettingsModel, polynomialDegree,
                               &HXRegressionSettingsModel::polynomialDegree,
                               &HXRegressionSettingsModel::setPolynomialDegree);
