/*
 * Checks complex numbers whose parts are NSDecimal values: arithmetic, conversion to and from
 * doubles, texts, and products that leave the decimal range. Most operands come from strings
 * through one helper, and results are compared as rounded text, so an expected value is the exact
 * decimal. The last test leaves the class and calls the saturating multiply and the bound check
 * directly, reading the latter's report from captured standard output.
 */
#include "Classes/expression/DecimalComplex.h"

#include <gtest/gtest.h>

#include "Classes/expression/QVComplex.h"
#include "tests/Classes/expression/EngineTestSupport.h"

namespace {

// Parsing text keeps a part such as 0.1 exact; a double would bring its binary error along.
Ref<DecimalComplex> dc(const char* re, const char* im) {
  return DecimalComplex::newComplexWithRealPartImaginaryPart(NSDecimal::fromString(re), NSDecimal::fromString(im));
}

TEST(DecimalComplex, ExactDecimalArithmetic) {
  // No binary rounding: (0.1 + 0.2i)(0.3 + 0.4i) is exactly −0.05 + 0.1i.
  EXPECT_TRUE(dc("0.1", "0.2")->times(dc("0.3", "0.4"))->isEqualToDecimalComplex(dc("-0.05", "0.1")));
  EXPECT_EQ(dc("0.1", "0.2")->times(dc("0.3", "0.4"))->roundedDescription(), "-0.05 + 0.1 I");
  EXPECT_EQ(dc("0.1", "0.2")->plus(dc("0.2", "-0.1"))->roundedDescription(), "0.3 + 0.1 I");
  EXPECT_EQ(dc("1", "1")->minus(dc("0.9", "0.1"))->roundedDescription(), "0.1 + 0.9 I");
  EXPECT_EQ(dc("1", "2")->plus(nullptr)->roundedDescription(), "1 + 2 I");
  // Undoes the product above: times the conjugate 0.3 - 0.4i gives 0.025 + 0.05i, and dividing by
  // 0.25 gives 0.1 + 0.2i.
  EXPECT_EQ(dc("-0.05", "0.1")->dividedBy(dc("0.3", "0.4"))->roundedDescription(), "0.1 + 0.2 I");
  // The joining " + " stays even before a negative imaginary part.
  EXPECT_EQ(dc("1", "0")->dividedBy(dc("0", "2"))->roundedDescription(), "0 + -0.5 I");
  // A zero divisor yields null, not an infinite or NaN value, so callers must test the result.
  EXPECT_EQ(dc("1", "2")->dividedBy(dc("0", "0")), nullptr);
  EXPECT_EQ(dc("1", "2")->dividedBy(nullptr), nullptr);
  EXPECT_EQ(dc("3", "4")->absoluteValueSquared().stringValue(), "25");
}

TEST(DecimalComplex, ConversionsAndTexts) {
  auto z = DecimalComplex::newComplexWithComplex({1.5, 2});
  EXPECT_EQ(z->roundedDescription(), "1.5 + 2 I");
  EXPECT_EQ(z->description(), "DecimalComplex: 1.5 + 2 I");
  EXPECT_EQ(z->z(), ComplexDouble(1.5, 2));
  EXPECT_EQ(DecimalComplex::newComplexWithDouble(0.1)->realPart().stringValue(), "0.1");
  EXPECT_TRUE(DecimalComplex::newComplexWithDouble(0)->isZero());
  EXPECT_TRUE(dc("0.00", "-0")->isZero());
  EXPECT_FALSE(dc("0", "1e-30")->isZero());
  EXPECT_TRUE(dc("0", "0")->isEqualToDecimalComplex(nullptr));

  // Both wrappers answer the same interface.
  Ref<ComplexNumberWrapperProtocol> wrappers[] = {QVComplex::newComplexWithComplex({0, 0}),
                                                  DecimalComplex::newComplexWithDouble(0)};
  for (const auto& w : wrappers) EXPECT_TRUE(w->isZero());
}

TEST(DecimalComplex, SaturatingProducts) {
  NSDecimal result;
  // The product 1e177 is above the largest decimal, so the result is clamped to that maximum and
  // the overflow is returned as the status.
  EXPECT_EQ(decimalMultiplySaturating(&result, NSDecimal::fromString("1e127"), NSDecimal::fromString("1e50")),
            NSCalculationOverflow);
  EXPECT_EQ(NSDecimalCompare(&result, &decimalMaximum()), NSOrderedSame);
  EXPECT_EQ(decimalMultiplySaturating(&result, NSDecimal::fromString("1e-100"), NSDecimal::fromString("1e-100")),
            NSCalculationUnderflow);
  EXPECT_TRUE(result.isZero());
  EXPECT_EQ(decimalMultiplySaturating(&result, NSDecimal::fromString("0.2"), NSDecimal::fromString("0.3")),
            NSCalculationNoError);
  EXPECT_EQ(result.stringValue(), "0.06");

  {
    // The inner block ends this capture before the next one starts, since googletest allows one
    // stdout capture at a time.
    engine_test::StdoutCapture out;
    // This is 1e20 - 1, just under the bound; 1e20 itself is reported, while -1e30 passes despite
    // its magnitude.
    checkDecimalProductBound(NSDecimal::fromString("99999999999999999999"));
    checkDecimalProductBound(NSDecimal::fromString("-1e30"));
    EXPECT_FALSE(out.reported());
  }
  engine_test::StdoutCapture out;
  checkDecimalProductBound(NSDecimal::fromString("1e20"));
  EXPECT_TRUE(out.reported());
}

}  // namespace
