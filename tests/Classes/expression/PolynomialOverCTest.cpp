#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/expression/QVComplex.h"

namespace {

TEST(QVComplexText, PartsBelowTheToleranceAreLeftOut) {
  struct Case {
    double re, im;
    const char* text;
    const char* rounded;
  } cases[] = {
      {2, -3, "2-3i", "2-3i"},       {0, 2.5, "2.5i", "2.5i"},     {-1.5, 0, "-1.5", "-1.5"},
      {1, -1, "1-i", "1-i"},         {0, 1, "i", "i"},             {0, -1, "-i", "-i"},
      {1e-12, 1e-12, "0", "0"},      {3, 1, "3+i", "3+i"},         {0.5, 1e-12, "0.5", "0.5"},
      {1e-12, -0.25, "-0.25i", "-0.25i"}, {1234567, 0, "1.23457e+06", "1.23457e+06"},
      {0, 1 + 1e-12, "i", "i"},      {0, 0, "0", "0"},
  };
  for (const auto& c : cases) {
    auto z = QVComplex::newComplexWithComplex({c.re, c.im});
    EXPECT_EQ(z->description(), c.text) << c.re << ", " << c.im;
    EXPECT_EQ(z->roundedDescription(), c.rounded) << c.re << ", " << c.im;
  }
  // The tolerance is the caller's.
  EXPECT_EQ(QVComplex::descriptionWithPartsTolerance(0.001, 2, 0.01), "2i");
  EXPECT_EQ(QVComplex::descriptionWithPartsTolerance(0.001, 2, 1e-4), "0.001+2i");
}

}  // namespace
