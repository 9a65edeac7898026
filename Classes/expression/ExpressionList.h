#pragma once
// A bounded list of user expressions (the graph equations, the history, the constants), each entry
// an ExpressionWithTokenArray addressed by index and named from a prefix and its number ("y1",
// "@k3"). Replacing an entry can be refused when it would make the user's functions call
// themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class Calculation;
class Expression;
class ExpressionWithTokenArray;
class NSArray;
class NSMutableArray;

class ExpressionList : public NSObject {
  NS_CLASS(ExpressionList, NSObject)
 public:
  // The user's function equations: 50 empty entries "y1" ... "y50" over "x".
  static constexpr int32_t kMaxFunctionEquations = 50;
  static Ref<ExpressionList> newFunctionEquationsList();

  // An empty list bounded by max, then grown to n empty entries.
  Ref<ExpressionList> initWithMaxN(int32_t max, NSInteger n);
  Ref<ExpressionList> initWithMax(int32_t max) { return initWithMaxN(max, max); }
  void growToMaxN(int32_t max, NSInteger n);
  // Appends empty entries until there are n; never removes any.
  void growToNExpressions(NSInteger n);

  NSInteger nExpressions() const;
  // The parsed expression of entry i; nil when i is out of range.
  Ref<Expression> expression(NSInteger i) const { return expressionAtIndex(i); }
  Ref<Expression> expressionAtIndex(NSInteger i) const;
  Ref<Expression> lastExpression() const;
  bool nonemptyExpressionAtIndex(NSInteger i) const;
  Ref<ExpressionWithTokenArray> expressionWithTokenArrayAtIndex(NSInteger i) const;
  // Entry i's tokens, padding the list up to i; nil when i is negative or not below the bound.
  Ref<NSMutableArray> expressionTokenArray(NSInteger i);
  // Entry i's input text, padding the list up to i; nil when i is negative or not below the bound.
  std::optional<std::string> expressionString(NSInteger i);
  std::string nonNilExpressionString(NSInteger i) { return expressionString(i).value_or(""); }

  // Places e at index i, growing the list as needed. With the check, an entry whose expression
  // refers to itself through the user's functions is refused and the old entry stays; the answer
  // says whether e was placed.
  bool setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(NSInteger i,
                                                                       const Ref<ExpressionWithTokenArray>& e,
                                                                       bool checkForRecursion);
  // Appends a new entry over a copy of the tokens; past the bound the first entry goes.
  void addExpressionTokenArray(const Ref<NSArray>& tokens);
  void reset();
  void clearCache();

  // "y1", "@k3": the prefix and i + 1.
  std::string internalRepresentationWithIndex(NSInteger i) const;
  // "y1(x)", "x2(t)".
  virtual std::string fullFunctionNameWithIndex(NSInteger i) const;
  std::string functionDisplayNameWithIndex(NSInteger i) const { return fullFunctionNameWithIndex(i); }
  // "y1(x)=2x+1".
  std::string descriptionWithIndex(NSInteger i);
  std::vector<std::string> variableNameArray() const;
  // Entry i's parse as input and its value as output, with this list as parent (history rows).
  Ref<Calculation> calculationAtIndex(NSInteger i);

  // Takes the entries of an archived list: an array of entries, or of old token-string arrays.
  void loadWithObject(const Ref<NSObject>& archived);
  virtual void copyIvarsFrom(const Ref<ExpressionList>&) {}

  Ref<NSMutableArray> expressionTokenArrays() const { return expressionTokenArrays_; }
  void setExpressionTokenArrays(const Ref<NSMutableArray>& entries);
  int32_t maxExpressions() const { return maxExpressions_; }
  void setMaxExpressions(int32_t max) { maxExpressions_ = max; }
  const std::string& functionName() const { return functionName_; }
  void setFunctionName(const std::string& name) { functionName_ = name; }
  const std::string& variableNameString() const { return variableNameString_; }
  void setVariableNameString(const std::string& names) { variableNameString_ = names; }

 private:
  Ref<NSMutableArray> expressionTokenArrays_;
  int32_t maxExpressions_ = 0;
  std::string functionName_;
  std::string variableNameString_;
};
