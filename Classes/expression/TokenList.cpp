/*
 * Holds the editable tokens of an entry and turns them into display texts and, on demand, a parsed
 * expression. Editing goes through tokenArray(), which creates the array on first use. Inserting,
 * removing or replacing tokens leaves the cached parse in place, so an owner that edits must call
 * clearCache before expression() reflects the change; reset does both at once.
 */
#include "Classes/expression/TokenList.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/NSString_HXParenDepthAdditions.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenItem.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

// "compose(f,g)" shows as "f(g(x)), where" with the two functions on their own lines. Without
// its depth-1 comma or closing parenthesis the text stays as typed.
std::string compositionDisplayText(const std::string& text) {
  using namespace NSString_HXParenDepthAdditions;
  const std::string prefix = ExpressionTexts::kComposePrefix;
  // Depth keeps nested calls intact: in "compose(max(a,b),g)" the comma between a and b lies at
  // depth 2 and is passed over.
  const NSInteger comma = hxIndexOfStringAtParenDepth(text, ",", 1);
  const NSInteger close = hxIndexOfStringAtParenDepth(text, ")", 0);
  // Measured in UTF-16 units to match the offsets that substring takes.
  const NSInteger start = static_cast<NSInteger>(NSStringUTF16::length(prefix));
  // These tests keep both lengths below from going negative before they are cast to size_t. With
  // start 8, comma 9 and close 11, f gets 9 - 8 = 1 unit and g gets 11 - 9 - 1 = 1.
  if (comma == NSNotFound || close == NSNotFound || comma < start || close < comma) {
    reportErrorCondition();
    return text;
  }
  const std::string f = hxStringByTrimmingLeadingAndTrailingParens(
      NSStringUTF16::substring(text, static_cast<size_t>(start), static_cast<size_t>(comma - start)));
  const std::string g = hxStringByTrimmingLeadingAndTrailingParens(
      NSStringUTF16::substring(text, static_cast<size_t>(comma + 1), static_cast<size_t>(close - comma - 1)));
  return NSStringWithFormat(ExpressionTexts::kComposeDisplayFormat,
                            NSStringWithFormat(ExpressionTexts::kComposeFFormat, f),
                            NSStringWithFormat(ExpressionTexts::kComposeGFormat, g));
}

}  // namespace

Ref<TokenList> TokenList::init() {
  super::init();
  return self<TokenList>();
}

Ref<TokenList> TokenList::initWithTokenArrayAttributes(const Ref<NSMutableArray>& tokenArray,
                                                       const Ref<NSMutableDictionary>& attributes) {
  init();
  tokenArray_ = tokenArray;
  setExistingAttributeDictionary(attributes);
  return self<TokenList>();
}

Ref<TokenList> TokenList::initWithTokenArray(const Ref<NSMutableArray>& tokenArray) {
  return initWithTokenArrayAttributes(tokenArray, nullptr);
}

Ref<NSMutableArray> TokenList::tokenArray() {
  // The const methods read tokenArray_ directly and do not create it, so there it can still be
  // null.
  if (!tokenArray_) tokenArray_ = NSMutableArray::arrayWithCapacity(4);
  return tokenArray_;
}

void TokenList::setTokenArray(const Ref<NSMutableArray>& tokenArray) { tokenArray_ = tokenArray; }

long TokenList::count() { return static_cast<long>(tokenArray()->count()); }

Ref<NSObject> TokenList::tokenAtIndex(long index) {
  return tokenArray()->objectAtIndex<NSObject>(static_cast<NSUInteger>(index));
}

void TokenList::insertTokenAtIndex(const Ref<NSObject>& token, long index) {
  if (!token) return;
  // The result of the check is not used: an empty Token is reported and the insertion goes on.
  if (auto asToken = cast<Token>(token)) checkCondition(asToken->isNonempty());
  tokenArray()->insertObjectAtIndex(token, static_cast<NSUInteger>(index));
}

void TokenList::insertTokensAtIndex(const Ref<NSArray>& tokens, long index) {
  if (!tokens) return;
  // The index advances with the items, so their order is kept: two tokens inserted at 2 land at 2
  // and 3.
  for (const auto& token : *tokens) insertTokenAtIndex(token, index++);
}

void TokenList::removeTokenAtIndex(long index) { tokenArray()->removeObjectAtIndex(static_cast<NSUInteger>(index)); }

Ref<NSArray> TokenList::copyTokenArray() { return tokenArray()->copyAsArray(); }

Ref<NSMutableArray> TokenList::copyTokenArrayWithNumbersCombined() {
  return NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(tokenArray());
}

void TokenList::reset() {
  // A fresh array is made instead of emptying the present one, so another holder of that array
  // keeps its items.
  tokenArray_ = NSMutableArray::arrayWithCapacity(4);
  clearCache();
}

void TokenList::cleanup() {
  auto items = tokenArray();
  auto isSig = [](const Ref<NSObject>& item) {
    auto token = cast<Token>(item);
    return token && token->isLoneSigFigMarker();
  };
  // The first pass finds the last marker and the second removes those before it. With markers at
  // 1, 4 and 6, last is 6, items 4 and 1 go, and the survivor ends up at 4. Without a marker, last
  // stays -1 and the second loop does not run.
  long last = -1;
  for (long i = 0; i < static_cast<long>(items->count()); ++i) {
    if (isSig(items->objects()[i])) last = i;
  }
  // Walking backwards keeps a removal from shifting the indexes still to be visited.
  for (long i = last - 1; i >= 0; --i) {
    if (isSig(items->objects()[i])) items->removeObjectAtIndex(static_cast<NSUInteger>(i));
  }
}

Ref<Expression> TokenList::expression() {
  // A null parse is not remembered, so the next call parses again. An expression given to
  // setExpression is answered without parsing.
  if (!expression_) expression_ = Expression::newExpressionWithProcessedTokens(tokenArray());
  return expression_;
}

std::string TokenList::toInputDisplayString() const {
  // A text stored under this attribute wins over the tokens, and the composition layout is not
  // applied to it.
  if (auto shown = attributeStringForKey(ExpressionTexts::kToInputDisplayStringAttribute)) return *shown;
  const std::string text = NSArray_ToDisplayString::toInputDisplayString(tokenArray_);
  if (text.starts_with(ExpressionTexts::kComposePrefix)) return compositionDisplayText(text);
  return text;
}

Ref<NSAttributedString> TokenList::attributedInputDisplayStringValue() const {
  // Numbers are combined in a separate array for display; this method itself does not consult the
  // stored display attribute.
  return NSArray_ToDisplayString::attributedInputDisplayStringValue(
      NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(tokenArray_));
}

bool TokenList::needsRightParens() {
  long depth = 0;
  for (const auto& item : *tokenArray()) {
    auto token = cast<Token>(item);
    if (!token) continue;
    const std::string shown = token->toInputDisplayString();
    // A token counts once as an opening if its text contains "(" anywhere, as "sin(" does, but
    // closes only if it is exactly ")". The tokens "sin(", "(", "x", ")" leave depth 1 and answer
    // true; one more ")" brings it to 0. Items that are not Tokens are passed over.
    if (shown.find('(') != std::string::npos) ++depth;
    if (shown == ")") --depth;
  }
  return depth > 0;
}

void TokenList::encodeWithCoder(NSCoder& coder) const {
  // A list whose array was never created is archived with an empty one, so the key holds an array
  // in either case.
  coder.encodeObjectForKey(tokenArray_ ? tokenArray_ : NSMutableArray::array(), ExpressionTexts::kTokenArrayKey);
  coder.encodeObjectForKey(existingAttributeDictionary(), ExpressionTexts::kTokenListAttributesKey);
}

Ref<NSObject> TokenList::initWithCoder(NSCoder& coder) {
  init();
  // The decoded array is copied into a mutable one because the list edits it in place; the
  // attributes below get the same treatment. A missing key leaves its field as init left it, and
  // tokenArray() later fills in an empty array.
  if (auto items = coder.decodeObjectOfClassForKey<NSArray>(ExpressionTexts::kTokenArrayKey)) {
    tokenArray_ = NSMutableArray::arrayWithArray(items);
  }
  if (auto attributes = coder.decodeObjectOfClassForKey<NSDictionary>(ExpressionTexts::kTokenListAttributesKey)) {
    setExistingAttributeDictionary(NSMutableDictionary::dictionaryWithDictionary(attributes));
  }
  return self<TokenList>();
}

NS_REGISTER_CLASS(TokenList);
