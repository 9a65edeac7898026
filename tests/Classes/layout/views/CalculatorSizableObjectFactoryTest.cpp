/*
 * Checks which view or sizable object the installed factory makes of each kind of math object, and
 * how large the result measures. The factory is process-wide state, so a scope object installs it
 * at the start of a test and clears it at the end. The helper below passes an object through the
 * factory with a calculator style sheet, and the tests cast the result to the class they expect. A
 * counting text measurer stands in where sizes matter, so text sizes are predictable and the
 * measurements can be counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {

// Compared with captured standard output as a whole, so the trailing newline counts: two reports
// in a row must equal this string joined to itself.
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// Installs the factory for one test and clears it again, so the next test doesn't inherit it. The
// tests declare it first, which makes it the last local destroyed, after the views the factory
// made.
struct CalculatorFactoryScope {
  CalculatorFactoryScope() { QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>()); }
  ~CalculatorFactoryScope() { QVSizableObjectFactory::setFactory(nullptr); }
};

// Each call makes a new sheet, so later measurements take the sheet from the view itself instead
// of calling this again.
Ref<QVStyleSheet> sheet() { return alloc<CalculatorStyleSheet>()->init(); }

// Returns the common base type because the result may be a label, an expression view or a fixed
// size. Callers cast it, and a cast to the wrong class gives null.
Ref<NSObject> make(const Ref<NSObject>& object, const Ref<UIView>& parent = nullptr) {
  return QVSizableObjectFactory::factory()->newSizableObjectWithParentStylesheetObject(parent, sheet(), object);
}

}  // namespace

TEST(CalculatorSizableObjectFactory, ValuesEntriesAndTokenListsBecomeTheirViews) {
  CalculatorFactoryScope scope;
  ScopedCountingTextMeasurer measurer;
  const auto parent = alloc<UIView>()->init();

  // A value: an expression view whose label shows the value's display text.
  const auto five = cast<QVExpressionView>(make(Number::numberWithComplex(5), parent));
  ASSERT_TRUE(five);
  EXPECT_EQ(five->superview(), parent);
  const auto fiveLabel = cast<QVLabel>(five->contentView());
  ASSERT_TRUE(fiveLabel);
  EXPECT_EQ(fiveLabel->text(), "5");
  // A value gets the plain label, so the cast to the wrapping class must fail here, while the
  // error below must pass it.
  EXPECT_EQ(cast<QVWrappingLabel>(fiveLabel), nullptr);
  // It measures as its content, with one sizer kept.
  const auto kept = five->sizer();
  // The same object has to come back: a second sizer would lose whatever the first one had kept.
  EXPECT_EQ(five->existingSizer(), kept);
  EXPECT_EQ(five->sizer()->sizeOfObjectWithStyleSheet(five, five->stylesheet()),
            fiveLabel->sizer()->sizeOfObjectWithStyleSheet(fiveLabel, five->stylesheet()));
  // The label's frame is checked only after layout has run. It then fills its measured size, 19 ×
  // 22 for "5", from the origin.
  five->layoutSubviews();
  EXPECT_EQ(fiveLabel->frame(), CGRectMake(0, 0, 19, 22));

  // An error: its message on several lines.
  const auto error = cast<QVExpressionView>(make(ErrorExpression::newErrorExpressionWithString("Domain error")));
  ASSERT_TRUE(error);
  const auto message = cast<QVWrappingLabel>(error->contentView());
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text(), "Domain error");

  // An editable entry: a label of its input text.
  const auto entry = cast<QVLabel>(make(alloc<ExpressionWithTokenArray>()->initWithString("2 + 3"), parent));
  ASSERT_TRUE(entry);
  // The input is split at blanks into the tokens 2, + and 3, and the display joins them without
  // the blanks.
  EXPECT_EQ(entry->text(), "2+3");
  EXPECT_EQ(entry->superview(), parent);

  // A token list stands for its parse: the view of that expression.
  auto tokens = NSMutableArray::array();
  tokens->addObject(Token::tokenWithString("7"));
  // The single token 7 parses to a number, so the result is an expression view around a label and
  // not a bare label like the entry above.
  const auto list = cast<QVExpressionView>(make(alloc<TokenList>()->initWithTokenArray(tokens)));
  ASSERT_TRUE(list);
  EXPECT_EQ(cast<QVLabel>(list->contentView())->text(), "7");

  // Everything else takes the library's rules.
  EXPECT_NE(cast<QVSizableObjectFixed>(make(NSValue::valueWithCGSize(CGSizeMake(10, 30)))), nullptr);
  EXPECT_NE(cast<QVLabel>(make(NSString::stringWithString("text"))), nullptr);
}

TEST(CalculatorSizableObjectFactory, ACalculationUnderACalculatorSheetMakesACalculationView) {
  CalculatorFactoryScope scope;
  const auto calculation = alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("A"), Number::numberWithComplex(2));
  const auto view = cast<CalculationView>(make(calculation));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->calculation(), calculation);

  // Under another sheet it is reported and takes the library's rules, which make nothing of it.
  QVScopedOutputCapture capture;
  // Calls the factory directly because the helper always passes a calculator sheet. This one call
  // reports twice, hence the doubled line below.
  EXPECT_EQ(QVSizableObjectFactory::factory()->newSizableObjectWithParentStylesheetObject(
                nullptr, alloc<QVStyleSheet>()->init(), calculation),
            nullptr);
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
}

TEST(CalculatorSizableObjectFactory, RowsOfMathObjectsMeasureEachEntryOnce) {
  CalculatorFactoryScope scope;
  ScopedCountingTextMeasurer measurer;
  // The three entries cover an editable entry, a fixed size and a value, in that order; index 2
  // below is the value.
  const auto row = QVRowView::newWithParentStylesheetArray(
      nullptr, sheet(),
      NSArray::arrayWithObjects({alloc<ExpressionWithTokenArray>()->initWithString("2 + 3"),
                                 NSValue::valueWithCGSize(CGSizeMake(10, 30)), Number::numberWithComplex(5)}));
  ASSERT_EQ(row->rowEntryArray().size(), 3u);
  EXPECT_NE(cast<QVExpressionView>(row->rowEntryArray()[2]), nullptr);
  // Building the row may already have measured text, so the count restarts here and covers the
  // sizing alone.
  measurer->measurements = 0;
  // "2+3" is 33 × 22 and "5" 19 × 22 under the phone's default calculator sheet.
  EXPECT_EQ(row->sizer()->sizeOfObjectWithStyleSheet(row, row->stylesheet()), CGSizeMake(33 + 10 + 19, 30));
  // Two of the three entries hold text and the fixed size needs no measuring, so more than 2 would
  // mean that a text was measured twice.
  EXPECT_EQ(measurer->measurements, 2);
}
