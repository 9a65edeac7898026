#pragma once
// One unit of a quantity: its names, how many main units make one of it, and the reading of this
// unit at which the main unit reads 0 (temperatures). Units are shared between the user's own
// quantities and the shown ones, and found again by identity.

#include <optional>
#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSObject.h"

class HXUnitForConverter : public NSObject {
  NS_CLASS(HXUnitForConverter, NSObject)
 public:
  Ref<HXUnitForConverter> init();
  // A unit from a resource dictionary ("name", "plural", "abbreviation", "conversion", "offset",
  // "customSortOrder"); values are read through their text, so numbers and strings serve alike.
  Ref<HXUnitForConverter> initWithDictionary(const Ref<NSDictionary>& dictionary);

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  void copyIvarsOfUnit(const HXUnitForConverter& unit);
  // Clears name, stored abbreviation, conversion text and stored plural; the offset stays.
  void reset();

  const std::string& unitName() const { return unitName_; }
  void setUnitName(const std::string& name) { unitName_ = name; }
  const std::optional<std::string>& storedPluralUnitName() const { return storedPlural_; }
  void setStoredPluralUnitName(std::optional<std::string> plural) { storedPlural_ = std::move(plural); }
  const std::optional<std::string>& unitConversionString() const { return conversion_; }
  void setUnitConversionString(std::optional<std::string> text) { conversion_ = std::move(text); }
  const Ref<NSObject>& zeroOffsetObject() const { return offset_; }
  void setZeroOffsetObject(const Ref<NSObject>& offset) { offset_ = offset; }
  const std::optional<std::string>& storedUnitAbbreviation() const { return storedAbbreviation_; }
  void setStoredUnitAbbreviation(std::optional<std::string> abbreviation) {
    storedAbbreviation_ = std::move(abbreviation);
  }
  NSInteger customSortOrder() const { return customSortOrder_; }
  void setCustomSortOrder(NSInteger order) { customSortOrder_ = order; }

  // Main units per one of this unit; NaN when no usable factor is known (no text, or text that
  // reads as 0 or as no finite number), so such a unit converts to and from nothing.
  double unitConversion() const;
  // The offset's text read as a number; 0 without one.
  double zeroOffset() const;

  std::string pluralUnitName() const;
  std::string unitAbbreviation() const;
  std::string defaultAbbreviation() const;
  std::string unitDisplayName() const;
  std::string unitPluralDisplayName() const;
  // Outside the United States "meter" and "liter" are written "metre" and "litre" (also inside
  // longer names).
  static std::string localizedStringWithUSEnglish(const std::string& text);
  std::string nameForAmount(double amount) const;

  double quantityOfMainUnitForQuantityOfMyUnit(double x) const;
  double quantityOfMyUnitForQuantityOfMainUnit(double m) const;

  std::string description() const override;

 private:
  std::string unitName_;
  std::optional<std::string> storedPlural_;
  std::optional<std::string> conversion_;
  Ref<NSObject> offset_;
  std::optional<std::string> storedAbbreviation_;
  NSInteger customSortOrder_ = 0;
};
