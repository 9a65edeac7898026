#pragma once
// The built-in functions' codes, token texts and names, and every fixed text the function nodes and
// the parser show, exactly as the user sees them (double blanks included).

#include <cstdint>
#include <span>
#include <string_view>

namespace FunctionTables {

struct TokenCode {
  std::string_view token;
  int32_t code;
};

// ---- One-input functions: codes 0 to 68 ----
inline constexpr int32_t kUnivarNone = 0;
inline constexpr int32_t kUnivarNegation = 28;
inline constexpr int32_t kUnivarUserFunction = 40;
inline constexpr int32_t kUnivarLastCode = 68;

// The token texts in the order they are tried; the user-function test comes between the two lists.
std::span<const TokenCode> univarTokensBeforeUserFunctions();
std::span<const TokenCode> univarTokensAfterUserFunctions();
// The name shown in descriptions and in "Unable to evaluate %@": "NF" for 0, "??" for every code
// without a name of its own (code 40 shows its token's text instead; the caller supplies it).
std::string_view univarFunctionName(int32_t code);

// ---- Two-input functions: codes 0 to 32 ----
inline constexpr int32_t kBivarAdd = 0;
inline constexpr int32_t kBivarSubtract = 1;
inline constexpr int32_t kBivarMultiply = 2;
inline constexpr int32_t kBivarDivide = 3;
inline constexpr int32_t kBivarPower = 4;
inline constexpr int32_t kBivarLogBase = 5;
inline constexpr int32_t kBivarNthRoot = 10;
inline constexpr int32_t kBivarNone = 22;
inline constexpr int32_t kBivarSummation = 23;
inline constexpr int32_t kBivarCompose = 28;
inline constexpr int32_t kBivarLastCode = 32;

// The named two-input tokens in the order they are tried.
std::span<const TokenCode> bivarAlphaTokens();
// "+" 0, "-" 1, "*" 2, "/" 3, "^" 4; any other character 22.
int32_t bivarCodeForCharacter(char16_t c);
// The operator's name; "unknown" for any code outside the table.
std::string_view bivarOperatorName(int32_t code);

// ---- Texts ----
namespace Texts {
// Parser
inline constexpr const char* kParseErrorParentheses = "Parse error (parentheses?)";
inline constexpr const char* kParseErrorMissingComma = "Parse error (missing comma?)";
inline constexpr const char* kUnableToParse = "Unable to parse";
inline constexpr const char* kFailedToParseTokenFormat = "failed to parse token %s\n";

// Evaluation errors
inline constexpr const char* kUnableToEvaluateFormat = "Unable to evaluate %@";
inline constexpr const char* kLowercaseParseError = "parse error";
inline constexpr const char* kInvertMatrixWithPower = "to invert a matrix, use ^(-1)";
inline constexpr const char* kDivisionByZero = "division by zero";
inline constexpr const char* kNoUniqueAnswer = "Generally there is not a unique answer.";

// Warning shown in the history
inline constexpr const char* kRoundoffWarning = "Roundoff error.  May be undefined.";

// One-shot alerts of the one-input functions
inline constexpr const char* kComplexFactorialAlert =
    "It is possible to define the factorial of a complex number, but this calculator does not do it.";
inline constexpr const char* kComplexErrorFunctionArgumentAlert =
    "It is possible to define the error function of a complex argument, but this calculator does not do it.";
inline constexpr const char* kComplexFractionAlert =
    "We do not try to define what it means to turn a complex number into a fraction.";
inline constexpr const char* kComplexRoundingAlert =
    "We do not try to define what it means to round a complex number up or down.";
inline constexpr const char* kComplexErfAlert =
    "There is a complex error function, but this calculator does not have it.";
inline constexpr const char* kComplexBesselAlert =
    "It is possible to define Bessel functions for complex inputs, but this calculator does not do so.";

// One-shot alerts of the two-input functions
inline constexpr const char* kComplexBesselTwoInputAlert =
    "It is possible to define a Bessel function with complex inputs, but this calculator does not do so.";
inline constexpr const char* kComplexInequalityAlert =
    "This calculator does not define inequalities on complex numbers.";
inline constexpr const char* kMatrixNonIntegerPowerAlert =
    "Raising a matrix to a non-integer power is a problematic undertaking.  The answer is typically not unique.";
inline constexpr const char* kSigFigsComplexAlert = "Sig figs are not supported for complex numbers.";
inline constexpr const char* kSigFigsNegativePowerAlert =
    "Sig figs are not supported for uncertain powers of negative numbers";

// Three-input functions. The two texts on limits belong to limitDomain and limitRange but are never
// shown: those functions take the real parts of complex values.
inline constexpr const char* kConditionalVariableNotRealAlert = "In conditional, variable value must be real.";
inline constexpr const char* kConditionalBreakpointNotRealAlert = "First input to conditional must be real.";
inline constexpr const char* kLimitDomainComplexAlert =
    "One can certainly limit the domain of a function within the complex numbers. But this calculator does not do it.";
inline constexpr const char* kLimitRangeComplexAlert =
    "One can certainly limit the range of a complex-valued function. But this calculator does not do it.";

// References to the user's functions and constants
inline constexpr const char* kUndefinedReference = "Undefined";
}  // namespace Texts

}  // namespace FunctionTables
