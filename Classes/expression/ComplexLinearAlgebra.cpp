/*
 * Computes products, sums, inverses, eigenvalues and singular values of small complex matrices.
 * Products and sums are plain loops over ComplexMath; the rest goes through LAPACK, which
 * overwrites the matrix it is given, so eigen and the singular value routine work on a copy while
 * the inversion works in the caller's array. eigen is the shared core: the determinant multiplies
 * its eigenvalues, and the singularity test, which the inversion runs before factorising, looks
 * for a zero among them.
 */
#include "Classes/expression/ComplexLinearAlgebra.h"

#include <cmath>
#include <complex>
#include <mutex>

// Both macros must stand before lapacke.h, which otherwise picks the C complex types; with them
// the arrays of ComplexDouble pass to LAPACK without casts.
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <cblas.h>
#include <lapacke.h>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/MatrixTexts.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace ComplexLinearAlgebra {
namespace {

// The matrices are at most a few rows: OpenBLAS's threads cost more than they save, so the
// program sets them to one at the first use.
void useOneThread() {
  // The thread count belongs to the whole process, so one call is enough, and call_once keeps
  // simultaneous first uses from racing.
  static std::once_flag once;
  std::call_once(once, [] { openblas_set_num_threads(1); });
}

ComplexArray undefinedArray(size_t count) { return ComplexArray(count, ComplexMath::undefined()); }

ComplexArray copyOf(const ComplexArray& a, int32_t n) {
  const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
  ComplexArray copy(count);
  cblas_zcopy(static_cast<blasint>(count), a.data(), 1, copy.data(), 1);
  return copy;
}

enum class Vectors { none, right, left };

// zgeev on a copy of A: the eigenvalues, and the eigenvectors asked for. False when the routine
// failed (an undefined entry, or no convergence), the results then undefined.
bool eigen(const ComplexArray& a, int32_t n, Vectors which, ComplexArray& values, ComplexArray& vectors) {
  const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
  values = undefinedArray(static_cast<size_t>(n));
  vectors = which == Vectors::none ? ComplexArray() : undefinedArray(count);
  // Order 0 succeeds with empty results; an array with fewer than n·n entries fails and leaves the
  // NaN filled in above.
  if (n <= 0 || a.size() < count) return n == 0;
  useOneThread();
  ComplexArray work = copyOf(a, n);
  // The side not asked for gets a single entry: zgeev does not touch that array under 'N', but it
  // still receives a valid pointer.
  ComplexArray left(which == Vectors::left ? count : 1), right(which == Vectors::right ? count : 1);
  const lapack_int info =
      LAPACKE_zgeev(LAPACK_COL_MAJOR, which == Vectors::left ? 'V' : 'N', which == Vectors::right ? 'V' : 'N', n,
                    work.data(), n, values.data(), left.data(), n, right.data(), n);
  // zgeev may have stored some eigenvalues before failing, so they are wiped; vectors still holds
  // its NaN, because the results are moved in only on success.
  if (info != 0) {
    values = undefinedArray(static_cast<size_t>(n));
    return false;
  }
  if (which == Vectors::left) vectors = std::move(left);
  if (which == Vectors::right) vectors = std::move(right);
  return true;
}

}  // namespace

// C must be a different array from A and B, since entries are written while the inputs are still
// being read. For 2 × 2 matrices the entry in row 1, column 0 is a[1]·b[0] + a[3]·b[1], stored in
// c[1].
void complexMatrixProduct(const ComplexArray& a, const ComplexArray& b, ComplexArray& c, int32_t m, int32_t k,
                          int32_t n) {
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = 0; i < m; ++i) {
      ComplexDouble sum{0.0, 0.0};
      for (int32_t l = 0; l < k; ++l) {
        sum = ComplexMath::add(
            sum, ComplexMath::multiply(a[i + static_cast<size_t>(l) * m], b[l + static_cast<size_t>(j) * k]));
      }
      c[i + static_cast<size_t>(j) * m] = sum;
    }
  }
}

void complexArraySum(const ComplexArray& a, const ComplexArray& b, ComplexArray& c, int64_t count) {
  for (int64_t i = 0; i < count; ++i) c[i] = ComplexMath::add(a[i], b[i]);
}

ComplexArray complexEigenvalues(const ComplexArray& a, int32_t n) {
  ComplexArray values, vectors;
  eigen(a, n, Vectors::none, values, vectors);
  return values;
}

ComplexArray complexRightEigenvectors(const ComplexArray& a, int32_t n) {
  ComplexArray values, vectors;
  eigen(a, n, Vectors::right, values, vectors);
  return vectors;
}

ComplexArray complexLeftEigenvectors(const ComplexArray& a, int32_t n) {
  ComplexArray values, vectors;
  eigen(a, n, Vectors::left, values, vectors);
  return vectors;
}

ComplexDouble complexDeterminant(const ComplexArray& a, int32_t n) {
  ComplexDouble product{1.0, 0.0};
  for (const auto& value : complexEigenvalues(a, n)) product = ComplexMath::multiply(product, value);
  return product;
}

// A failed eigenvalue computation gives NaN, which equals no zero, so the answer is then false and
// the inversion leaves the decision to the LU status.
bool complexMatrixIsSingular(const ComplexArray& a, int32_t n, bool roundToIntegers) {
  for (ComplexDouble value : complexEigenvalues(a, n)) {
    double re = value.real(), im = value.imag();
    // Rounding can leave the zero eigenvalue of a singular whole-number matrix at, say, 3e-13;
    // snapping makes it exactly 0, so the test below finds it. An eigenvalue of 1e-11 is left
    // alone and counts as nonzero.
    if (roundToIntegers && std::fabs(im) < 1e-12) {
      im = 0;
      const double whole = std::round(re);
      if (std::fabs(re - whole) < 1e-12) re = whole;
    }
    if (re == 0 && im == 0) return true;
  }
  return false;
}

int complexMatrixInvert(ComplexArray& a, int32_t n, bool roundToIntegers) {
  const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
  if (n <= 0 || a.size() < count || complexMatrixIsSingular(a, n, roundToIntegers)) return 1;
  useOneThread();
  std::vector<lapack_int> pivots(static_cast<size_t>(n) + 1);
  // A zero pivot leaves LU factors, not an inverse, in the array: both statuses decide.
  if (LAPACKE_zgetrf(LAPACK_COL_MAJOR, n, n, a.data(), n, pivots.data()) != 0) return 1;
  // zgetri builds the inverse from the factors and row exchanges that zgetrf left in a and pivots,
  // so the two calls must follow each other with nothing changed between.
  if (LAPACKE_zgetri(LAPACK_COL_MAJOR, n, a.data(), n, pivots.data()) != 0) return 1;
  return 0;
}

std::vector<double> complexSingularValueDecomposition(const ComplexArray& a, int32_t m, int32_t n, ComplexArray& u,
                                                      ComplexArray& vt) {
  // There are m slots although only min(m, n) are computed: a 3 × 2 matrix gives two singular
  // values and a trailing 0, with U 3 × 3 and VT 2 × 2. On the early return below u and vt stay as
  // the caller passed them.
  std::vector<double> values(static_cast<size_t>(std::max(m, 0)), 0.0);
  const size_t count = static_cast<size_t>(std::max(m, 0)) * static_cast<size_t>(std::max(n, 0));
  if (m <= 0 || n <= 0 || a.size() < count) return values;
  useOneThread();
  ComplexArray work(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count));
  u.assign(static_cast<size_t>(m) * static_cast<size_t>(m), ComplexDouble{0.0, 0.0});
  vt.assign(static_cast<size_t>(n) * static_cast<size_t>(n), ComplexDouble{0.0, 0.0});
  const lapack_int info =
      LAPACKE_zgesdd(LAPACK_COL_MAJOR, 'A', m, n, work.data(), m, values.data(), u.data(), m, vt.data(), n);
  if (info != 0) {
    QVLogOutput::writeStandardOutput(NSStringWithFormat(MatrixTexts::kSvdStatusFormat, static_cast<int>(info)));
    // Whatever the routine left is no decomposition.
    for (int32_t i = 0; i < std::min(m, n); ++i) values[i] = ComplexMath::kNaN;
  }
  return values;
}

}  // namespace ComplexLinearAlgebra
