/*
 * Merges runs of number tokens into single tokens and maps cursor positions to array indexes. The
 * merge is one pass: the outer loop passes other items through, and the inner loop consumes a run
 * and leaves the index on the first item after it. The input array is not changed.
 */
#include "Classes/expression/NSArray_HXTokenAdditions.h"

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace NSArray_HXTokenAdditions {
namespace {

Ref<Token> numericToken(const Ref<NSObject>& item) {
  auto token = cast<Token>(item);
  return token && token->isNumeric() ? token : nullptr;
}

}  // namespace

Ref<NSMutableArray> copyTokenArrayWithNumbersCombined(const Ref<NSArray>& items) {
  auto result = NSMutableArray::array();
  if (!items) return result;
  const auto& all = items->objects();
  size_t i = 0;
  while (i < all.size()) {
    auto token = numericToken(all[i]);
    if (!token) {
      result->addObject(all[i]);
      ++i;
      continue;
    }
    if (token->isLoneSigFigMarker()) {  // follows no number
      ++i;
      continue;
    }
    std::string run = token->internalRepresentation();
    bool runHasExponent = run.find('E') != std::string::npos;
    // This tracks just the token before the current one, because "-" belongs to a number directly
    // after its "E". The tokens "1", "E", "-", "5" thus become "1E-5". runHasExponent stays set
    // for the rest of the run.
    bool previousHasE = runHasExponent;
    ++i;
    while (i < all.size()) {
      auto next = cast<Token>(all[i]);
      if (!next) break;
      const std::string& text = next->internalRepresentation();
      const bool exponentSign = text == "-" && previousHasE;
      if (!next->isNumeric() && !exponentSign) break;
      // Significance cannot be marked in the exponent.
      if (!(next->isLoneSigFigMarker() && runHasExponent)) run += text;
      previousHasE = text.find('E') != std::string::npos;
      runHasExponent = runHasExponent || previousHasE;
      ++i;
    }
    result->addObject(Token::tokenWithString(run));
  }
  return result;
}

NSInteger hxTokenArrayIndexWithCursorPosition(const Ref<NSArray>& items, NSInteger position) {
  const NSInteger count = items ? static_cast<NSInteger>(items->count()) : 0;
  NSInteger counted = 0;
  for (NSInteger i = 0; i < count; ++i) {
    auto token = cast<Token>(items->objects()[i]);
    // With the tokens "1", "sig", "2", position 1 gives index 2, since the marker does not advance
    // the count.
    if (token && token->cursorShouldIgnore()) continue;
    if (counted == position) return i;
    ++counted;
  }
  checkCondition(position <= counted);
  return count;
}

}  // namespace NSArray_HXTokenAdditions
