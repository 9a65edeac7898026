// Calculations, the bounded history and its archive, including values that cannot archive
// themselves.

#include <gtest/gtest.h>

#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/MatrixTestSupport.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"

using engine_test::StdoutCapture;
using matrices_test::MatricesTest;
using matrix_test::isError;
using matrix_test::isMatrix;

namespace {

// Input text and output number are both n, so either half tells which calculation a list position
// holds.
Ref<Calculation> numbered(int n, const Ref<NSObject>& parent = nullptr) {
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(
      parent, alloc<ExpressionWithTokenArray>()->initWithString(std::to_string(n)), Number::numberWithComplex(n));
}

// Gives -1 when the output isn't a number. The tests number their calculations from 1, so -1 can't
// be mistaken for a real one.
int outputOf(const Ref<Calculation>& calculation) {
  auto number = cast<Number>(calculation->output()->mathObject());
  return number ? static_cast<int>(number->number().real()) : -1;
}

// Writes the list to keyed archive data and reads it back. The check is an EXPECT because a
// googletest ASSERT can't be used in a function that returns a value; callers therefore test the
// result before using it.
Ref<CalculationList> archivedAndRead(const Ref<CalculationList>& list) {
  auto data = NSKeyedArchiver::archivedDataWithRootObject(list);
  EXPECT_TRUE(data) << "the history must always be writable";
  return cast<CalculationList>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
}

TEST_F(MatricesTest, TheHistoryKeepsTheNewest25) {
  auto list = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  // The 26th addition pushes out the oldest, number 1. What stays is 2 to 26, oldest first, so
  // index i holds i + 2.
  for (int n = 1; n <= 26; ++n) list->addCalculation(numbered(n));
  ASSERT_EQ(list->count(), 25);
  for (NSInteger i = 0; i < 25; ++i) EXPECT_EQ(outputOf(list->calculationAtIndex(i)), i + 2);
  {
    StdoutCapture capture;
    // Index 25 is one past the last entry: it gives null and a report, and doesn't wrap or grow
    // the list.
    EXPECT_EQ(list->calculationAtIndex(25), nullptr);
    EXPECT_TRUE(capture.reported());
  }
  list->reset();
  EXPECT_EQ(list->count(), 0);
}

TEST_F(MatricesTest, CalculationsAndTheirHalves) {
  auto owner = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  // The list is only passed as the parent here; the calculation is never added to it.
  auto calculation = numbered(7, owner);
  EXPECT_EQ(calculation->parent(), owner);
  // A calculation answers with itself, and both halves point back to it as their parent.
  EXPECT_EQ(calculation->calculation(), calculation);
  EXPECT_EQ(calculation->input()->parent(), calculation);
  EXPECT_EQ(calculation->output()->parent(), calculation);
  // A null output object still makes an output half. Callers can rely on the half being there and
  // need to test only its object.
  auto empty = alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, Number::numberOne(), nullptr);
  ASSERT_TRUE(empty->output());
  EXPECT_EQ(empty->output()->mathObject(), nullptr);
  // A find result of 0 means that the description starts with the input label; the output label
  // follows on a line of its own.
  EXPECT_EQ(calculation->description().find("input: "), 0u);
  EXPECT_NE(calculation->description().find("\n output: "), std::string::npos);
}

TEST_F(MatricesTest, TheHistorySurvivesTheArchiveInOrder) {
  // Serves only as a parent that isn't null, so that the null parent after reading shows that the
  // link is not restored.
  auto screen = alloc<ExpressionWithTokenArray>()->init();
  auto list = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  // With the matrix added below, 31 calculations go in and the first 6 drop out. Numbers 7 to 30
  // stay at indices 0 to 23 and the matrix at 24.
  for (int n = 1; n <= 30; ++n) list->addCalculation(numbered(n, screen));
  list->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
      screen, alloc<ExpressionWithTokenArray>()->initWithString("A"), matrix_test::matrix({{1, 2}, {3, {0, 4}}})));
  auto back = archivedAndRead(list);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->count(), 25);
  // Stops before index 24, whose output is a matrix and would read as -1.
  for (NSInteger i = 0; i < 24; ++i) {
    auto calculation = back->calculationAtIndex(i);
    EXPECT_EQ(outputOf(calculation), i + 7);
    // The outer parent is gone after reading, but the links between a calculation and its halves
    // are set up again.
    EXPECT_EQ(calculation->parent(), nullptr);
    EXPECT_EQ(calculation->calculation(), calculation);
    EXPECT_EQ(calculation->output()->parent(), calculation);
    EXPECT_EQ(cast<ExpressionWithTokenArray>(calculation->input()->mathObject())->toInputDisplayString(),
              std::to_string(i + 7));
  }
  // The pair {0, 4} is the complex number 4i, so imaginary parts must survive as well.
  EXPECT_TRUE(isMatrix(cast<Expression>(back->calculationAtIndex(24)->output()->mathObject()), {{1, 2}, {3, {0, 4}}}));
}

TEST_F(MatricesTest, ErrorsInTheHistoryReadBackAsTheUserSawThem) {
  auto list = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
  list->addCalculation(numbered(1));
  // The error has to come back as an error expression with the same text, not as a plain string or
  // a missing value.
  list->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("A ^ 2"),
      ErrorExpression::newErrorExpressionWithString("You can't raise a non-square matrix to a power.")));
  // A value that cannot archive itself costs its half, never the archive.
  StdoutCapture capture;
  list->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("B"), alloc<EmptyExpression>()->init()));
  list->addCalculation(numbered(4));
  auto back = archivedAndRead(list);
  // The capture spans adding, writing and reading, so a report at any of these steps satisfies
  // this check.
  EXPECT_TRUE(capture.reported());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->count(), 4);
  EXPECT_TRUE(isError(cast<Expression>(back->calculationAtIndex(1)->output()->mathObject()),
                      "You can't raise a non-square matrix to a power."));
  // The output half is still there with a null object. The input beside it is intact, and the next
  // calculation keeps its index 3.
  EXPECT_EQ(back->calculationAtIndex(2)->output()->mathObject(), nullptr);
  EXPECT_EQ(cast<ExpressionWithTokenArray>(back->calculationAtIndex(2)->input()->mathObject())->toInputDisplayString(),
            "B");
  EXPECT_EQ(outputOf(back->calculationAtIndex(3)), 4);
}

TEST_F(MatricesTest, AnEntryOfAnExpressionListAsACalculation) {
  auto list = alloc<ExpressionList>()->initWithMax(3);
  list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
      1, alloc<ExpressionWithTokenArray>()->initWithString("2 + 3"), false);
  auto calculation = list->calculationAtIndex(1);
  ASSERT_TRUE(calculation);
  EXPECT_EQ(calculation->parent(), list);
  // The input is the list's own entry object, while the output is worked out from it: 2 + 3 gives
  // 5.
  EXPECT_EQ(calculation->input()->mathObject(), list->expressionAtIndex(1));
  auto value = cast<Number>(calculation->output()->mathObject());
  ASSERT_TRUE(value);
  EXPECT_EQ(value->number(), ComplexDouble(5));
  // Index 7 lies past the maximum of 3. The result is still a calculation with an input half, only
  // without an object in it.
  EXPECT_EQ(list->calculationAtIndex(7)->input()->mathObject(), nullptr);
}

}  // namespace
