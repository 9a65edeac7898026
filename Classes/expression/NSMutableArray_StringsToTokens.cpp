/*
 * Replaces string elements by tokens in place, one for one, so the count and the order stay the
 * same and the loop index remains valid during the changes.
 */
#include "Classes/expression/NSMutableArray_StringsToTokens.h"

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace NSMutableArray_StringsToTokens {

void changeStringsToTokens(const Ref<NSMutableArray>& items) {
  if (!items) return;
  for (NSUInteger i = 0; i < items->count(); ++i) {
    if (auto text = cast<NSString>(items->objects()[i])) {
      items->replaceObjectAtIndexWithObject(i, Token::tokenWithString(text->string()));
    }
  }
}

}  // namespace NSMutableArray_StringsToTokens
