/*
 * Keeps the shown quantities, the user's own units and the saved choices in step. ucm() creates
 * the shared instance and runs load(), which restores the choices from one archive and the user's
 * units from another. loadUnitConverter() builds the shown list: the resource file is read once,
 * copied, trimmed by the met requirements, turned into quantities, merged with the user's units
 * and finally stripped of what the states hide. Hiding erases entries from that list, so showing
 * them again takes a rebuild. When a write fails, memory outranks the older file.
 */
#include "Classes/converters/UnitConverterModel.h"

#include <algorithm>
#include <mutex>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/converters/HXConverterFiles.h"
#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSArray_QVAdditions.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

NS_REGISTER_CLASS(UnitConverterModel);

namespace {
// These keys are part of the save file: changing one makes the value saved under it unreadable.
constexpr const char* kSelectedQuantityNameKey = "selectedQuantityNameKey";
constexpr const char* kQuantityStateDictionaryKey = "quantityStateDictionaryKey";
constexpr const char* kMoreUnitsKey = "moreUnitsKey";
constexpr const char* kImperialUnitsKey = "imperialUnitsKey";
constexpr const char* kLastCurrencyUpdateKey = "lastCurrencyUpdate";
// An older key that load() still reads but save() does not write.
constexpr const char* kSelectedUnitDictionaryKey = "selectedUnitDictionaryKey";
constexpr const char* kCurrencyName = "Currency";

// Far above any save file of these two kinds; a larger file is not read.
constexpr std::size_t kMaxFileBytes = 16u << 20;

void sortIgnoringCase(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return NSString_QVAdditions::compareIgnoringCase(a, b) == NSOrderedAscending;
  });
}

// Handles both shapes an element can have: the plain dictionary, and one wrapped under "content".
// {"content": {"quantityName": "Length"}} gives "Length". An outer name wins, and anything else
// gives an empty text, which the caller skips.
std::string quantityNameOfElement(const Ref<NSObject>& element) {
  auto dictionary = cast<NSDictionary>(element);
  if (!dictionary) return "";
  if (auto name = dictionary->objectForKey("quantityName")) return name->description();
  if (auto content = dictionary->objectForKey<NSDictionary>("content")) {
    if (auto name = content->objectForKey("quantityName")) return name->description();
  }
  return "";
}
}  // namespace

// ---- The shared instance and its files ----

Ref<UnitConverterModel> UnitConverterModel::ucm() {
  // Recursive, so that code run by `load` may ask for the instance it is loading.
  static std::recursive_mutex lock;
  static Ref<UnitConverterModel> instance;
  std::lock_guard<std::recursive_mutex> guard(lock);
  if (!instance) {
    // The instance is stored before load() runs, so a nested call on the same thread gets this
    // object instead of creating a second one.
    instance = alloc<UnitConverterModel>()->init();
    instance->load();
  }
  return instance;
}

Ref<UnitConverterModel> UnitConverterModel::init() {
  if (!super::init()) return nullptr;
  imperialUnits_ = imperialUnitsDefault();
  myQuantityArray_.reserve(32);
  return self<UnitConverterModel>();
}

std::string UnitConverterModel::ucDataFilePath() const {
  return HXConverterFiles::documentsPath("UnitConverterModelSave");
}

std::string UnitConverterModel::myUnitsFilePath() const { return HXConverterFiles::documentsPath("myUnits.units"); }

void UnitConverterModel::load() {
  // After a save that could not be written the file is older than memory: memory wins.
  if (saveFailed_) {
    loadMyUnits();
    hideHiddenStuff();
    return;
  }
  // A missing or oversized file is read as empty bytes; the values below then fall back to their
  // defaults.
  std::string bytes = NSAtomicFile::readBytes(ucDataFilePath(), kMaxFileBytes).value_or("");
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(bytes));
  // Limits which classes the archive may create. A new class stored by save() must be added here
  // too, or its values will not come back.
  reader->setAllowedClassNames({"HXQuantityState", "NSString", "NSMutableString", "NSNumber", "NSArray",
                                "NSMutableArray", "NSDictionary", "NSMutableDictionary", "NSSet", "NSMutableSet",
                                "NSDate"});

  auto name = reader->decodeObjectOfClassForKey<NSString>(kSelectedQuantityNameKey);
  selectedQuantityName_ = name ? std::optional<std::string>(name->string()) : std::nullopt;

  states_.clear();
  if (auto states = reader->decodeObjectOfClassForKey<NSDictionary>(kQuantityStateDictionaryKey)) {
    for (const auto& [key, value] : *states) {
      auto state = cast<HXQuantityState>(value);
      // Null states are kept out because hideHiddenQuantities() uses each found state without a
      // test.
      if (key && state) states_[key->description()] = state;
    }
  } else if (auto legacy = reader->decodeObjectOfClassForKey<NSDictionary>(kSelectedUnitDictionaryKey)) {
    for (const auto& [key, value] : *legacy) {
      if (key) states_[key->description()] = alloc<HXQuantityState>()->initWithArray(cast<NSArray>(value));
    }
  }

  setMoreUnits(reader->decodeBoolForKey(kMoreUnitsKey));
  // An absent key must be told apart from a stored false: only the absent one takes the default.
  setImperialUnits(reader->containsValueForKey(kImperialUnitsKey) ? reader->decodeBoolForKey(kImperialUnitsKey)
                                                                  : imperialUnitsDefault());
  setLastCurrencyUpdateDate(reader->decodeObjectOfClassForKey<NSDate>(kLastCurrencyUpdateKey));
  reader->finishDecoding();
  // The states must be restored first, since hiding depends on them. Merging comes before hiding
  // so that the user's units can be hidden as well.
  loadMyUnits();
  hideHiddenStuff();
}

void UnitConverterModel::save() {
  auto writer = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  writer->encodeObjectForKey(selectedQuantityName_ ? NSString::stringWithString(*selectedQuantityName_) : nullptr,
                             kSelectedQuantityNameKey);
  auto states = NSMutableDictionary::dictionary();
  for (const auto& [key, state] : states_) states->setObjectForKey(state, NSString::stringWithString(key));
  writer->encodeObjectForKey(states, kQuantityStateDictionaryKey);
  writer->encodeBoolForKey(moreUnits_, kMoreUnitsKey);
  writer->encodeBoolForKey(imperialUnits_, kImperialUnitsKey);
  if (auto date = lastCurrencyUpdateDate()) writer->encodeObjectForKey(date, kLastCurrencyUpdateKey);
  // load() checks this flag, and the next successful write clears it.
  saveFailed_ = !HXConverterFiles::writeArchive(*writer, ucDataFilePath());
}

void UnitConverterModel::loadMyUnits() {
  // The file is read again unless the last write of the user's units failed; then it is older
  // than what memory holds, and reading it would lose the units added since.
  if (!myUnitsSaveFailed_) {
    myQuantityArray_.clear();
    readMyUnitsFile();
  }
  // Each of the user's quantities goes into the first shown quantity with exactly the same name. A
  // user's unit replaces a shown one of the same name, so repeated merges make no duplicates. A
  // quantity without a match stays only in the user's list.
  for (const auto& mine : myQuantityArray_) {
    for (const auto& shown : quantityArray_) {
      if (shown->addUnitsFromQuantity(*mine)) break;
    }
  }
}

// Appends to the user's list, so the caller clears it first. A missing file adds nothing.
void UnitConverterModel::readMyUnitsFile() {
  if (auto bytes = NSAtomicFile::readBytes(myUnitsFilePath(), kMaxFileBytes)) {
    auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(*bytes));
    reader->setAllowedClassNames(
        {"HXQuantity", "HXUnitForConverter", "NSArray", "NSMutableArray", "NSString", "NSMutableString", "NSNumber"});
    if (auto root = reader->decodeObjectOfClassForKey<NSArray>("root")) {
      for (const auto& element : *root) {
        if (auto quantity = cast<HXQuantity>(element)) myQuantityArray_.push_back(quantity);
      }
    }
    reader->finishDecoding();
  }
}

void UnitConverterModel::saveMyUnits() {
  auto root = NSMutableArray::arrayWithVector(myQuantityArray_);
  auto writer = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  writer->encodeObjectForKey(root, "root");
  // Remembered so that loadMyUnits() does not replace newer units with the older file.
  myUnitsSaveFailed_ = !HXConverterFiles::writeArchive(*writer, myUnitsFilePath());
}

// ---- Building the list ----

void UnitConverterModel::loadUnitConverter() {
  // Set first, so a call to loadUnitConverterIfNeeded() made during the build returns instead of
  // starting another.
  built_ = true;
  quantityArray_.clear();
  quantityArray_.reserve(32);
  for (auto& quantity : quantitiesBeforeSpecificTrimming()) quantityArray_.push_back(quantity);
  loadMyUnits();
  exchangeRateUpdater()->updateWithSavedData();
  possiblyUpdateExchangeRates();
  // Last, so that units merged from the user's list are subject to hiding too.
  hideHiddenStuff();
}

void UnitConverterModel::loadUnitConverterIfNeeded() {
  if (!built_) loadUnitConverter();
}

// Does nothing before the first build, which will read the current settings anyway.
void UnitConverterModel::reloadUnitConverterIfLoaded() {
  if (built_) loadUnitConverter();
}

Ref<NSArray> UnitConverterModel::cacheUnitsFileContents() {
  if (!unitsFileRead_) {
    // Set before the result is known: a missing file is looked for once, and null is returned from
    // then on.
    unitsFileRead_ = true;
    const std::string path = NSBundle::mainBundle()->pathForResourceOfType("Units", "plist");
    cacheUnitsFileContents_ = path.empty() ? nullptr : NSArray::arrayWithContentsOfFile(path);
  }
  return cacheUnitsFileContents_;
}

// Later steps work on a copy so that the cached contents stay complete and the next build can trim
// them by other settings. Without a file the result is an empty array, not null.
Ref<NSMutableArray> UnitConverterModel::deepCopyOfCachedFileArray() {
  auto cached = cacheUnitsFileContents();
  return cached ? NSArray_QVAdditions::copyQVDeepMutable(cached) : NSMutableArray::array();
}

Ref<NSArray> UnitConverterModel::trimmedFileData() {
  auto copy = deepCopyOfCachedFileArray();
  // The names are collected before trimming, so this list also holds quantities whose requirements
  // are not met. namesNotHidden_ is taken from the trimmed data.
  allQuantityNames_ = allQuantityNamesWithRawUnits(copy);
  return cast<NSArray>(
      HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(copy, allMetRequirements(), true));
}

std::vector<Ref<HXQuantity>> UnitConverterModel::quantitiesBeforeSpecificTrimming() {
  std::vector<Ref<HXQuantity>> quantities;
  auto trimmed = trimmedFileData();
  namesNotHidden_ = allQuantityNamesWithRawUnits(trimmed);
  if (!trimmed) return quantities;
  const auto met = allMetRequirements();
  for (const auto& element : *trimmed) {
    // An element that is not a dictionary gives no quantity and is left out.
    if (auto quantity = alloc<HXQuantity>()->initWithDictionaryMetRequirements(cast<NSDictionary>(element), met)) {
      quantities.push_back(quantity);
    }
  }
  return quantities;
}

std::vector<std::string> UnitConverterModel::allQuantityNamesWithRawUnits(const Ref<NSArray>& rawUnits) {
  std::vector<std::string> names;
  if (rawUnits) {
    for (const auto& element : *rawUnits) {
      std::string name = quantityNameOfElement(element);
      if (!name.empty()) names.push_back(std::move(name));
    }
  }
  // Added whatever the array holds, so even a null array gives this one name. It goes in before
  // the sort to land in its alphabetical place.
  names.push_back(kCurrencyName);
  sortIgnoringCase(names);
  return names;
}

void UnitConverterModel::hideHiddenStuff() {
  hideHiddenQuantities();
  hideHiddenUnits();
}

void UnitConverterModel::hideHiddenQuantities() {
  // Goes from the end so that erasing does not move entries still to be checked. With three
  // quantities all hidden, positions 2 and 1 are erased and position 0 stays.
  for (size_t i = quantityArray_.size(); i-- > 0;) {
    auto found = states_.find(quantityArray_[i]->quantityName());
    const bool hidden = found != states_.end() && found->second->hiddenBySpecificSetting();
    // The first quantity stays when it is the last one: hiding never empties the list.
    if (hidden && (i > 0 || quantityArray_.size() > 1))
      quantityArray_.erase(quantityArray_.begin() + static_cast<long>(i));
  }
}

// Runs after whole quantities were removed, so only the remaining ones are trimmed. The state is
// dereferenced at once, so the call must return one for every shown quantity.
void UnitConverterModel::hideHiddenUnits() {
  for (const auto& quantity : quantityArray_)
    quantity->trimWithState(*createOrReturnStateForQuantityWithName(quantity->quantityName()));
}

// The settings screen binds these two by key.
NS_REGISTER_PROPERTY_ACCESSORS(UnitConverterModel, moreUnits, &UnitConverterModel::moreUnits,
                               &UnitConverterModel::setMoreUnits);
NS_REGISTER_PROPERTY_ACCESSORS(UnitConverterModel, imperialUnits, &UnitConverterModel::imperialUnits,
                               &UnitConverterModel::setImperialUnits);
