#pragma once
// The user's choice of regression for a scatter plot: the kind of fit and, for the polynomial
// fit, its degree. Archived by name so that the numbering of the kinds may change.

#include <string>

#include "Platform/Foundation/NSObject.h"

enum HXRegressionType : NSInteger {
  HXRegressionNone = 0,
  HXRegressionDefault = 1,  // the least-squares line
  HXRegressionPolynomial = 2,
  HXRegressionExponential = 3,
};

// The archive name of types 0 to 3; "regressionUnknown" for any other.
std::string regressionTypeName(NSInteger type);
// The type of an archive name; a missing or unknown name gives the least-squares line.
NSInteger regressionTypeFromName(const char* name);

class HXRegressionSettingsModel : public NSObject {
  NS_CLASS(HXRegressionSettingsModel, NSObject)
 public:
  // No regression, degree 2.
  Ref<HXRegressionSettingsModel> init();

  NSInteger regressionMode() const { return regressionMode_; }
  void setRegressionMode(NSInteger mode) { regressionMode_ = mode; }
  // The degrees the settings screen offers; a degree read or set outside them is brought inside,
  // since the fit builds a matrix of that many columns.
  static constexpr NSInteger kMinDegree = 0;
  static constexpr NSInteger kMaxDegree = 10;
  NSInteger polynomialDegree() const { return polynomialDegree_; }
  void setPolynomialDegree(NSInteger degree);

  // The one-line description the settings screen shows ("quadratic", "degree 7" on a phone,
  // "polynomial of degree 7" on a tablet); empty for a type outside 0 to 3.
  std::string descriptionForSettingsMenu() const;

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  NSInteger regressionMode_ = HXRegressionNone;
  NSInteger polynomialDegree_ = 2;
};
