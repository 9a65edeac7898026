/*
 * Checks which sizer an expression supplies and which text that sizer measures. Expected sizes
 * come from the plain string sizers, run on the text that should be shown with the same sheet, so
 * the tests hold no sizes of their own. The text measurer is swapped for a counting one while
 * sizes are compared.
 */
#include <gtest/gtest.h>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Number.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerCalculatorString.h"
#include "Platform/Foundation/NSString.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {
Ref<CalculatorStyleSheet> calculatorSheet(bool emptyIsZero) {
  const auto sheet = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
  sheet->setEmptyExpressionToZero(emptyIsZero);
  return sheet;
}
}  // namespace

// Editable token entries get the one-line sizer and finished values the multiline one.
TEST(CalculatorStringSizers, EditableEntriesAndValuesMakeTheCalculatorSizers) {
  EXPECT_NE(cast<SizerCalculatorString>(alloc<ExpressionWithTokenArray>()->init()->sizer()), nullptr);
  EXPECT_NE(cast<SizerCalculatorString>(alloc<InequalityTokens>()->init()->sizer()), nullptr);
  EXPECT_NE(cast<SizerCalculatorStringMultiline>(Number::numberOne()->sizer()), nullptr);
  // existingSizer() does not create a sizer: it gives null here although numberOne() was asked for
  // its sizer just before.
  EXPECT_EQ(Number::numberOne()->existingSizer(), nullptr);
}

TEST(CalculatorStringSizers, AnEmptyEntryMeasuresAsZeroWhenTheSheetSaysSo) {
  ScopedCountingTextMeasurer measurer;
  const auto empty = alloc<ExpressionWithTokenArray>()->init();
  const auto zero = NSString::stringWithString("0");
  const auto nothing = NSString::stringWithString("");
  for (bool emptyIsZero : {true, false}) {
    const auto sheet = calculatorSheet(emptyIsZero);
    // The text that the empty entry should be measured as. The one-line and the multiline sizer
    // must both follow the sheet's flag.
    const auto like = emptyIsZero ? zero : nothing;
    const auto oneLine = alloc<QVSizerString>()->init();
    EXPECT_EQ(empty->sizer()->sizeOfObjectWithStyleSheet(empty, sheet),
              oneLine->sizeOfObjectWithStyleSheet(like, sheet))
        << emptyIsZero;
    const auto multiLine = alloc<SizerCalculatorStringMultiline>()->init();
    const auto reference = alloc<QVSizerStringMultiline>()->init();
    EXPECT_EQ(multiLine->sizeOfObjectWithStyleSheet(empty, sheet), reference->sizeOfObjectWithStyleSheet(like, sheet))
        << emptyIsZero;
  }
  // A plain sheet has no such rule.
  const auto plain = alloc<QVStyleSheet>()->init();
  EXPECT_EQ(empty->sizer()->sizeOfObjectWithStyleSheet(empty, plain),
            alloc<QVSizerString>()->init()->sizeOfObjectWithStyleSheet(nothing, plain));
}

// A number has two texts, one for display and one for input, and its size must come from the
// display text, or its view would get the wrong room.
TEST(CalculatorStringSizers, AValueIsMeasuredByTheTextItsViewShows) {
  ScopedCountingTextMeasurer measurer;
  const auto five = Number::numberWithComplex(ComplexDouble(5, 0));
  const auto sheet = calculatorSheet(false);
  ASSERT_EQ(five->displayStringValue(), "5");
  // If the two texts were equal, the comparison below would pass whichever one the sizer used.
  ASSERT_NE(five->toInputDisplayString(), "5");
  const auto reference = alloc<QVSizerStringMultiline>()->init();
  EXPECT_EQ(five->sizer()->sizeOfObjectWithStyleSheet(five, sheet),
            reference->sizeOfObjectWithStyleSheet(NSString::stringWithString("5"), sheet));
}
