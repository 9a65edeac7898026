/*
 * Checks exact fractions made of a whole part, a numerator and a denominator in 32 bits, along
 * with the greatest common divisor. Arithmetic is expected to give a reduced mixed form, and a
 * result that does not fit gives a fraction whose three fields are all the unknown marker.
 * Identity looks at the fields, whereas equality also accepts different spellings of one value.
 * The last test turns simplified fractions into labels with a factor.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/expression/Fraction.h"
#include "Classes/expression/GcdOfIntegers.h"
#include "tests/Classes/expression/EngineTestSupport.h"

namespace {

constexpr int32_t U = Fraction::kUnknown;

// Takes the whole part last and defaults it to 0, while Fields lists it first. Swapping the two
// orders compiles without complaint.
Ref<Fraction> f(int32_t n, int32_t d, int32_t w = 0) {
  return alloc<Fraction>()->initWithNumeratorDenominatorWhole(n, d, w);
}

// whole, numerator, denominator, as the description writes them.
struct Fields {
  int32_t w, n, d;
};

::testing::AssertionResult hasFields(const Ref<Fraction>& actual, Fields expected) {
  // A missing fraction becomes a test failure here, before its fields are read.
  if (!actual) return ::testing::AssertionFailure() << "nil";
  if (actual->whole() == expected.w && actual->numerator() == expected.n && actual->denominator() == expected.d)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual->description();
}

// The result is unsigned because the magnitude of INT64_MIN, 2^63, does not fit a signed 64-bit
// integer.
TEST(GcdOfIntegersTest, EuclidOnMagnitudesIn64Bits) {
  struct Case {
    int64_t a, b;
    uint64_t gcd;
  } cases[] = {
      {0, 0, 0},
      {12, 0, 12},
      {0, -7, 7},
      {12, 18, 6},
      {-12, 18, 6},
      {17, 5, 1},
      {INT32_MIN, 0, 2147483648u},
      {INT64_MIN, 0, 9223372036854775808u},
      {INT64_MIN, 6, 2},
      {4611686014132420609LL, 2147483647, 2147483647},  // (2^31 − 1)² and 2^31 − 1
  };
  for (const auto& c : cases) EXPECT_EQ(gcdOfIntegers(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(FractionTest, InitialisersAndDescription) {
  auto unknown = alloc<Fraction>()->init();
  EXPECT_TRUE(hasFields(unknown, {0, U, U}));
  EXPECT_FALSE(unknown->isCompletelyKnown());
  EXPECT_EQ(f(3, 4, -2)->description(), "-2 3/4");
  EXPECT_TRUE(f(3, 4)->isCompletelyKnown());
  EXPECT_FALSE(f(3, 4, U)->isCompletelyKnown());
  // Only the unknown fields become 0; the known denominator 4 stays.
  EXPECT_TRUE(hasFields(f(U, 4, U)->copyWithUnknownsSetToZero(), {0, 0, 4}));
  auto original = f(1, 2, 3);
  auto copied = cast<Fraction>(original->copy());
  EXPECT_NE(copied, original);
  EXPECT_TRUE(copied->isIdenticalTo(original));
  // Identity compares field by field, so 2/4 and 1/2 differ here although equals accepts them as
  // the same value.
  EXPECT_FALSE(f(2, 4)->isIdenticalTo(f(1, 2)));
}

TEST(FractionTest, SimplifiedAndMixedForms) {
  struct Case {
    Fields in, simplified;
  } simplified[] = {
      {{0, 4, 6}, {0, 2, 3}}, {{0, 6, 6}, {1, 0, 1}}, {{0, 3, -6}, {0, -1, 2}},
      {{0, 0, 0}, {0, 0, 1}}, {{5, 0, 0}, {0, 0, 1}},  // 0/0 with a whole part carries no value
      {{1, 1, 2}, {0, 3, 2}}, {{2, 0, 1}, {2, 0, 1}}, {{0, 5, 0}, {0, 1, 0}},
      {{0, 0, 7}, {0, 0, 1}}, {{U, 1, 2}, {U, 1, 2}},  // not completely known: unchanged
  };
  // 4/6 divides by 2 to 2/3, and 3/-6 moves its sign up to give -1/2. A value that comes out whole
  // goes into the whole part, 6/6 to 1 0/1, but 1 1/2 becomes the improper 3/2.
  for (const auto& c : simplified)
    EXPECT_TRUE(hasFields(f(c.in.n, c.in.d, c.in.w)->newSimplifiedForm(), c.simplified))
        << f(c.in.n, c.in.d, c.in.w)->description();

  struct MixedCase {
    Fields in, mixed;
  } mixed[] = {
      {{0, 7, 4}, {1, 3, 4}}, {{0, -7, 4}, {-1, -3, 4}}, {{1, 3, 4}, {1, 3, 4}},
      {{0, 8, 4}, {2, 0, 4}}, {{2, 3, 0}, {0, 3, 0}},  // a zero denominator divides nothing
  };
  // -7/4 splits into -1 and -3/4: both parts carry the sign, and their sum is the value.
  for (const auto& c : mixed) EXPECT_TRUE(hasFields(f(c.in.n, c.in.d, c.in.w)->newMixedForm(), c.mixed));
  EXPECT_EQ(f(1, U)->newMixedForm(), nullptr);

  EXPECT_EQ(f(7, 4)->mixedWhole(), 1);
  // The fraction is cut toward zero before the whole part is added: -7/4 gives -1, and 3 - 1 is 2.
  EXPECT_EQ(f(-7, 4, 3)->mixedWhole(), 2);
  EXPECT_EQ(alloc<Fraction>()->init()->mixedWhole(), U);
  EXPECT_EQ(f(3, 0, 1)->mixedWhole(), U);

  EXPECT_EQ(f(3, 4, 2)->improperNumerator(), 11);
  // The parts are simply added, so a negative whole does not make the numerator negative: -2 * 4 +
  // 3 = -5.
  EXPECT_TRUE(hasFields(f(3, 4, -2)->improperForm(), {0, -5, 4}));
}

TEST(FractionTest, Arithmetic) {
  // Results come back reduced and mixed. 1 1/2 + 2 2/3 is 9/6 + 16/6 = 25/6, stored as 4 1/6, and
  // 1/4 - 9/4 becomes the whole number -2.
  struct Case {
    const char* op;
    Fields a, b, result;
  } cases[] = {
      {"+", {0, 1, 2}, {0, 1, 3}, {0, 5, 6}},   {"-", {0, 1, 2}, {0, 3, 4}, {0, -1, 4}},
      {"-", {0, 1, 4}, {0, 9, 4}, {-2, 0, 1}},  {"*", {0, 2, 3}, {0, 3, 4}, {0, 1, 2}},
      {"/", {0, 2, 3}, {0, 4, 9}, {1, 1, 2}},   {"+", {1, 1, 2}, {2, 2, 3}, {4, 1, 6}},
      {"*", {0, -3, 2}, {0, 1, 3}, {0, -1, 2}}, {"/", {0, 1, 2}, {0, -1, 4}, {-2, 0, 1}},
      {"+", {0, 0, 0}, {0, 1, 2}, {0, 0, 1}},  // 0/0 carries no value
  };
  for (const auto& c : cases) {
    auto a = f(c.a.n, c.a.d, c.a.w), b = f(c.b.n, c.b.d, c.b.w);
    Ref<Fraction> r;
    switch (c.op[0]) {
      case '+': r = a->plus(b); break;
      case '-': r = a->minus(b); break;
      case '*': r = a->times(b); break;
      default: r = a->dividedBy(b); break;
    }
    EXPECT_TRUE(hasFields(r, c.result)) << a->description() << " " << c.op << " " << b->description();
  }
}

// Products of 32-bit fields overflow 32 bits long before the reduced result does; past 32 bits the
// result is the unknown fraction, never a wrapped number.
TEST(FractionTest, WideIntermediatesAndUnknownResults) {
  const int32_t big = 2147483647;
  EXPECT_TRUE(hasFields(f(big - 2, big)->times(f(big, big - 2)), {1, 0, 1}));
  // Multiplying the denominators needs about 62 bits, yet the reduced result fits again, so the
  // range may only be checked after reducing.
  EXPECT_TRUE(hasFields(f(1, big)->plus(f(1, big)), {0, 2, big}));
  // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits.
  EXPECT_TRUE(hasFields(f(0, 1, 65536)->times(f(0, 1, 65536)), {U, U, U}));
  // The two denominators are odd and differ by 2, so they share no factor and their product cannot
  // be reduced into range.
  EXPECT_TRUE(hasFields(f(1, big)->plus(f(1, big - 2)), {U, U, U}));
  EXPECT_TRUE(hasFields(f(1, 1, big)->improperForm(), {U, U, U}));
  // Moving the sign up gives 2^31, one more than the largest 32-bit value.
  EXPECT_TRUE(hasFields(f(INT32_MIN, -1)->newSimplifiedForm(), {U, U, U}));
  // An unknown operand gives an unknown result instead of arithmetic on the marker.
  EXPECT_TRUE(hasFields(alloc<Fraction>()->init()->plus(f(1, 2)), {U, U, U}));
  EXPECT_TRUE(hasFields(f(1, 2)->times(f(1, U)), {U, U, U}));
}

TEST(FractionTest, Comparisons) {
  struct Case {
    Fields a, b;
    bool equals, greater, greaterOrEqual;
  } cases[] = {
      {{0, 2, 4}, {0, 1, 2}, true, false, true},   {{0, 1, 2}, {0, 1, 2}, true, false, true},
      {{0, 1, 4}, {0, 9, 4}, false, false, false}, {{0, 9, 4}, {0, 1, 4}, false, true, true},
      {{1, 1, 2}, {0, 3, 2}, true, false, true},   {{0, -1, 3}, {0, -1, 2}, false, true, true},
      {{0, 1, U}, {0, 1, 2}, false, false, false}, {{U, 1, 2}, {0, 1, 2}, true, false, false},
      {{0, 1, 0}, {0, 1, 0}, false, false, true},
  };
  for (const auto& c : cases) {
    auto a = f(c.a.n, c.a.d, c.a.w), b = f(c.b.n, c.b.d, c.b.w);
    EXPECT_EQ(a->equals(b), c.equals) << a->description() << " = " << b->description();
    EXPECT_EQ(a->greaterThan(b), c.greater) << a->description() << " > " << b->description();
    EXPECT_EQ(a->greaterThanOrEqualTo(b), c.greaterOrEqual) << a->description() << " >= " << b->description();
  }
}

// The polar graph's labels: k/6 simplified, with the factor π.
TEST(FractionTest, TextWithFactor) {
  const char* expected[] = {"",     "π/6",  "π/3",  "π/2",  "2π/3",  "5π/6", "π",
                            "7π/6", "4π/3", "3π/2", "5π/3", "11π/6", "2π"};
  engine_test::StdoutCapture quiet;
  // Simplifying first turns 12/6 into the whole number 2 and so into "2π", and 6/6 into a plain
  // "π" without the 1.
  for (int k = 0; k <= 12; ++k)
    EXPECT_EQ(f(k, 6)->newSimplifiedForm()->stringValueWithNumeratorFactor("π"), expected[k]) << k;
  EXPECT_EQ(f(-1, 2)->stringValueWithNumeratorFactor("π"), "-π/2");
  EXPECT_EQ(f(0, 1, -1)->stringValueWithNumeratorFactor("π"), "-π");
  // Zero also gives an empty text, but silently, unlike the case below.
  EXPECT_EQ(quiet.text(), "");

  engine_test::StdoutCapture log;
  // A whole part next to a real fraction, 1 1/2, has no label. The printed message tells this
  // empty text from that of zero.
  EXPECT_EQ(f(1, 2, 1)->stringValueWithNumeratorFactor("π"), "");
  EXPECT_EQ(log.text(), "returning empty string\n");
}

}  // namespace
