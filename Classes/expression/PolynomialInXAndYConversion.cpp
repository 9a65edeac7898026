// The conversion of function nodes into polynomials in x and y.

#include "Classes/expression/PolynomialInXAndY.h"

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithFunction(const Ref<Expression>&) { return nullptr; }
