#pragma once
// The fixed texts of the expression tree, the numbers and the display of values: messages the
// user sees, the words of undefined and infinite results, the formats of composite texts,
// attribute keys and archive keys, exactly as shown or stored, so that no copy of a text can
// drift from another. The parser's and the function nodes' texts are in FunctionTables.h.

namespace ExpressionTexts {

// Results that are not numbers.
inline constexpr const char* kUndefined = "undefined";
inline constexpr const char* kLowerCaseOverflow = "overflow";  // a Number's own description
// ("Overflow" and "Negative Overflow" are the number formatter's own words.)
inline constexpr const char* kInvalidFraction = "invalid fraction";

// Error messages carried by ErrorExpression values.
inline constexpr const char* kParseError = "Parse error";
inline constexpr const char* kOverflowError = "Overflow";
inline constexpr const char* kCrossProductWrongInputs = "Both inputs to cross product must be vectors with length 3.";

// Display texts of the leaves.
inline constexpr const char* kEmptyDisplay = "[empty]";
inline constexpr const char* kEmptyGenericDescription = "empty expression";
inline constexpr const char* kExpressionGenericDescription = "expression";
inline constexpr const char* kScalarGenericDescription = "scalar";

// Composite texts (printf formats; %@ takes a text).
inline constexpr const char* kComposeDisplayFormat = "f(g(x)), where \r%@%@";
inline constexpr const char* kComposeFFormat = "f(x)= %@, and \r";
inline constexpr const char* kComposeGFormat = "g(x)= %@";
inline constexpr const char* kDMSFormat = "%@%d°%d′%@″";
inline constexpr const char* kMixedNumberFormat = "%@%@%@%@";
inline constexpr const char* kInputWrapFormat = "(%@)";

// Token texts with a meaning of their own.
inline constexpr const char* kSigToken = "sig";
inline constexpr const char* kCursorToken = "_";
inline constexpr const char* kUserConstantPrefix = "@k";
inline constexpr const char* kComposePrefix = "compose(";

// Attribute keys and values.
inline constexpr const char* kCommasAttribute = "commas";
inline constexpr const char* kExpressionFormAttribute = "expressionForm";
inline constexpr const char* kCachedValueAttribute = "cachedValue";
inline constexpr const char* kToInputDisplayStringAttribute = "toInputDisplayString";
inline constexpr const char* kFormDegreesToDMS = "degreesToDMS";
inline constexpr const char* kFormToFraction = "toFraction";
inline constexpr const char* kFormToMixedNumber = "toMixedNumber";
inline constexpr const char* kFormToDecimal = "toDecimal";

// Fraction dictionary keys.
inline constexpr const char* kNumeratorKey = "numerator";
inline constexpr const char* kDenominatorKey = "denominator";

// Archive keys.
inline constexpr const char* kTokenTextKey = "InternalRepresentation";
inline constexpr const char* kTokenAttributesKey = "attributeDictionary";
inline constexpr const char* kTokenArrayKey = "TokenArrayKey";
inline constexpr const char* kTokenListAttributesKey = "EWTAAtributeDictionary";
inline constexpr const char* kNumberRealKey = "NumberDouble";
inline constexpr const char* kNumberImaginaryKey = "NumberImaginary";

// Searches, fractions, polynomials and inequalities.
inline constexpr const char* kFlatLog = "flat";
inline constexpr const char* kNaNLog = "NaN";
inline constexpr const char* kRandomDoublesResource = "randomDoubles";
inline constexpr const char* kRandomDoublesType = "txt";
inline constexpr const char* kFractionEmptyStringLog = "returning empty string";
inline constexpr const char* kInequalitySigns = "≥>≤<";
inline constexpr const char* kInequalityLeftSideKey = "LeftSideKey";
inline constexpr const char* kInequalityRightSideKey = "RightSideKey";
inline constexpr const char* kInequalityTypeKey = "InequalityTypeKey";

}  // namespace ExpressionTexts
