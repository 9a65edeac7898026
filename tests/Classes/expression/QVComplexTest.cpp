/*
 * Checks the cube root of QVComplex against known principal roots, and that the wrapper hands back
 * and replaces its value.
 */
#include "Classes/expression/QVComplex.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Classes/expression/ComplexExpect.h"

using complex_expect::sameComplex;

namespace {

constexpr double inf = ComplexMath::kInfinity;
constexpr double nan = ComplexMath::kNaN;

TEST(QVComplex, CubeRootIsThePrincipalRoot) {
  struct Case {
    ComplexDouble z, expected;
  };
  // The sign of a zero imaginary part picks the side of the branch cut: -8 + 0i gives 1 + 1.732i,
  // while -27 - 0i gives a root below the real axis.
  const std::vector<Case> cases = {
      {{27, 0}, {3, 0}},  // exact for a perfect cube
      {{0.125, 0}, {0.5, 0}},
      {{216, 0}, {6, 0}},
      {{0, 0}, {0, 0}},
      {{inf, 0}, {inf, 0}},  // stays real
      {{-8, 0}, {1, 1.7320508075688772}},
      {{0, 8}, {1.7320508075688772, 1}},
      {{0, -8}, {1.7320508075688772, -1}},
      {{-27, -0.0}, {1.5, -2.598076211353316}},
      {{nan, 0}, {nan, nan}},
      {{1, nan}, {nan, nan}},
  };
  for (const auto& c : cases) {
    const auto root = QVComplex::newComplexWithComplex(c.z)->cubeRoot();
    ASSERT_TRUE(root);
    // A root expected to be real must match exactly, with tolerance 0; the others may be off by
    // rounding.
    EXPECT_TRUE(sameComplex(root->z(), c.expected, c.expected.imag() == 0 ? 0 : 1e-15)) << complex_expect::text(c.z);
  }
  // Cubing the root gives back the number.
  const ComplexDouble r = QVComplex::principalCubeRoot({-8, 0});
  EXPECT_TRUE(sameComplex(ComplexMath::multiply(ComplexMath::multiply(r, r), r), {-8, 0}, 1e-14));
}

TEST(QVComplex, WrapsAValue) {
  const auto x = QVComplex::newComplexWithDouble(2.5);
  EXPECT_TRUE(sameComplex(x->z(), {2.5, 0.0}, 0, true));
  EXPECT_FALSE(x->isZero());
  x->setZ({0, 0});
  EXPECT_TRUE(x->isZero());
}

}  // namespace
