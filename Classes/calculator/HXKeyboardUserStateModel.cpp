/*
 * Keeps the dictionary from key title to token and checks it on the way out: the setter stores
 * what it is given, while the queries accept only the programmable titles and tokens with text.
 * Key text flows from storedObjectForTitle through secondaryParamTextForKeyWithTitle to the short
 * display form. initWithCoder puts an archive through the same filter. The dictionary may be null,
 * which the const queries treat as empty.
 */
#include "Classes/calculator/HXKeyboardUserStateModel.h"

#include <algorithm>

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"

NS_REGISTER_CLASS(HXKeyboardUserStateModel);
NS_REGISTER_PROPERTY_ACCESSORS(HXKeyboardUserStateModel, programmingEnabled,
                               &HXKeyboardUserStateModel::programmingEnabled,
                               &HXKeyboardUserStateModel::setProgrammingEnabled);

namespace {
constexpr const char* kDictionaryKey = "userDefinedSecondaryButtonTokenDictionary";
constexpr const char* kProgrammingEnabledKey = "programmingEnabled";

bool isProgrammableTitle(const std::string& title) {
  const auto& titles = HXKeyboardUserStateModel::programmableKeyTitles();
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// An object of another class and a token with empty text both count as no meaning.
bool isTokenWithText(const Ref<NSObject>& object) {
  auto token = cast<Token>(object);
  return token && !token->internalRepresentation().empty();
}
}  // namespace

const std::vector<std::string>& HXKeyboardUserStateModel::programmableKeyTitles() {
  static const std::vector<std::string> titles{"+", "*", "/", "^"};
  return titles;
}

Ref<HXKeyboardUserStateModel> HXKeyboardUserStateModel::mainModel() {
  // Null when the model holds another kind of KeyboardUserState, so callers must check the result.
  return std::dynamic_pointer_cast<HXKeyboardUserStateModel>(Model::m()->mainKeyboardUserStateModel());
}

Ref<HXKeyboardUserStateModel> HXKeyboardUserStateModel::init() { return self<HXKeyboardUserStateModel>(); }

Ref<NSMutableDictionary> HXKeyboardUserStateModel::userDefinedSecondaryButtonTokenDictionary() {
  if (!dictionary_) dictionary_ = NSMutableDictionary::dictionaryWithCapacity(8);
  return dictionary_;
}

Ref<NSObject> HXKeyboardUserStateModel::storedObjectForTitle(const std::string& title) const {
  if (!dictionary_ || !isProgrammableTitle(title)) return nullptr;
  return dictionary_->objectForKey(std::string_view(title));
}

std::vector<std::string> HXKeyboardUserStateModel::buttonTitlesEligibleForUserSecondaryTitle() const {
  return programmingEnabled_ ? programmableKeyTitles() : std::vector<std::string>{};
}

std::vector<std::string> HXKeyboardUserStateModel::buttonTitlesWithCurrentUserSecondaryTitle() const {
  std::vector<std::string> titles;
  if (!programmingEnabled_ || !dictionary_) return titles;
  // The setter and the mutable accessor let other titles and objects in, so each entry is checked
  // again here.
  for (const auto& [key, value] : *dictionary_) {
    auto title = cast<NSString>(key);
    if (title && isProgrammableTitle(title->string()) && isTokenWithText(value)) titles.push_back(title->string());
  }
  return titles;
}

bool HXKeyboardUserStateModel::isEmpty() const { return buttonTitlesWithCurrentUserSecondaryTitle().empty(); }

std::optional<std::string> HXKeyboardUserStateModel::secondaryParamTextForKeyWithTitle(const std::string& title) const {
  if (!programmingEnabled_) return std::nullopt;
  auto token = cast<Token>(storedObjectForTitle(title));
  if (!token || token->internalRepresentation().empty()) return std::nullopt;
  return token->toKeypressParamText();
}

std::optional<std::string> HXKeyboardUserStateModel::secondaryDisplayTextForKeyWithTitle(
    const std::string& title) const {
  auto text = secondaryParamTextForKeyWithTitle(title);
  if (!text) return std::nullopt;
  // Only commas at the end go; one between other characters stays. A text of nothing but commas
  // ends as an empty string, which is still a result and not "none".
  std::string p = *text;
  while (!p.empty() && p.back() == ',') p.pop_back();
  if (p.empty()) return p;
  // Lengths are counted in UTF-16 units, so "θ" counts as one although it takes two bytes in
  // UTF-8.
  const std::u16string shown = NSStringUTF16::toUTF16(Token::tokenWithString(p)->toInputDisplayString());
  // Longer texts are cut first, so the bracket test below matters only at exactly three units:
  // "sinh(" gives "sin", "ln(" gives "ln", and "abc" stays whole.
  if (shown.size() >= 4) return NSStringUTF16::fromUTF16(shown.substr(0, 3));
  if (shown.size() == 3 && shown[2] == u'(') return NSStringUTF16::fromUTF16(shown.substr(0, 2));
  return NSStringUTF16::fromUTF16(shown);
}

// Neither the title nor the class of the token is checked here. Removing from a dictionary that
// was never made does nothing and does not create it.
void HXKeyboardUserStateModel::setSecondaryTokenForKeyWithTitle(const Ref<NSObject>& token, const std::string& title) {
  if (token)
    userDefinedSecondaryButtonTokenDictionary()->setObjectForKey(token, std::string_view(title));
  else if (dictionary_)
    dictionary_->removeObjectForKey(std::string_view(title));
}

void HXKeyboardUserStateModel::encodeWithCoder(NSCoder& coder) const {
  // A null dictionary writes no key, and initWithCoder then leaves its own dictionary as it was.
  if (dictionary_) coder.encodeObjectForKey(dictionary_, kDictionaryKey);
  coder.encodeBoolForKey(programmingEnabled_, kProgrammingEnabledKey);
}

Ref<NSObject> HXKeyboardUserStateModel::initWithCoder(NSCoder& coder) {
  // An archive may hold anything: only the four keys' token meanings are taken.
  if (auto stored = coder.decodeObjectOfClassForKey<NSDictionary>(kDictionaryKey)) {
    auto kept = NSMutableDictionary::dictionaryWithCapacity(8);
    for (const auto& [key, value] : *stored) {
      auto title = cast<NSString>(key);
      if (title && isProgrammableTitle(title->string()) && isTokenWithText(value)) kept->setObjectForKey(value, key);
    }
    // Replaces the old meanings even when the filter kept nothing.
    dictionary_ = kept;
  }
  programmingEnabled_ = coder.decodeBoolForKey(kProgrammingEnabledKey);
  // The define state is not archived, so what was left from before the read is cleared.
  definingToken_.reset();
  keyboardTemporaryState_ = 0;
  return self<NSObject>();
}
