/*
 * Holds one editable entry: a token list, a cursor, and a flag that says whether the entry takes
 * part. The cursor counts only the elements it may stop at, so it is not an array index:
 * cursorIndexWithinTokenArray turns it into one, and countedElementsBefore goes the other way.
 * Insertions and backward deletion take the array index first, change the list, clamp the cursor
 * against the changed list and drop the cached parse. Parsing, display text and attributes are
 * left to the token list, which also carries the tokens into the archive.
 */
#include "Classes/expression/ExpressionWithTokenArray.h"

#include <algorithm>

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/EngineSizers.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/KeyboardUserState.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenArrayPasteboard.h"
#include "Classes/expression/TokenItem.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"

namespace {

// The first two name archive fields, the third an attribute of the token list. A changed spelling
// would no longer find what was stored under the old one.
constexpr const char* kTokenListKey = "tokenListKey";
constexpr const char* kIsOnKey = "isOnKey";
constexpr const char* kGraphLineWidthMultiplierKey = "graphLineWidthMultiplier";

// Only a Token can ask to be skipped; an element of another class counts as a cursor stop.
bool isIgnoredByCursor(const Ref<NSObject>& element) {
  auto token = cast<Token>(element);
  return token && token->cursorShouldIgnore();
}

// The text an element adds to the input label: its attributed text, whose lengths add up to the
// label's (a "sig" marker adds nothing, an approximate number shows its trailing zeros).
std::string labelTextOfElement(const Ref<NSObject>& element) {
  if (isIgnoredByCursor(element)) return "";
  if (auto attributed = TokenItem::attributedInputDisplayStringValue(element)) return attributed->string();
  return TokenItem::toInputDisplayString(element);
}

// Compares single bytes, which is enough for UTF-8 text: no byte of a multi-byte character equals
// one of these, so a sign such as "≥" is not cut in two.
bool isWhitespaceOrNewline(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// The other initialisers, copying and decoding all end here. A nil list becomes an empty one, so
// the methods below may use tokenList_ unchecked. The list must be set before the cursor, which is
// placed after the last counted element of that list.
Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::initWithTokenList(const Ref<TokenList>& tokenList) {
  NSObject::init();
  tokenList_ = tokenList ? tokenList : alloc<TokenList>()->init();
  isOn_ = true;
  cursorPosition_ = clampedCursor(countForCursor());
  return self<ExpressionWithTokenArray>();
}

Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::init() {
  initWithTokenList(alloc<TokenList>()->init());
  cursorPosition_ = 0;
  return self<ExpressionWithTokenArray>();
}

Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::initWithTokenArrayAttributes(
    const Ref<NSMutableArray>& tokens, const Ref<NSMutableDictionary>& attributes) {
  return initWithTokenList(
      alloc<TokenList>()->initWithTokenArrayAttributes(tokens ? tokens : NSMutableArray::array(), attributes));
}

Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::initWithTokenArray(const Ref<NSMutableArray>& tokens) {
  return initWithTokenArrayAttributes(tokens, nullptr);
}

Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::initOne() {
  return initWithTokenArray(NSMutableArray::arrayWithObject(Token::tokenWithString("1")));
}

// Splits the text at runs of white space, one token for each piece: "2  + x" gives "2", "+" and
// "x". Nothing is split inside a piece, so "2+x" is a single token.
Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::initWithString(const std::string& text) {
  auto tokens = NSMutableArray::array();
  size_t start = 0;
  while (start < text.size()) {
    while (start < text.size() && isWhitespaceOrNewline(text[start])) ++start;
    size_t end = start;
    while (end < text.size() && !isWhitespaceOrNewline(text[end])) ++end;
    // Trailing blanks leave start and end both at the end of the text; the test keeps an empty
    // token from being added for them.
    if (end > start) tokens->addObject(Token::tokenWithString(text.substr(start, end - start)));
    start = end;
  }
  return initWithTokenArray(tokens);
}

Ref<NSObject> ExpressionWithTokenArray::copy() const { return copyExpressionWithTokenArray(); }

// Starts from a new instance of the object's own class, so a subclass copies as itself. Only the
// tokens are taken over, in an array of the copy's own: the attributes are not passed on, the flag
// is on and the cursor stands at the end.
Ref<ExpressionWithTokenArray> ExpressionWithTokenArray::copyExpressionWithTokenArray() const {
  auto fresh = std::dynamic_pointer_cast<ExpressionWithTokenArray>(newInstanceOfSameClass());
  if (!fresh) fresh = alloc<ExpressionWithTokenArray>();
  return fresh->initWithTokenArray(NSMutableArray::arrayWithArray(tokenList_->tokenArray()));
}

// --- The parse ---

Ref<Expression> ExpressionWithTokenArray::expression() { return tokenList_->expression(); }

// An entry that is off is not parsed at all.
Ref<Expression> ExpressionWithTokenArray::expressionNilIfNotOn() { return isOn_ ? expression() : nullptr; }

Ref<Expression> ExpressionWithTokenArray::expressionZeroIfEmpty() {
  auto parsed = expression();
  // A new zero each time: a holder may write attributes on it.
  if (!parsed || parsed->isEmpty()) return Number::numberZero();
  return parsed;
}

// An archive may refer back to an expression while it is still being read (a cycle through an
// inequality's side); it has no token list yet then, and nothing to clear.
void ExpressionWithTokenArray::clearCache() {
  if (tokenList_) tokenList_->clearCache();
}

// --- The token list ---

Ref<NSMutableArray> ExpressionWithTokenArray::tokenArray() { return tokenList_->tokenArray(); }

// The array's length, ignored markers included; countForCursor leaves those out. Array indices are
// checked against this one, cursor positions against the other.
NSInteger ExpressionWithTokenArray::count() { return tokenList_->count(); }

void ExpressionWithTokenArray::reset() {
  cursorPosition_ = 0;
  tokenList_->reset();
}

bool ExpressionWithTokenArray::needsRightParens() { return tokenList_->needsRightParens(); }

// A separate array, which the caller can add to or shorten without changing the entry; tokenArray
// hands out the list's own answer instead.
Ref<NSMutableArray> ExpressionWithTokenArray::copyTokenArray() {
  return NSMutableArray::arrayWithArray(tokenList_->tokenArray());
}

Ref<NSMutableArray> ExpressionWithTokenArray::copyTokenArrayWithNumbersCombined() {
  return tokenList_->copyTokenArrayWithNumbersCombined();
}

std::string ExpressionWithTokenArray::toInputDisplayString() const { return tokenList_->toInputDisplayString(); }

Ref<NSAttributedString> ExpressionWithTokenArray::attributedInputDisplayStringValue() const {
  return tokenList_->attributedInputDisplayStringValue();
}

void ExpressionWithTokenArray::removeTokenAtIndex(NSInteger index) {
  if (index < 0 || index >= count()) return;
  tokenList_->removeTokenAtIndex(index);
  // The parse no longer matches the tokens.
  clearCache();
}

void ExpressionWithTokenArray::insertTokenAtIndex(const Ref<NSObject>& element, NSInteger index) {
  if (!element) return;
  // Read before the insertion, because the translation walks the array as it stands.
  const NSInteger cursorIndex = cursorIndexWithinTokenArray();
  index = std::clamp<NSInteger>(index, 0, count());
  tokenList_->insertTokenAtIndex(element, index);
  // Dropped wherever the element went: a cached parse of the old tokens would be wrong.
  clearCache();
  // An element that lands at or before the cursor pushes it along: with three counted tokens and
  // the cursor at 3, an insertion at 0 moves it to 4, while with the cursor at 1 an insertion at 3
  // leaves it alone. An ignored marker moves nothing, as the cursor does not count it.
  if (static_cast<NSUInteger>(cursorIndex) >= static_cast<NSUInteger>(index)) {
    if (!isIgnoredByCursor(element)) cursorPosition_ = clampedCursor(static_cast<NSInteger>(cursorPosition_) + 1);
    cleanup();
  }
}

void ExpressionWithTokenArray::cleanup() { tokenList_->cleanup(); }

Ref<NSMutableDictionary> ExpressionWithTokenArray::attributeDictionary() { return tokenList_->attributeDictionary(); }

Ref<NSMutableDictionary> ExpressionWithTokenArray::existingAttributeDictionary() const {
  return tokenList_->existingAttributeDictionary();
}

void ExpressionWithTokenArray::setAttributeDictionary(const Ref<NSMutableDictionary>& attributes) {
  tokenList_->setExistingAttributeDictionary(attributes);
}

float ExpressionWithTokenArray::graphLineWidthMultiplier() const {
  auto value = tokenList_->attributeForKey(kGraphLineWidthMultiplierKey);
  if (auto number = cast<NSNumber>(value)) return number->floatValue();
  // The guessing game stores the multiplier as text.
  if (auto text = cast<NSString>(value)) return static_cast<float>(text->doubleValue());
  // With no value stored, or one of another type, the neutral factor applies.
  return 1.0f;
}

std::string ExpressionWithTokenArray::description() const {
  std::string text;
  // Each element is followed by a space, so the text of a non-empty list ends in one; a nil
  // element adds the space alone.
  for (const auto& element : *tokenList_->tokenArray()) text += (element ? element->description() : "") + " ";
  return text;
}

Ref<QVSizer> ExpressionWithTokenArray::makeSizer() { return EngineSizers::makeOneLineSizer(); }

// --- The input protocol ---

NSInteger ExpressionWithTokenArray::countForCursor() {
  NSInteger counted = 0;
  for (const auto& element : *tokenArray()) {
    if (!isIgnoredByCursor(element)) ++counted;
  }
  return counted;
}

// The upper bound is counted afresh from the present tokens, so after an edit this must be called
// on the changed list. Clamping comes before the narrowing to 32 bits, so a large position cannot
// wrap.
int32_t ExpressionWithTokenArray::clampedCursor(NSInteger position) {
  return static_cast<int32_t>(std::clamp<NSInteger>(position, 0, countForCursor()));
}

// Turns an array index into a cursor position. With the elements 5, an ignored marker and +, index
// 2 gives position 1. An index past the end counts the whole array, and a negative one gives 0.
NSInteger ExpressionWithTokenArray::countedElementsBefore(NSInteger arrayIndex) {
  NSInteger counted = 0;
  const auto& elements = tokenArray()->objects();
  for (NSInteger i = 0; i < arrayIndex && i < static_cast<NSInteger>(elements.size()); ++i) {
    if (!isIgnoredByCursor(elements[static_cast<size_t>(i)])) ++counted;
  }
  return counted;
}

// The result holds only until the array or the cursor changes; callers that edit take it once,
// beforehand.
NSInteger ExpressionWithTokenArray::cursorIndexWithinTokenArray() {
  return NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(tokenArray(), cursorPosition_);
}

void ExpressionWithTokenArray::insertToken(const Ref<NSObject>& element) {
  insertTokenAtIndex(element, cursorIndexWithinTokenArray());
}

void ExpressionWithTokenArray::insertTokenArray(const Ref<NSArray>& given) {
  if (!given) return;
  // A copy, so that inserting the entry's own array walks a list that does not grow under it.
  auto elements = NSArray::arrayWithArray(given);
  const NSInteger cursorIndex = cursorIndexWithinTokenArray();
  tokenList_->insertTokensAtIndex(elements, cursorIndex);
  // The cursor advances by one at the first counted element and the loop stops there; an array of
  // ignored markers leaves it in place.
  for (const auto& element : *elements) {
    if (element && !isIgnoredByCursor(element)) {
      cursorPosition_ = clampedCursor(static_cast<NSInteger>(cursorPosition_) + 1);
      break;
    }
  }
  clearCache();
  cleanup();
}

bool ExpressionWithTokenArray::qvDeleteBackward() {
  const NSInteger cursorIndex = cursorIndexWithinTokenArray();
  if (cursorIndex <= 0) return false;
  // Asked before the removal, while the element is still at that index. Removing an ignored marker
  // leaves the cursor's number unchanged, since the counted elements before it are the same.
  const bool counted = !isIgnoredByCursor(tokenList_->tokenAtIndex(cursorIndex - 1));
  tokenList_->removeTokenAtIndex(cursorIndex - 1);
  if (counted) cursorPosition_ = clampedCursor(static_cast<NSInteger>(cursorPosition_) - 1);
  clearCache();
  return true;
}

// Answers whether the cursor moved, after clamping: in an entry with three stops and the cursor at
// 3, a request for 9 changes nothing and gives false.
bool ExpressionWithTokenArray::moveCursorTo(NSInteger position) {
  const int32_t clamped = clampedCursor(position);
  if (clamped == cursorPosition_) return false;
  cursorPosition_ = clamped;
  return true;
}

bool ExpressionWithTokenArray::moveCursor(NSInteger offset) {
  // Clamped before adding, so that no offset can overflow.
  const NSInteger bounded = std::clamp<NSInteger>(offset, -2147483647L, 2147483647L);
  return moveCursorTo(static_cast<NSInteger>(cursorPosition_) + bounded);
}

// Taken by array index, so it may be an element the cursor ignores; nil at the start of the array.
Ref<NSObject> ExpressionWithTokenArray::objectLeftOfCursor() {
  const NSInteger cursorIndex = cursorIndexWithinTokenArray();
  if (cursorIndex <= 0) return nullptr;
  return tokenList_->tokenAtIndex(cursorIndex - 1);
}

// Joins the label texts, not the elements' descriptions, so that its length matches the part of
// the label left of the cursor.
std::string ExpressionWithTokenArray::beforeCursorString() {
  const NSInteger cursorIndex = cursorIndexWithinTokenArray();
  std::string text;
  const auto& elements = tokenArray()->objects();
  for (NSInteger i = 0; i < cursorIndex && i < static_cast<NSInteger>(elements.size()); ++i) {
    text += labelTextOfElement(elements[static_cast<size_t>(i)]);
  }
  return text;
}

NSInteger ExpressionWithTokenArray::cursorIndexWithinDisplayString() {
  // Counted in UTF-16 units, not in the bytes of the std::string: "≥" is three bytes but one unit,
  // and a character beyond the 16-bit range is two units.
  return static_cast<NSInteger>(NSStringUTF16::length(beforeCursorString()));
}

// Finds the cursor position nearest to a place in the label, which may lie between two characters.
// The walk stops at the element whose text reaches that place; past the last one, the cursor goes
// to the end.
NSInteger ExpressionWithTokenArray::cursorIndexForStringIndex(double stringIndex) {
  const auto& elements = tokenArray()->objects();
  double sum = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    const double length = static_cast<double>(NSStringUTF16::length(labelTextOfElement(elements[i])));
    sum += length;
    if (stringIndex <= sum) {
      // The nearer side of the element wins, and its exact middle goes to the left. For texts of
      // lengths 2, 1 and 3, place 5 falls in the third: 2 * (6 - 5) = 2 is below 3, so the index
      // is 3, after it; place 4.5 gives 3, not below 3, so the index is 2, before it.
      const NSInteger arrayIndex = static_cast<NSInteger>(2 * (sum - stringIndex) < length ? i + 1 : i);
      return countedElementsBefore(arrayIndex);
    }
  }
  return countForCursor();
}

// Gives 1 when the token left of the cursor can go on a custom key, 2 when the cursor is at the
// start and the key model is not empty, and 0 otherwise or while programming is off. At the start
// there is no left element, so 1 and 2 cannot compete.
int ExpressionWithTokenArray::programmabilityState() {
  auto keys = EngineContext::current().mainKeyboardUserStateModel();
  if (!keys || !keys->programmingEnabled()) return 0;
  auto left = cast<Token>(objectLeftOfCursor());
  if (left && left->isEligibleForCustomKey()) return 1;
  if (cursorIndexWithinTokenArray() == 0 && !keys->isEmpty()) return 2;
  return 0;
}

// --- The edit menu ---

bool ExpressionWithTokenArray::canPerformActionWithSender(const SEL& action, const Ref<NSObject>&) {
  // The answer depends on the action alone: an empty entry still offers all three.
  return action == "paste:" || action == "copy:" || action == "cut:";
}

void ExpressionWithTokenArray::copy(const Ref<NSObject>&) {
  TokenArrayPasteboard::writeTokenArray(toInputDisplayString(), tokenArray());
}

void ExpressionWithTokenArray::cut(const Ref<NSObject>& sender) {
  // Copying comes first, since reset empties the list that is to be written.
  copy(sender);
  reset();
}

void ExpressionWithTokenArray::paste(const Ref<NSObject>&) {
  // The tokens go in at the cursor; when the pasteboard yields none, the entry stays as it was.
  if (auto pasted = TokenArrayPasteboard::readTokenArray()) insertTokenArray(pasted);
}

// --- Archive ---

void ExpressionWithTokenArray::encodeWithCoder(NSCoder& coder) const {
  // The cursor is not stored: a decoded entry starts with it at the end.
  coder.encodeObjectForKey(tokenList_, kTokenListKey);
  coder.encodeBoolForKey(isOn_, kIsOnKey);
}

// Reads the form in which tokens and attributes lay directly in the entry's own archive, without a
// token list object. Either may be absent: the tokens then stay an empty array and the attributes
// nil.
void ExpressionWithTokenArray::initFromOldDataWithCoder(NSCoder& coder) {
  auto tokens = NSMutableArray::array();
  if (auto items = coder.decodeObjectOfClassForKey<NSArray>(ExpressionTexts::kTokenArrayKey)) {
    tokens = NSMutableArray::arrayWithArray(items);
  }
  Ref<NSMutableDictionary> attributes;
  if (auto found = coder.decodeObjectOfClassForKey<NSDictionary>(ExpressionTexts::kTokenListAttributesKey)) {
    attributes = NSMutableDictionary::dictionaryWithDictionary(found);
  }
  // Must run before the flag is cleared below, for the shared initialiser turns it on.
  initWithTokenArrayAttributes(tokens, attributes);
  // The old form carries no flag.
  isOn_ = false;
}

Ref<NSObject> ExpressionWithTokenArray::initWithCoder(NSCoder& coder) {
  // One of the two old keys is enough to choose the old form.
  if (coder.containsValueForKey(ExpressionTexts::kTokenArrayKey) ||
      coder.containsValueForKey(ExpressionTexts::kTokenListAttributesKey)) {
    initFromOldDataWithCoder(coder);
    return self<ExpressionWithTokenArray>();
  }
  initWithTokenList(coder.decodeObjectOfClassForKey<TokenList>(kTokenListKey));
  // Set after the initialiser, which would overwrite it. A missing flag means on here, whereas the
  // old form is read as off.
  isOn_ = coder.containsValueForKey(kIsOnKey) ? coder.decodeBoolForKey(kIsOnKey) : true;
  return self<ExpressionWithTokenArray>();
}

NS_REGISTER_CLASS(ExpressionWithTokenArray);
