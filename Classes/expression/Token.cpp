/*
 * Holds one input token as text and derives everything else from that text on demand: what sort of
 * token it is, how it is displayed, and how it converts to and from key texts. Display names of
 * user constants are looked up in the current EngineContext at each call, so they can change while
 * the token does not. Attributes travel beside the text through copying and archiving; the
 * trailing comma count of a key is kept there.
 */
#include "Classes/expression/Token.h"

#include <algorithm>

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ExpressionListNaming.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/NSString_HXNumberAdditions.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"

namespace {

const std::string kSig = ExpressionTexts::kSigToken;

// The display name of user constant "@k" + n: the list's name for index n - 1 when the list holds
// it, else the unnamed form "k" + n. The number comes from outside (archives, the pasteboard), so
// it is never used unchecked.
std::string userConstantName(const std::string& numberText) {
  // Nine digits at most keep the number within a 32-bit long, so std::stol below cannot throw.
  // Longer or non-numeric text falls through to the unnamed form.
  const bool allDigits = !numberText.empty() && numberText.size() <= 9 &&
                         std::all_of(numberText.begin(), numberText.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (allDigits) {
    const NSInteger index = std::stol(numberText) - 1;
    auto names = EngineContext::current().constantNames();
    // "@k4" asks for index 3. "@k0" gives −1, which the lower bound turns away, so it shows as
    // "k0".
    if (names && index >= 0 && index < names->count()) return names->fullFunctionNameWithIndex(index);
  }
  return "k" + numberText;
}

}  // namespace

Ref<Token> Token::initWithString(const std::string& text) {
  super::init();
  internalRepresentation_ = text;
  return self<Token>();
}

Ref<Token> Token::tokenWithString(const std::string& text) { return alloc<Token>()->initWithString(text); }

Ref<Token> Token::cursorToken() { return tokenWithString(ExpressionTexts::kCursorToken); }

bool Token::isUserDefinedConstant() const {
  return internalRepresentation_.size() >= 2 &&
         internalRepresentation_.starts_with(ExpressionTexts::kUserConstantPrefix);
}

bool Token::isNumeric() const {
  return NSString_HXNumberAdditions::hxIsDecimalNumberOrPortion(internalRepresentation_);
}

bool Token::isLoneSigFigMarker() const { return internalRepresentation_ == kSig; }

bool Token::cursorShouldIgnore() const { return isLoneSigFigMarker(); }

bool Token::isEqualToToken(const Token* other) const {
  // Compares the text alone: two tokens with different attributes are still equal.
  return other && other->internalRepresentation_ == internalRepresentation_;
}

bool Token::isEligibleForCustomKey() const {
  static const char* const kExcluded[] = {"0", "1", "2", "3", "4",     "5", "6", "7", "8", "9", ".",
                                          "i", "e", "E", "π", "x",     "y", "z", "=", "(", ")", "+",
                                          "-", "*", "/", "^", "sqrt(", "≥", ">", "≤", "<"};
  // The match is on the whole text, so "(" is excluded while "sin(" is eligible.
  return std::none_of(std::begin(kExcluded), std::end(kExcluded),
                      [this](const char* text) { return internalRepresentation_ == text; });
}

bool Token::isNonempty() const { return !internalRepresentation_.empty(); }

std::string Token::toInputDisplayString() const {
  const std::string& text = internalRepresentation_;
  // Single characters return first; otherwise a lone "=" would be cut to an empty string by the
  // search below.
  if (NSStringUTF16::length(text) < 2) return text;
  // Drops the two bytes of the "@k" prefix and passes on the number text, which is empty for a
  // bare "@k".
  if (isUserDefinedConstant()) return userConstantName(text.substr(2));
  const auto equals = text.find('=');
  // Only what stands before the first "=" is shown, so "a=b" appears as "a".
  if (equals != std::string::npos) return text.substr(0, equals);
  return text;
}

Ref<NSAttributedString> Token::attributedInputDisplayStringValue() const {
  if (!isNumeric()) return TokenAttributedText::plain(toInputDisplayString());
  const std::string& text = internalRepresentation_;
  std::string cleaned;
  long sigCount = 0;
  long lastSigAt = -1;
  // Markers are removed from the shown text, so the last marker's position must be reduced by the
  // three bytes of each earlier one, and by 1 more to reach the character before it. With markers
  // after "1" and after "120", the last is at byte 6, and 6 − 3 − 1 = 2 underlines the "0". No
  // marker, or a single one at the very start, gives −1.
  long sigsBeforeLast = 0;
  for (size_t i = 0; i < text.size();) {
    // Near the end compare sees only the bytes that are left, so a partial marker does not match
    // and is copied as ordinary text.
    if (text.compare(i, kSig.size(), kSig) == 0) {
      sigsBeforeLast = sigCount;
      lastSigAt = static_cast<long>(i);
      ++sigCount;
      i += kSig.size();
    } else {
      cleaned += text[i];
      ++i;
    }
  }
  // Numeric texts are ASCII, so byte positions are character positions.
  const long underlined = lastSigAt < 0 ? -1 : lastSigAt - 3 * sigsBeforeLast - 1;
  return TokenAttributedText::withUnderlinedCharacter(cleaned, underlined);
}

std::string Token::functionListDisplayString() const {
  std::string text = toInputDisplayString();
  // Closes a function's open parenthesis, so "sqrt(" is listed as "sqrt()"; the length test leaves
  // a lone "(" as it is.
  if (NSStringUTF16::length(text) > 1 && text.find('(') != std::string::npos) text += ")";
  return text;
}

std::string Token::toKeypressParamText() const {
  // A missing or negative attribute counts as 0. Without the lower bound a negative count would
  // become a huge size_t; the upper bound of 1000 below limits the string's length.
  const long commas = std::max(0L, attributeIntegerForKey(ExpressionTexts::kCommasAttribute).value_or(0));
  return internalRepresentation_ + std::string(static_cast<size_t>(std::min(commas, 1000L)), ',');
}

Ref<NSMutableArray> Token::tokenArrayWithString(const std::string& keyText) {
  auto tokens = NSMutableArray::array();
  if (keyText.empty()) return tokens;
  // "f(,," is split into "f(" and a count of 2, giving three tokens: "f(", "," and ",". Commas
  // inside the text, as in "a,b", stay where they are.
  const auto lastNonComma = keyText.find_last_not_of(',');
  const std::string rest = lastNonComma == std::string::npos ? "" : keyText.substr(0, lastNonComma + 1);
  const long commas = static_cast<long>(keyText.size() - rest.size());
  // A key text made only of commas (the comma key) is its "," tokens, with no empty token before.
  if (!rest.empty()) {
    auto token = tokenWithString(rest);
    // The count is also kept on the first token, so toKeypressParamText can rebuild the whole key
    // text from that token alone.
    if (commas > 0) token->setAttributeForKey(NSNumber::numberWithInteger(commas), ExpressionTexts::kCommasAttribute);
    tokens->addObject(token);
  }
  for (long i = 0; i < commas; ++i) tokens->addObject(tokenWithString(","));
  return tokens;
}

Ref<NSMutableArray> Token::tokenArrayWithObject(const Ref<NSObject>& object) {
  if (auto text = cast<NSString>(object)) return tokenArrayWithString(text->string());
  // The new array can be changed without touching the caller's, but it holds the same element
  // objects.
  if (auto array = cast<NSArray>(object)) return NSMutableArray::arrayWithArray(array);
  auto single = NSMutableArray::array();
  if (object) single->addObject(object);
  return single;
}

Ref<NSObject> Token::copy() const {
  auto copied = tokenWithString(internalRepresentation_);
  // The copy gets its own attribute dictionary, so a later change to one token's attributes does
  // not show in the other.
  copied->setExistingAttributeDictionary(mutableCopyOfAttributes());
  return copied;
}

void Token::encodeWithCoder(NSCoder& coder) const {
  coder.encodeStringForKey(internalRepresentation_, ExpressionTexts::kTokenTextKey);
  coder.encodeObjectForKey(existingAttributeDictionary(), ExpressionTexts::kTokenAttributesKey);
}

Ref<NSObject> Token::initWithCoder(NSCoder& coder) {
  super::init();
  auto text = coder.decodeObjectOfClassForKey<NSString>(ExpressionTexts::kTokenTextKey);
  // A missing text or one of another class decodes as an empty token, not as a failure; isNonempty
  // tells such tokens apart.
  internalRepresentation_ = text ? text->string() : "";
  auto attributes = coder.decodeObjectOfClassForKey<NSDictionary>(ExpressionTexts::kTokenAttributesKey);
  if (attributes) {
    // An archive may hold an immutable dictionary; the token's own is always mutable.
    setExistingAttributeDictionary(NSMutableDictionary::dictionaryWithDictionary(attributes));
  }
  return self<Token>();
}

NS_REGISTER_CLASS(Token);
