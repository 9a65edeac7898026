/*
 * Holds the constant tables that link token texts, function codes and shown names, with the
 * lookups over them. The token tables are lists whose order matters and whose codes are written
 * out, while the name tables are indexed by the code itself. A new function therefore needs its
 * token entry, its name at the matching position and, past the end, a larger last code in the
 * header. The returned spans and views point at static data and stay valid for the whole run.
 */
#include "Classes/expression/FunctionTables.h"

#include <array>

namespace FunctionTables {
namespace {

// Entries stand in trial order, not code order, so moving one changes when it is tried but not its
// code.
constexpr TokenCode kUnivarBefore[] = {
    {"N", 28},
    {"abs(", 1},
    {"sin(", 2},
    {"cos(", 3},
    {"tan(", 4},
    {"asin(", 5},
    {"acos(", 6},
    {"atan(", 7},
    {"cot(", 13},
    {"acot(", 8},
    {"acsc(", 10},
    {"asec(", 9},
    {"sec(", 12},
    {"csc(", 11},
    {"degToDMS(", 22},
    {"degToRad(", 20},
    {"radToDeg(", 21},
    {"ln(", 23},
    {"log(", 24},
    {"sqrt(", 26},
    {"cbrt(", 25},
    {"fact(", 27},
    {"round(", 30},
    {"rand(", 29},
    {"cosh(", 14},
    {"sinh(", 15},
    {"tanh(", 16},
    {"coth(", 17},
    {"sech(", 18},
    {"csch(", 19},
    {"toMixedNumber(", 42},
    {"BesselJ_0(", 52},
    {"BesselJ_1(", 53},
    {"BesselJ_2(", 54},
    {"BesselY_0(", 55},
    {"BesselY_1(", 56},
    {"BesselY_2(", 57},
    {"cumNormDist(", 39},
    {"cSoundInAir(", 31},
    {"ISATemp(", 32},
    {"ISAPressure(", 33},
    {"ISADensitySlugsFt3(", 34},
    {"ISADensityKgM3(", 35},
    {"bell(", 36},
};

// Two spellings may share a code, as "Re(" and "re(" both give 47.
constexpr TokenCode kUnivarAfter[] = {
    {"toDecimal(", 43},
    {"toFraction(", 41},
    {"roundUp(", 44},
    {"roundDown(", 45},
    {"Re(", 47},
    {"re(", 47},
    {"Im(", 48},
    {"im(", 48},
    {"arg(", 50},
    {"not(", 46},
    {"conj(", 49},
    {"erf(", 51},
    {"invErf(", 68},
    {"det(", 58},
    {"T(", 59},
    {"mInverse(", 37},
    {"mSVD(", 38},
    {"CT(", 60},
    {"eigenvalues(", 62},
    {"lEigenvectors(", 64},
    {"Eigenvectors(", 63},
    {"cofactorMatrix(", 61},
    {"squareWave(", 65},
    {"triangleWave(", 67},
    {"sawtoothWave(", 66},
};

// Names by code; the empty entries are the codes shown as "??".
constexpr std::array<std::string_view, 69> kUnivarNames = {
    "NF",
    "abs",
    "sin",
    "cos",
    "tan",
    "",
    "",
    "",
    "",
    "",
    "",  // 0-10
    "csc",
    "sec",
    "cot",
    "",
    "",
    "",
    "",
    "",
    "",  // 11-19
    "degrees to radians",
    "radians to degrees",
    "degrees to DMS",  // 20-22
    "ln",
    "log10",
    "cbrt",
    "sqrt",
    "fact",
    "N",
    "rand",
    "round",  // 23-30
    "",
    "",
    "",
    "",
    "",
    "",  // 31-36
    "matrix inverse",
    "matrix singular value decomposition",
    "",  // 37-39
    "",
    "toFraction",
    "",
    "toDecimal",  // 40-43
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",  // 44-57
    "determinant",
    "transpose",
    "conjugate transpose",
    "matrix of cofactors",
    "eigenvalues",  // 58-62
    "",
    "",
    "",
    "",
    "",                        // 63-67
    "inverse error function",  // 68
};

// Codes 0 to 4 are missing because bivarCodeForCharacter supplies them from single characters.
// Codes 22, 23 and 28 have no token here either, though they have names below.
constexpr TokenCode kBivarAlpha[] = {
    {"mod(", 8},
    {"modPos(", 9},
    {"logbase(", 5},
    {"comb(", 7},
    {"nroot(", 10},
    {"perm(", 6},
    {"lcm(", 12},
    {"gcd(", 13},
    {"min(", 14},
    {"max(", 15},
    {"BesselJ_n(", 16},
    {"BesselY_n(", 17},
    {"normVarBetween(", 11},
    {"dot(", 24},
    {"cross(", 25},
    {"lessThan(", 21},
    {"lEq(", 20},
    {"greaterThan(", 19},
    {"gEq(", 18},
    {"equal(", 26},
    {"notEqual(", 27},
    {"D6Exactly(", 29},
    {"D6AtLeast(", 30},
    {"pHeads(", 31},
    {"pHeadsAtLeast(", 32},
};

// Indexed by code like the one-input names. Positions 18 to 21 hold >=, >, <= and <, the order on
// which InequalityTokens relies when it adds its type to 18.
constexpr std::array<std::string_view, 33> kBivarNames = {
    "+",
    "-",
    "*",
    "/",
    "^",
    "logbase",
    "perm",
    "comb",
    "mod",
    "modPos",
    "nroot",
    "normVarBetween",
    "lcm",
    "gcd",
    "min",
    "max",
    "Bessel",
    "Bessel",
    ">=",
    ">",
    "<=",
    "<",
    "unknown",
    "summation",
    "dot product",
    "cross product",
    "==",
    "!=",
    "compose",
    "d6Exactly",
    "d6AtLeast",
    "pHeads",
    "pHeadsAtLeast",
};

}  // namespace

std::span<const TokenCode> univarTokensBeforeUserFunctions() { return kUnivarBefore; }
std::span<const TokenCode> univarTokensAfterUserFunctions() { return kUnivarAfter; }

std::string_view univarFunctionName(int32_t code) {
  if (code < 0 || code > kUnivarLastCode) return "??";
  const std::string_view name = kUnivarNames[static_cast<size_t>(code)];
  return name.empty() ? std::string_view("??") : name;
}

std::span<const TokenCode> bivarAlphaTokens() { return kBivarAlpha; }

int32_t bivarCodeForCharacter(char16_t c) {
  switch (c) {
    case u'+': return kBivarAdd;
    case u'-': return kBivarSubtract;
    case u'*': return kBivarMultiply;
    case u'/': return kBivarDivide;
    case u'^': return kBivarPower;
    default: return kBivarNone;
  }
}

std::string_view bivarOperatorName(int32_t code) {
  // Code 22, the answer for an unrecognized character, is in range and reads "unknown" too, so
  // both cases look alike to the caller.
  if (code < 0 || code > kBivarLastCode) return "unknown";
  return kBivarNames[static_cast<size_t>(code)];
}

}  // namespace FunctionTables
