/*
 * Describes one unit and does the arithmetic between it and the main unit. The factor and offset
 * are kept in the form they were given and read as numbers on each use, so a changed text takes
 * effect at once and an unusable factor shows up as NaN in the results. A plural or abbreviation
 * that is not stored is derived from the name, so it follows a renaming. The display methods
 * change only the spelling they return, leaving the stored name as the key for lookups.
 */
#include "Classes/converters/HXUnitForConverter.h"

#include <cmath>

#include "Classes/converters/NSString_StringOps.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

NS_REGISTER_CLASS(HXUnitForConverter);

namespace {
std::optional<std::string> textOf(const Ref<NSObject>& value) {
  if (!value) return std::nullopt;
  return value->description();
}

// Null stands for an absent text, so decoding can tell it from a stored empty one.
Ref<NSObject> boxed(const std::optional<std::string>& text) {
  return text ? NSString::stringWithString(*text) : nullptr;
}

// The platform's lenient reading: the leading number of the text, 0 when there is none.
double leadingNumber(const std::string& text) { return NSString::stringWithString(text)->doubleValue(); }

// The search resumes after the inserted text, so a replacement is never searched again. The text
// to find must not be empty, since it would match at every step without end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}
}  // namespace

Ref<HXUnitForConverter> HXUnitForConverter::init() {
  if (!super::init()) return nullptr;
  return self<HXUnitForConverter>();
}

Ref<HXUnitForConverter> HXUnitForConverter::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  if (!init() || !dictionary) return nullptr;
  unitName_ = textOf(dictionary->objectForKey("name")).value_or("");
  storedPlural_ = textOf(dictionary->objectForKey("plural"));
  storedAbbreviation_ = textOf(dictionary->objectForKey("abbreviation"));
  conversion_ = textOf(dictionary->objectForKey("conversion"));
  // Kept as the object itself, not its text, so that it is archived as it came.
  offset_ = dictionary->objectForKey("offset");
  // Without this key the order stays 0, which places the unit after negative orders and before
  // positive ones.
  if (auto order = textOf(dictionary->objectForKey("customSortOrder"))) {
    customSortOrder_ = NSString::stringWithString(*order)->integerValue();
  }
  return self<HXUnitForConverter>();
}

void HXUnitForConverter::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(NSString::stringWithString(unitName_), "name");
  coder.encodeObjectForKey(boxed(storedPlural_), "plural");
  coder.encodeObjectForKey(boxed(storedAbbreviation_), "abbreviation");
  coder.encodeObjectForKey(boxed(conversion_), "conversion");
  coder.encodeObjectForKey(offset_, "offset");
}

Ref<NSObject> HXUnitForConverter::initWithCoder(NSCoder& coder) {
  if (!init()) return nullptr;
  auto text = [&](const char* key) -> std::optional<std::string> {
    auto s = coder.decodeObjectOfClassForKey<NSString>(key);
    return s ? std::optional<std::string>(s->string()) : std::nullopt;
  };
  // A missing name becomes empty, while the other texts stay absent so that their derived values
  // apply.
  unitName_ = text("name").value_or("");
  storedPlural_ = text("plural");
  storedAbbreviation_ = text("abbreviation");
  conversion_ = text("conversion");
  // Only the kinds an offset can be; anything else in the archive counts as no offset.
  auto offset = coder.decodeObjectForKey("offset");
  if (cast<NSNumber>(offset) || cast<NSString>(offset)) offset_ = offset;
  return self<HXUnitForConverter>();
}

Ref<NSObject> HXUnitForConverter::copy() const {
  auto unit = alloc<HXUnitForConverter>()->init();
  unit->copyIvarsOfUnit(*this);
  return unit;
}

// The offset object is shared with the source, not duplicated.
void HXUnitForConverter::copyIvarsOfUnit(const HXUnitForConverter& unit) {
  unitName_ = unit.unitName_;
  storedPlural_ = unit.storedPlural_;
  storedAbbreviation_ = unit.storedAbbreviation_;
  conversion_ = unit.conversion_;
  offset_ = unit.offset_;
}

void HXUnitForConverter::reset() {
  unitName_.clear();
  storedAbbreviation_.reset();
  conversion_.reset();
  storedPlural_.reset();
}

double HXUnitForConverter::unitConversion() const {
  if (!conversion_) return NAN;
  const double factor = leadingNumber(*conversion_);
  // A factor of 0 would make the division in the reverse conversion infinite or undefined; NaN
  // marks the unit as not convertible and sorts it last.
  return factor == 0 || !std::isfinite(factor) ? NAN : factor;
}

double HXUnitForConverter::zeroOffset() const {
  if (!offset_) return 0;
  return leadingNumber(offset_->description());
}

// A stored plural is used even when empty; only an absent one is derived.
std::string HXUnitForConverter::pluralUnitName() const {
  return storedPlural_ ? *storedPlural_ : NSString_StringOps::hxPluralizedString(unitName_);
}

// Unlike the plural, an empty stored abbreviation counts as none.
std::string HXUnitForConverter::unitAbbreviation() const {
  return storedAbbreviation_ && !storedAbbreviation_->empty() ? *storedAbbreviation_ : defaultAbbreviation();
}

// Joins the first character of each word in lower case: "Mile per Hour" gives "mph". An empty name
// gives an empty abbreviation.
std::string HXUnitForConverter::defaultAbbreviation() const {
  std::string initials;
  for (const auto& word : NSString_QVAdditions::words(unitName_))
    initials += NSString_QVAdditions::firstCharacter(word);
  return NSString_QVAdditions::lowercase(initials);
}

std::string HXUnitForConverter::unitDisplayName() const { return localizedStringWithUSEnglish(unitName_); }

std::string HXUnitForConverter::unitPluralDisplayName() const { return localizedStringWithUSEnglish(pluralUnitName()); }

std::string HXUnitForConverter::localizedStringWithUSEnglish(const std::string& text) {
  std::string result = text;
  if (UnitConverterModel::USA()) return result;
  // The search is case-sensitive, so each word needs two passes: "Kilometer" becomes "Kilometre"
  // through the lower-case one.
  replaceAll(result, "Meter", "Metre");
  replaceAll(result, "meter", "metre");
  replaceAll(result, "liter", "litre");
  replaceAll(result, "Liter", "Litre");
  return result;
}

// Only exactly 1 and -1 take the singular; 0 and 0.5 take the plural.
std::string HXUnitForConverter::nameForAmount(double amount) const {
  return amount == 1 || amount == -1 ? unitName_ : pluralUnitName();
}

// The offset is removed before scaling because it is a reading in this unit. With factor 1 and
// offset -273.15, 25 gives 298.15.
double HXUnitForConverter::quantityOfMainUnitForQuantityOfMyUnit(double x) const {
  return unitConversion() * (x - zeroOffset());
}

// The exact inverse in order: scale first, then add the offset. Units without an offset are not
// rounded, so their tiny results survive, and NaN passes through.
double HXUnitForConverter::quantityOfMyUnitForQuantityOfMainUnit(double m) const {
  const double offset = zeroOffset();
  const double r = offset + m / unitConversion();
  // A reading that should be exactly 0 (0 °C from 273.15 K) shows no rounding remainder.
  return offset != 0 && std::fabs(r) < 1e-12 ? 0 : r;
}

std::string HXUnitForConverter::description() const { return "<HXUnitForConverter " + unitName_ + ">"; }
