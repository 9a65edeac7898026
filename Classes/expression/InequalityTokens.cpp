/*
 * Edits an inequality as two token lists with a sign between them, presented to callers as one
 * list. With L tokens on the left, the sign has index L and the right side starts at L + 1; cursor
 * positions up to L belong to the left side and later ones to the right. Edits are passed to the
 * side under the cursor, after which the combined cursor is updated and the cached expression
 * dropped. The sign is stored as a type from 0 to 3 and is turned into a token on demand.
 */
#include "Classes/expression/InequalityTokens.h"

#include <cmath>

#include "Classes/expression/EngineSizers.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

// The characters of "≥>≤<", one per type.
const std::string kSigns[InequalityTokens::kTypeCount] = {"≥", ">", "≤", "<"};
constexpr int32_t kFirstInequalityCode = 18;

bool isType(int32_t type) { return type >= 0 && type < InequalityTokens::kTypeCount; }

void appendAll(const Ref<NSMutableArray>& target, const Ref<NSArray>& items) {
  if (!items) return;
  for (const auto& item : *items) target->addObject(item);
}

}  // namespace

Ref<InequalityTokens> InequalityTokens::initWithLeftRightType(const Ref<ExpressionWithTokenArray>& left,
                                                              const Ref<ExpressionWithTokenArray>& right,
                                                              int32_t type) {
  NSObject::init();
  // A missing side becomes an empty list, because the other methods use both sides without a null
  // test. A side that is passed in is kept, not copied, so later edits also show in the caller's
  // object.
  leftSide_ = left ? left : alloc<ExpressionWithTokenArray>()->init();
  rightSide_ = right ? right : alloc<ExpressionWithTokenArray>()->init();
  inequalityType_ = type;
  cursorPosition_ = 0;
  clearCache();
  return self<InequalityTokens>();
}

Ref<InequalityTokens> InequalityTokens::init() {
  return initWithLeftRightType(alloc<ExpressionWithTokenArray>()->init(), alloc<ExpressionWithTokenArray>()->init(), 0);
}

Ref<NSObject> InequalityTokens::copy() const { return copyInequality(); }

Ref<InequalityTokens> InequalityTokens::copyInequality() const {
  auto copied = alloc<InequalityTokens>();
  // The plain NSObject init is enough here: this class's own init would make two empty sides that
  // copyIvarsFrom replaces at once.
  copied->NSObject::init();
  copied->copyIvarsFrom(*this);
  return copied;
}

void InequalityTokens::copyIvarsFrom(const InequalityTokens& other) {
  // Both sides are copied so that editing one inequality leaves the other alone. The cached
  // expression is not taken over; the copy starts without one.
  leftSide_ = other.leftSide_->copyExpressionWithTokenArray();
  rightSide_ = other.rightSide_->copyExpressionWithTokenArray();
  inequalityType_ = other.inequalityType_;
  cursorPosition_ = other.cursorPosition_;
  inequality_ = nullptr;
  hasBeenCheckedForPolynomial_ = false;
}

// --- The sign ---

Ref<Token> InequalityTokens::tokenWithInequalityType(int32_t type) {
  // The check comes before kSigns is indexed; a type out of range is reported and shown as "≥".
  if (!isType(type)) {
    reportErrorCondition();
    type = 0;
  }
  return Token::tokenWithString(kSigns[type]);
}

Ref<Token> InequalityTokens::inequalityTypeAsToken() const { return tokenWithInequalityType(inequalityType_); }

int32_t InequalityTokens::inequalityTypeWithToken(const Ref<Token>& token) {
  if (token) {
    for (int32_t type = 0; type < kTypeCount; ++type) {
      // The token's text is compared with each sign, so "<" gives 3. A null or unknown token is
      // reported and gives 0.
      if (token->internalRepresentation() == kSigns[type]) return type;
    }
  }
  reportErrorCondition();
  return 0;
}

void InequalityTokens::setInequalityTypeWithToken(const Ref<Token>& token) {
  inequalityType_ = inequalityTypeWithToken(token);
  // Choosing a sign puts the cursor just behind it, at the start of the right side. With one token
  // on the left, that is position 2.
  cursorPosition_ = QVIntegerConversion::clampToInt32(leftCount() + 1);
  clearCache();
}

int32_t InequalityTokens::bivarFunctionTypeWithInequalityType(int32_t type) {
  if (!isType(type)) {
    reportErrorCondition();
    return 0;
  }
  // The types map to codes 18 to 21: type 3, "<", gives 21, the code of "lessThan(" in
  // FunctionTables.
  return kFirstInequalityCode + type;
}

// --- The expression ---

void InequalityTokens::clearCache() {
  // The sides keep caches of their own, so they are cleared along with the combined expression.
  // Every change to the tokens or the sign must end up here, or an old expression would remain in
  // use.
  if (leftSide_) leftSide_->clearCache();
  if (rightSide_) rightSide_->clearCache();
  inequality_ = nullptr;
  hasBeenCheckedForPolynomial_ = false;
}

// Both sides are asked because count() includes the sign and so is at least 1 even when nothing
// has been entered.
bool InequalityTokens::isEmpty() const { return leftSide_->count() == 0 && rightSide_->count() == 0; }

// --- The token list ---

NSInteger InequalityTokens::leftCount() const { return leftSide_->count(); }

Ref<NSMutableArray> InequalityTokens::combinedTokenArray() const {
  // The array is new on each call, so callers may insert into it or cut it without changing either
  // side.
  auto combined = NSMutableArray::array();
  appendAll(combined, leftSide_->tokenArray());
  combined->addObject(inequalityTypeAsToken());
  appendAll(combined, rightSide_->tokenArray());
  return combined;
}

Ref<NSMutableArray> InequalityTokens::copyTokenArrayWithNumbersCombined() {
  auto combined = NSMutableArray::array();
  appendAll(combined, leftSide_->copyTokenArrayWithNumbersCombined());
  combined->addObject(inequalityTypeAsToken());
  appendAll(combined, rightSide_->copyTokenArrayWithNumbersCombined());
  return combined;
}

std::string InequalityTokens::toInputDisplayString() const {
  return NSArray_ToDisplayString::toInputDisplayString(combinedTokenArray());
}

Ref<NSAttributedString> InequalityTokens::attributedInputDisplayStringValue() const {
  return TokenAttributedText::plain(toInputDisplayString());
}

bool InequalityTokens::needsRightParens() { return leftSide_->needsRightParens() || rightSide_->needsRightParens(); }

NSInteger InequalityTokens::count() { return leftSide_->count() + rightSide_->count() + 1; }

void InequalityTokens::reset() {
  clearCache();
  leftSide_->reset();
  rightSide_->reset();
  // The sign survives a reset; only the tokens and the cursor go back to the start.
  cursorPosition_ = 0;
}

void InequalityTokens::removeTokenAtIndex(NSInteger index) {
  const NSInteger L = leftCount();
  if (index < 0 || index >= count()) {
    reportErrorCondition();
    return;
  }
  if (index < L) {
    // For "x<5", with L = 1, index 0 is removed from the left side, and index 2 becomes 2 - 1 - 1
    // = 0 on the right. Index 1 is the sign, which can be replaced but not removed, so it is
    // reported.
    leftSide_->removeTokenAtIndex(index);
  } else if (index > L) {
    rightSide_->removeTokenAtIndex(index - L - 1);
  } else {
    reportErrorCondition();
    return;
  }
  // The shaded inequality must follow the tokens, as after every other edit.
  clearCache();
}

// Tokens enter at the cursor, through insertToken or insertTokenArray; insertion by index is
// refused and changes nothing.
void InequalityTokens::insertTokenAtIndex(const Ref<NSObject>&, NSInteger) { reportErrorCondition(); }

std::string InequalityTokens::displayStringWithCursor() {
  auto combined = combinedTokenArray();
  if (cursorPosition_ >= 0 && cursorPosition_ < static_cast<NSInteger>(combined->count())) {
    // The cursor token goes into the temporary combined list only, so it never becomes part of a
    // side.
    combined->insertObjectAtIndex(Token::cursorToken(), cursorPosition_);
  }
  return NSArray_ToDisplayString::toInputDisplayString(combined);
}

// --- The input protocol ---

NSInteger InequalityTokens::countForCursor() { return leftSide_->countForCursor() + rightSide_->countForCursor() + 1; }

Ref<ExpressionWithTokenArray> InequalityTokens::sideUnderCursor() {
  const NSInteger L = leftCount();
  // The chosen side also gets its own cursor set, so it is ready for the edit that follows. For
  // "x<5", position 1 is the end of the left side, 2 is position 0 on the right and 3 is position
  // 1 there.
  if (cursorPosition_ <= L) {
    leftSide_->setCursorPosition(cursorPosition_);
    return leftSide_;
  }
  rightSide_->setCursorPosition(QVIntegerConversion::clampToInt32(cursorPosition_ - L - 1));
  return rightSide_;
}

void InequalityTokens::insertToken(const Ref<NSObject>& element) {
  const int32_t p = cursorPosition_;
  sideUnderCursor()->insertToken(element);
  // The sum is made in 64 bits and then clamped, so a cursor at the largest 32-bit value cannot
  // overflow.
  cursorPosition_ = QVIntegerConversion::clampToInt32(static_cast<int64_t>(p) + 1);
  clearCache();
}

void InequalityTokens::insertTokenArray(const Ref<NSArray>& elements) {
  const int32_t p = cursorPosition_;
  sideUnderCursor()->insertTokenArray(elements);
  cursorPosition_ = QVIntegerConversion::clampToInt32(static_cast<int64_t>(p) + 1);
  clearCache();
}

bool InequalityTokens::qvDeleteBackward() {
  const int32_t p = cursorPosition_;
  // At the very start there is nothing to delete, and the cursor must not become negative.
  if (p < 1) return false;
  const bool deleted = sideUnderCursor()->qvDeleteBackward();
  // The cursor steps back whatever the side answers. From L + 1 it therefore moves to L, the end
  // of the left side, while the sign stays because it belongs to neither side.
  cursorPosition_ = p - 1;
  clearCache();
  return deleted;
}

bool InequalityTokens::moveCursorTo(NSInteger position) {
  // Positions run from 0 to count(): for "x<5" a request for 7 gives 3 and one for -2 gives 0. The
  // cache is left alone, since the cursor has no effect on the expression.
  const NSInteger clamped = std::max<NSInteger>(0, std::min(position, count()));
  const bool changed = clamped != cursorPosition_;
  cursorPosition_ = QVIntegerConversion::clampToInt32(clamped);
  return changed;
}

bool InequalityTokens::moveCursor(NSInteger offset) { return moveCursorTo(cursorPosition_ + offset); }

NSInteger InequalityTokens::cursorIndexWithinTokenArray() {
  return NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(combinedTokenArray(), cursorPosition_);
}

Ref<NSObject> InequalityTokens::objectLeftOfCursor() {
  auto combined = combinedTokenArray();
  const NSInteger index = NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(combined, cursorPosition_);
  // At index 0 nothing stands to the left, so the answer is null. Just behind the sign, the answer
  // is the sign's token.
  if (index <= 0 || index > static_cast<NSInteger>(combined->count())) return nullptr;
  return combined->objectAtIndex(index - 1);
}

std::string InequalityTokens::beforeCursorString() {
  auto combined = combinedTokenArray();
  auto before = NSMutableArray::array();
  // The cursor is limited to the list's length before the tokens in front of it are copied.
  const NSInteger n = std::max<NSInteger>(0, std::min<NSInteger>(cursorPosition_, combined->count()));
  for (NSInteger i = 0; i < n; ++i) before->addObject(combined->objectAtIndex(i));
  return NSArray_ToDisplayString::toInputDisplayString(before);
}

NSInteger InequalityTokens::cursorIndexWithinDisplayString() {
  // The length is counted in UTF-16 units, not in bytes of the string: "≥" counts as one, although
  // it takes three bytes in UTF-8.
  return static_cast<NSInteger>(NSStringUTF16::length(beforeCursorString()));
}

NSInteger InequalityTokens::cursorIndexForStringIndex(double x) {
  const double leftLength = static_cast<double>(NSStringUTF16::length(leftSide_->toInputDisplayString()));
  // With a left text of 4 characters, x = 4 still belongs to the left side. For x = 4.5 the rest
  // is -0.5, which is truncated to 0, the start of the right side; x = 6.7 gives 1. The right
  // side's answer is then moved past the left tokens and the sign.
  if (x <= leftLength) return leftSide_->cursorIndexForStringIndex(x);
  // The sign takes one character; the rest is the right side's, truncated toward zero.
  const double rest = QVIntegerConversion::saturatingInt32(x - leftLength - 1);
  return rightSide_->cursorIndexForStringIndex(rest) + leftCount() + 1;
}

// --- Archive ---

void InequalityTokens::encodeWithCoder(NSCoder& coder) const {
  // Only the sides and the type are saved. The cursor starts at 0 after loading, and the cached
  // expression is not stored.
  coder.encodeObjectForKey(leftSide_, ExpressionTexts::kInequalityLeftSideKey);
  coder.encodeObjectForKey(rightSide_, ExpressionTexts::kInequalityRightSideKey);
  coder.encodeIntegerForKey(inequalityType_, ExpressionTexts::kInequalityTypeKey);
}

Ref<NSObject> InequalityTokens::initWithCoder(NSCoder& coder) {
  NSObject::init();
  leftSide_ = coder.decodeObjectOfClassForKey<ExpressionWithTokenArray>(ExpressionTexts::kInequalityLeftSideKey);
  rightSide_ = coder.decodeObjectOfClassForKey<ExpressionWithTokenArray>(ExpressionTexts::kInequalityRightSideKey);
  // A side missing from the archive becomes an empty list, which keeps the rule that both sides
  // exist.
  if (!leftSide_) leftSide_ = alloc<ExpressionWithTokenArray>()->init();
  if (!rightSide_) rightSide_ = alloc<ExpressionWithTokenArray>()->init();
  // A damaged archive may hold any number; only the four signs exist.
  const int32_t type = coder.decodeIntForKey(ExpressionTexts::kInequalityTypeKey);
  inequalityType_ = isType(type) ? type : 0;
  cursorPosition_ = 0;
  clearCache();
  return self<InequalityTokens>();
}

NS_REGISTER_CLASS(InequalityTokens);

Ref<QVSizer> InequalityTokens::makeSizer() { return EngineSizers::makeOneLineSizer(); }
