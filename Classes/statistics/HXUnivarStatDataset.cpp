/*
 * Holds one column of typed values with its titles, cursor and histogram bins, and moves them to
 * and from an archive. Both directions share the key constants, so changing one makes values
 * stored under the old key unreachable. Decoding bypasses this class's own init and therefore
 * supplies its own fallbacks.
 */
#include "Classes/statistics/HXUnivarStatDataset.h"

#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"

namespace {
const char* const kDataKey = "data";
const char* const kCursorStartKey = "cursorRangeStart";
const char* const kCursorLengthKey = "cursorRangeLength";
const char* const kActiveDatumKey = "indexOfActiveDatum";
const char* const kDataTitleKey = "dataTitle";
const char* const kBinSettingsKey = "binSettings";
const char* const kTitleKey = "title";

std::string stringForKey(NSCoder& coder, const char* key) {
  // A missing value, or one that is not a string, reads as empty text.
  auto text = coder.decodeObjectOfClassForKey<NSString>(key);
  return text ? text->string() : std::string();
}
}  // namespace

Ref<HXUnivarStatDataset> HXUnivarStatDataset::init() {
  super::init();
  dataTitle_.clear();
  binSettings_ = alloc<HXHistogramBinSettings>()->init();
  return self<HXUnivarStatDataset>();
}

Ref<NSMutableArray> HXUnivarStatDataset::data() {
  if (!data_) data_ = NSMutableArray::arrayWithCapacity(16);
  return data_;
}

void HXUnivarStatDataset::encodeWithCoder(NSCoder& coder) const {
  // This method is const and cannot call data() to make the list, so an unset list is written as
  // an empty array.
  coder.encodeObjectForKey(data_ ? data_ : NSMutableArray::array(), kDataKey);
  coder.encodeIntegerForKey(static_cast<NSInteger>(cursorRange_.location), kCursorStartKey);
  coder.encodeIntegerForKey(static_cast<NSInteger>(cursorRange_.length), kCursorLengthKey);
  coder.encodeIntegerForKey(indexOfActiveDatum_, kActiveDatumKey);
  coder.encodeObjectForKey(NSString::stringWithString(dataTitle_), kDataTitleKey);
  coder.encodeObjectForKey(binSettings_, kBinSettingsKey);
  coder.encodeObjectForKey(NSString::stringWithString(title_), kTitleKey);
}

Ref<NSObject> HXUnivarStatDataset::initWithCoder(NSCoder& coder) {
  super::init();
  // The range is archived as two separate integers and put together again here.
  cursorRange_ = NSMakeRange(static_cast<NSUInteger>(coder.decodeIntegerForKey(kCursorStartKey)),
                             static_cast<NSUInteger>(coder.decodeIntegerForKey(kCursorLengthKey)));
  // Without an archived list the field stays null, and data() makes an empty one when first asked.
  if (auto values = coder.decodeObjectOfClassForKey<NSArray>(kDataKey)) data_ = NSMutableArray::arrayWithArray(values);
  indexOfActiveDatum_ = coder.decodeIntegerForKey(kActiveDatumKey);
  dataTitle_ = stringForKey(coder, kDataTitleKey);
  binSettings_ = coder.decodeObjectOfClassForKey<HXHistogramBinSettings>(kBinSettingsKey);
  // Keeps the rule that init also sets up: a ready dataset always has bin settings.
  if (!binSettings_) binSettings_ = alloc<HXHistogramBinSettings>()->init();
  title_ = stringForKey(coder, kTitleKey);
  return self<HXUnivarStatDataset>();
}

NS_REGISTER_CLASS(HXUnivarStatDataset);
