/*
 * Checks that a context's transform can be put back to identity or replaced by a given matrix
 * whatever was concatenated before, and that path steps with a non-finite coordinate are dropped.
 * Each test works on a fresh bitmap context and reads the outcome back from the context itself.
 * Errors appear only as text on standard output, so a capture has to be in place before the calls
 * it is meant to observe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/CoreGraphics/CGContext.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";
constexpr CGFloat kNaN = std::numeric_limits<CGFloat>::quiet_NaN();
constexpr CGFloat kInf = std::numeric_limits<CGFloat>::infinity();

CGContextRef bitmap() {
  return CGBitmapContextCreate(nullptr, 40, 40, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
}

// Undoing a rotation by 0.3 leaves rounding residue, so the entries are compared within a
// tolerance, a thousand times wider for the translation.
void expectTransform(CGAffineTransform got, CGAffineTransform want) {
  EXPECT_NEAR(got.a, want.a, 1e-12);
  EXPECT_NEAR(got.b, want.b, 1e-12);
  EXPECT_NEAR(got.c, want.c, 1e-12);
  EXPECT_NEAR(got.d, want.d, 1e-12);
  EXPECT_NEAR(got.tx, want.tx, 1e-9);
  EXPECT_NEAR(got.ty, want.ty, 1e-9);
}
}  // namespace

TEST(QVContextGeometry, ResetAndSetTransform) {
  QVScopedOutputCapture capture;
  auto c = bitmap();
  ASSERT_TRUE(c);
  CGContextTranslateCTM(c, 5, 7);
  CGContextScaleCTM(c, 2, 3);
  CGContextRotateCTM(c, 0.3);
  contextResetTransform(c);
  expectTransform(CGContextGetCTM(c), CGAffineTransformIdentity);

  CGAffineTransform wanted = CGAffineTransformMake(0, 2, -2, 0, 10, 4);
  // With a scale of 4 still in force, merely concatenating the wanted matrix would give b = 2·4 =
  // 8 instead of 2.
  CGContextScaleCTM(c, 4, 4);
  contextSetTransform(c, wanted);
  expectTransform(CGContextGetCTM(c), wanted);
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST(QVContextGeometry, ATransformThatCannotBeInvertedIsReportedAndNeverInverted) {
  QVScopedOutputCapture capture;
  auto c = bitmap();
  CGAffineTransform flat = CGAffineTransformMake(1, 2, 2, 4, 3, 3);  // a·d − b·c = 0
  contextSetTransform(c, flat);
  EXPECT_EQ(capture.standardOutput(), kLine) << "the given transform is reported";
  CGAffineTransform held = CGContextGetCTM(c);

  capture.clear();
  contextResetTransform(c);
  EXPECT_EQ(capture.standardOutput(), kLine);
  CGAffineTransform after = CGContextGetCTM(c);
  EXPECT_EQ(after, held) << "the transformation is left as it was";
  // Equality alone would also pass if both matrices held infinities, which dividing by a zero
  // determinant can produce.
  for (CGFloat v : {after.a, after.b, after.c, after.d, after.tx, after.ty}) EXPECT_TRUE(std::isfinite(v));
}

TEST(QVContextGeometry, PathStepsSkipPointsThatAreNotFinite) {
  auto c = bitmap();
  contextMoveToFinitePoint(c, kNaN, 1);
  contextMoveToFinitePoint(c, 1, kInf);
  EXPECT_TRUE(CGContextIsPathEmpty(c));
  contextMoveToFinitePoint(c, 1, 2);
  contextAddLineToFinitePoint(c, 5, kNaN);
  contextAddLineToFinitePoint(c, -kInf, 5);
  // A skipped line leaves the current point where the last accepted step put it.
  EXPECT_EQ(CGContextGetPathCurrentPoint(c), CGPointMake(1, 2));
  contextAddLineToFinitePoint(c, 8, 9);
  EXPECT_EQ(CGContextGetPathCurrentPoint(c), CGPointMake(8, 9));
}
