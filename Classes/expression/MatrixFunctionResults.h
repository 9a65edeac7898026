#pragma once
// The results of the function nodes whose inputs are matrix values: the matrix functions of one
// input and the matrix sums, products, powers, scalings, dot and cross products of two. Each
// answers nil where the operation is not one of these (the node then answers "Unable to
// evaluate").

#include <cstdint>

#include "Platform/Foundation/NSObject.h"

class Expression;
class NSMutableDictionary;

namespace MatrixFunctionResults {

// The one-input matrix function `code` of a matrix value; every result but the eigenvalues takes
// the node's attributes.
Ref<Expression> univarResult(int32_t code, const Ref<Expression>& input, const Ref<NSMutableDictionary>& attributes);
// The two-input operator `code` where at least one input is a matrix value. The cases that need no
// matrix (a power 1, a non-integer power, a division by zero or by a matrix) are the node's own.
Ref<Expression> bivarResult(int32_t code, const Ref<Expression>& first, const Ref<Expression>& second);

}  // namespace MatrixFunctionResults
