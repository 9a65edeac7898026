/*
 * Runs decimal arithmetic on numbers written as text and compares the results as text, so no
 * binary floating point blurs the digits. The tables feed a shared helper that parses both
 * operands, calls one of the four operations and hands back the written result with its status.
 * The cases centre on the 38-digit limit, where rounding, loss of precision and overflow show up.
 */
#include "Platform/Foundation/NSDecimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

NSDecimal d(const char* text) { return NSDecimal::fromString(text); }

// Both operands go through d(), so malformed text enters the calculation as NaN. The status is
// optional, and the default mode sends ties to the even digit.
std::string op(char which, const char* a, const char* b, NSCalculationError* status = nullptr,
               NSRoundingMode mode = NSRoundBankers) {
  NSDecimal x = d(a), y = d(b), r;
  NSCalculationError e = NSCalculationNoError;
  switch (which) {
    case '+': e = NSDecimalAdd(&r, &x, &y, mode); break;
    case '-': e = NSDecimalSubtract(&r, &x, &y, mode); break;
    case '*': e = NSDecimalMultiply(&r, &x, &y, mode); break;
    // Any character other than '+', '-' or '*' ends up here and divides.
    default: e = NSDecimalDivide(&r, &x, &y, mode); break;
  }
  if (status) *status = e;
  return r.stringValue();
}

// Output never uses an exponent in these cases: 3E-7 is written as 0.0000003 and 12e2 as 1200.
// Trailing zeros after the point and the sign of zero are dropped, and text that is not a complete
// number, such as 1e, reads as NaN.
TEST(NSDecimal, ReadsAndWritesPlainDecimals) {
  struct Case {
    const char* text;
    const char* written;
  } cases[] = {
      {"1.5", "1.5"}, {"-0.05", "-0.05"}, {"2", "2"},   {"100", "100"}, {"3E-7", "0.0000003"}, {"1.250", "1.25"},
      {"-0", "0"},    {"12e2", "1200"},   {"x", "NaN"}, {"1e", "NaN"},  {"", "NaN"},           {".5", "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(d(c.text).stringValue(), c.written) << c.text;
  // The double nearest to 0.1 is not exactly 0.1; the conversion must yield the short decimal, not
  // the long binary expansion.
  EXPECT_EQ(NSDecimal::fromDouble(0.1).stringValue(), "0.1");
  EXPECT_EQ(NSDecimal::fromDouble(-2.5e-3).stringValue(), "-0.0025");
  // Dividing by zero in double gives infinity, which has no decimal form and becomes NaN.
  EXPECT_TRUE(NSDecimal::fromDouble(1.0 / 0.0).isNaN);
  EXPECT_EQ(d("0.1").doubleValue(), 0.1);
  EXPECT_EQ(d("-12.75").doubleValue(), -12.75);
}

TEST(NSDecimal, ExactArithmeticRoundedHalfToEven) {
  // The digits and the power of ten are limited separately. 1e127 times 1e10 fits because ten
  // zeros can move into the digits, leaving the power at 127; 1e127 times 1e50 would need fifty,
  // more than 38 digits can take, so it overflows.
  struct Case {
    char op;
    const char *a, *b, *result;
    NSCalculationError status;
  } cases[] = {
      {'+', "0.1", "0.2", "0.3", NSCalculationNoError},
      {'-', "0.03", "0.08", "-0.05", NSCalculationNoError},
      {'*', "0.2", "0.3", "0.06", NSCalculationNoError},
      {'/', "1", "8", "0.125", NSCalculationNoError},
      {'/', "1", "3", "0.33333333333333333333333333333333333333", NSCalculationLossOfPrecision},
      {'/', "2", "3", "0.66666666666666666666666666666666666667", NSCalculationLossOfPrecision},
      // 39 digits round to 38, ties to the even digit.
      {'+', "10000000000000000000000000000000000000", "0.5", "10000000000000000000000000000000000000",
       NSCalculationLossOfPrecision},
      {'+', "10000000000000000000000000000000000001", "0.5", "10000000000000000000000000000000000002",
       NSCalculationLossOfPrecision},
      {'+', "10000000000000000000000000000000000000", "0.51", "10000000000000000000000000000000000001",
       NSCalculationLossOfPrecision},
      {'*', "99999999999999999999999999999999999999", "10", "999999999999999999999999999999999999990",
       NSCalculationNoError},
      {'/', "5", "0", "NaN", NSCalculationDivideByZero},
      {'*', "1e127", "1e10",
       "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000",
       NSCalculationNoError},
      {'*', "1e127", "1e50", "NaN", NSCalculationOverflow},
      {'*', "1e-100", "1e-100", "0", NSCalculationUnderflow},
      {'-', "7", "7", "0", NSCalculationNoError},
  };
  for (const auto& c : cases) {
    // Left unset on purpose to op(), which writes it because a non-null pointer is passed; it may
    // be read only after that call.
    NSCalculationError status;
    EXPECT_EQ(op(c.op, c.a, c.b, &status), c.result) << c.a << " " << c.op << " " << c.b;
    EXPECT_EQ(status, c.status) << c.a << " " << c.op << " " << c.b;
  }
  // The other rounding modes at a tie.
  EXPECT_EQ(op('/', "1", "16", nullptr, NSRoundPlain), "0.0625");
  // Plain rounding takes a tie away from zero, so the last digit becomes 1 where the default mode
  // above kept the even 0.
  EXPECT_EQ(op('+', "10000000000000000000000000000000000000", "0.5", nullptr, NSRoundPlain),
            "10000000000000000000000000000000000001");
  // Down means towards minus infinity, so a negative result grows in magnitude.
  EXPECT_EQ(op('-', "-10000000000000000000000000000000000000", "0.1", nullptr, NSRoundDown),
            "-10000000000000000000000000000000000001");
  // Up applies to any remainder, even 0.1, which is well below half.
  EXPECT_EQ(op('+', "10000000000000000000000000000000000000", "0.1", nullptr, NSRoundUp),
            "10000000000000000000000000000000000001");
}

// NaN, read here from "x", has a place in the order: it sorts below a negative number.
TEST(NSDecimal, Comparison) {
  struct Case {
    const char *a, *b;
    NSComparisonResult order;
  } cases[] = {
      {"1.5", "1.50", NSOrderedSame},        {"-1", "0", NSOrderedAscending},   {"0", "-0", NSOrderedSame},
      {"1e5", "99999", NSOrderedDescending}, {"-2", "-3", NSOrderedDescending}, {"x", "-5", NSOrderedAscending},
  };
  for (const auto& c : cases) {
    NSDecimal a = d(c.a), b = d(c.b);
    EXPECT_EQ(NSDecimalCompare(&a, &b), c.order) << c.a << " vs " << c.b;
  }
}

}  // namespace
