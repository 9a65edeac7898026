/*
 * Holds the wording of matrix sizes and errors as compile-time constants, so the code that builds
 * messages shares one copy of each. Texts ending in Format are printf-style patterns, and their
 * arguments must match the placeholders in type and order.
 */
#pragma once
// The texts of the matrices: their sizes in messages, and the errors of the matrix operations.

namespace MatrixTexts {

inline constexpr const char* kOneRow = "1 row";
// %ld reads a long, so a 32-bit count has to be cast before it is passed.
inline constexpr const char* kRowsFormat = "%ld rows";
// One column reads "1 columns": stored texts and screens show it so.
inline constexpr const char* kOneColumn = "1 columns";
inline constexpr const char* kColumnsFormat = "%ld columns";
// Rows come first: 2 rows and 3 columns read "2x3 matrix".
inline constexpr const char* kGenericDescriptionFormat = "%ldx%ld matrix";

// Each %@ takes a piece of text, not a number.
inline constexpr const char* kCannotMultiplyFormat =
    "Cannot multiply matrices.  First matrix has %@ and second matrix has %@.  Numbers must be the same.";
inline constexpr const char* kAddSizes = "To add matrices, they must have the same size.";
inline constexpr const char* kPowerOfNonSquare = "You can't raise a non-square matrix to a power.";
inline constexpr const char* kInvertNonSquare = "Can only invert a matrix if it is square.";
inline constexpr const char* kInvertSingular = "Unable to invert singular matrix.";
inline constexpr const char* kDeterminantNonSquareFormat = "input to determinant must be a square matrix [have %@]";
inline constexpr const char* kEigenvaluesNonSquare = "Eigenvalues only defined for square matrices";
inline constexpr const char* kEigenvectorsNonSquare = "Eigenvectors only defined for sqaure matrices";
inline constexpr const char* kDotNotVectors = "Dot product inputs must be vectors!";
inline constexpr const char* kDotUnequalLengths = "To take dot product, vectors must have equal length!";
// %d takes the int status of the LAPACK routine zgesdd, and the line break is part of the text.
inline constexpr const char* kSvdStatusFormat = "error in zgesdd_: result is %d\n";
inline constexpr const char* kNamedProductSizes =
    "To multiply two matrices, the number of columns of the first matrix has to equal the number of rows of the second "
    "matrix.";

// Archive keys.
inline constexpr const char* kRowArrayKey = "rowArrayKey";

}  // namespace MatrixTexts
