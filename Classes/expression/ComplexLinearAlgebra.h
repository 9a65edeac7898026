#pragma once
// The numerical work of the matrices over column-major arrays of complex doubles (entry (i, j) of
// an m × n matrix at i + j·m), through LAPACK and BLAS. n is the order of a square matrix.
//
// Every routine's status is read: a routine that fails gives NaN results (or the failure of the
// inversion), never left-over work arrays. No routine is called with a zero dimension; order 0 has
// determinant 1 and no eigenvalues. OpenBLAS runs on one thread: these matrices are tiny, and its
// threads only cost time.

#include <cstdint>
#include <vector>

#include "Classes/expression/ComplexDouble.h"

namespace ComplexLinearAlgebra {

using ComplexArray = std::vector<ComplexDouble>;

// C (m × n, sized by the caller) = A (m × k) · B (k × n), summed in the order of l.
void complexMatrixProduct(const ComplexArray& a, const ComplexArray& b, ComplexArray& c, int32_t m, int32_t k,
                          int32_t n);
// C[i] = A[i] + B[i] for i below count.
void complexArraySum(const ComplexArray& a, const ComplexArray& b, ComplexArray& c, int64_t count);

// n eigenvalues in LAPACK's order. The input is left unchanged.
ComplexArray complexEigenvalues(const ComplexArray& a, int32_t n);
// n × n: one eigenvector per column, each of norm 1 with its largest component real.
ComplexArray complexRightEigenvectors(const ComplexArray& a, int32_t n);
ComplexArray complexLeftEigenvectors(const ComplexArray& a, int32_t n);
// The product of the eigenvalues; 1 for order 0.
ComplexDouble complexDeterminant(const ComplexArray& a, int32_t n);
// Whether an eigenvalue is exactly zero, after snapping nearly whole ones when asked.
bool complexMatrixIsSingular(const ComplexArray& a, int32_t n, bool roundToIntegers);
// 0 with A replaced by its inverse; 1 when A is singular (by the test above or by the LU
// factorisation) or of order 0, A then holding nothing of use.
int complexMatrixInvert(ComplexArray& a, int32_t n, bool roundToIntegers);
// m doubles: the min(m, n) singular values in decreasing order, then zeros. U (m × m) and VT
// (n × n) receive the factors. A failed routine logs its status and answers NaN values.
std::vector<double> complexSingularValueDecomposition(const ComplexArray& a, int32_t m, int32_t n, ComplexArray& u,
                                                      ComplexArray& vt);

}  // namespace ComplexLinearAlgebra
