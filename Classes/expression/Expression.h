#pragma once
// The root of the expression tree. Every node can be evaluated to a complex double (with zero, one
// or two variable values), turned into the Expression that is its value (a number, a matrix or an
// error), asked the questions the parser, the graphs and the calculator rely on, copied, compared
// and displayed. Trees share nodes (a stored matrix, a named result), so nodes are held by Ref;
// failures are values (ErrorExpression, NaN), never exceptions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/expression/ComplexDouble.h"
#include "Classes/expression/ExpressionProgram.h"
#include "Classes/expression/ExpressionProtocol.h"
#include "Classes/expression/HXAttributesProtocol.h"
#include "Platform/Foundation/NSObject.h"
#include "QVLibrary/Classes/layout/QVSizer.h"
#include "QVLibrary/Classes/layout/QVStringValueProtocols.h"

class NSArray;
class NSMutableArray;
class NSDictionary;
class NSAttributedString;
class MinMaxReturn;

class Expression : public NSObject,
                   public HXAttributeHolder,
                   public ExpressionProtocol,
                   public QVSizable,
                   public QVDisplayStringValue {
  NS_CLASS(Expression, NSObject)

  Ref<Expression> init();
  // The node a single token stands for (the receiver is discarded).
  Ref<Expression> initWithString(const std::string& text);
  // Parses a token array without caching; reports through the soft assertion first.
  Ref<Expression> initWithTokens(const Ref<NSArray>& tokens);

  // --- Parser entry points and passes (defined with the parser) ---
  static Ref<Expression> newExpressionWithToken(const Ref<NSObject>& item);
  static Ref<Expression> newExpressionWithProcessedTokens(const Ref<NSArray>& tokens);
  static Ref<Expression> newExpressionWithRawTokens(const Ref<NSArray>& tokens);
  static Ref<Expression> newExpressionWithExpressions(std::vector<Ref<Expression>> list);
  static Ref<Expression> newExpressionNextStepParens(std::vector<Ref<Expression>>& list);
  static Ref<Expression> newExpressionNextStepExponentsAndNegations(std::vector<Ref<Expression>>& list);
  static Ref<Expression> newExpressionNextStepNegations(std::vector<Ref<Expression>>& list);
  static Ref<Expression> newExpressionNextStepBivarFunctionsMultiplicationDivisionDone(
      std::vector<Ref<Expression>>& list, bool multiplicationDivisionDone);

  // --- Questions ---
  virtual bool isMatrix() const { return false; }
  virtual bool isNumber() const { return false; }
  virtual bool isNumberZero() const { return false; }
  virtual bool isNumberOne() const { return false; }
  virtual bool isErrorExpression() const { return false; }
  virtual bool isEmpty() const { return false; }
  virtual bool isInteger() const { return false; }
  virtual bool isComplexMatrix() const { return false; }
  virtual bool isStrictInequality() const { return false; }
  virtual bool knownToBeContinuous() const { return false; }
  virtual bool containsVariable() const { return false; }
  // Base: both nodes are of the same class.
  // (Takes a plain pointer, so that overrides hide no overload; pass `node.get()`.)
  virtual bool isEqualToExpression(const Expression* other) const;

  // --- Sizing: a new value sizer on every call (the layout code installs it); a matrix makes its own ---
  Ref<QVSizer> makeSizer() override;

  // --- Copying: a new node of the same class, a mutable copy of the attributes, and each
  // class's own fields through copyFieldsInto (one place per class). ---
  virtual void copyInputsFromExpression(const Ref<Expression>&) {}
  virtual void copyNonInputsOfExpression(const Ref<Expression>&) {}
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<Expression> copyExpression() const;

  // --- Transformations ---
  virtual Ref<Expression> expressionWithMatricesEvaluated();
  virtual Ref<Expression> expressionWithOperatorsMadeSpecific();
  // The first node of the tree that satisfies the named flag ("trig"), nil when none.
  virtual Ref<Expression> descendantSatisfyingFlag(const std::string& flag);
  virtual Ref<Expression> expressionWithTopLevelInequalitiesChangedToEquations();
  virtual Ref<Expression> simplifiedExpression();
  Ref<Expression> simplifiedCopy() const;

  // --- Values ---
  virtual ComplexDouble value() const { return complexNaN(); }
  // The value at a variable value: every variable stands for x. Graphs, tables and searches call
  // this thousands of times on one tree, so the tree is compiled on the first call into a flat
  // program (ExpressionProgram) that gives exactly what the tree's own evaluation gives, and is
  // compiled again after an edit of the tree. One tree is evaluated by one thread at a time.
  ComplexDouble valueWithVariableValue(ComplexDouble x) const {
    const ExpressionProgram* program = currentProgram();
    return program ? program->valueWithVariableValue(x) : treeValueWithVariableValue(x);
  }
  // The same with "y" standing for y and the other variables for x.
  ComplexDouble valueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
    const ExpressionProgram* program = currentProgram();
    return program ? program->valueWithVariableValue1Value2(x, y) : treeValueWithVariableValue1Value2(x, y);
  }
  // The tree's own evaluation, node by node, which each kind of node defines for itself. A node
  // evaluates its inputs through these; the root's program calls them for nodes it holds no flat
  // form of.
  virtual ComplexDouble treeValueWithVariableValue(ComplexDouble x) const;
  virtual ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const;
  // The real part when the imaginary part is strictly within 1e-11 of 0, else NaN.
  double roundedRealValueWithVariableValues(ComplexDouble x, ComplexDouble y) const;
  double roundedRealValueWithVariableValue(ComplexDouble x) const;
  // The value as an expression, for results shown to the user. The info dictionary may give
  // numbers under variable names; nil for none.
  virtual Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info);
  virtual Ref<Expression> sigfigExpressionValueWithInfoDictionary(const Ref<NSDictionary>& info);

  // --- Parser questions ---
  virtual bool needsToBePairedWithARightParen() const { return false; }
  virtual bool canBeFollowedBySubtraction() const { return true; }
  virtual bool canBePrecededByImpliedMultiplication() const { return true; }

  // --- Graphing and evaluation questions ---
  virtual bool isGraphable() const { return true; }
  bool isSane() const { return isGraphable(); }
  virtual bool containsTrig() const { return false; }
  bool hasRecursion() const { return dependsOnExpression(this); }
  virtual bool dependsOnExpression(const Expression* other) const;
  virtual std::optional<std::string> errorDescription() const { return std::nullopt; }
  virtual std::optional<std::string> evaluationWarning() const { return std::nullopt; }
  virtual bool shouldCacheValue() const { return true; }

  // Defined with the root and extremum finders.
  bool appearsToBeConstant();
  bool valuesEqualValuesOfExpression(const Ref<Expression>& other);
  Ref<NSArray> inputsAtEndpointOfRealValuedDomainWithGoodXBadX(double goodX, double badX);
  // An x in [xMin, xMax] where this expression and the other take the same rounded real value
  // (the second variable fixed at y), found by bisection on a sign change; none when there is none.
  std::optional<double> intersectionWithExpressionXMinXMaxFixedY(const Ref<Expression>& other, double xMin, double xMax,
                                                                 double fixedY);
  std::optional<double> zeroWithFixedYXMinXMax(double fixedY, double xMin, double xMax);
  // A local minimum or maximum near x0, stepping outward by h within [xLow, xHigh] and [yMin, yMax].
  Ref<MinMaxReturn> findMinMax(double xLow, double xHigh, double yMin, double yMax, double x0, double h);
  // Narrows the bracket x1 < x2 < x3 around a turning point at x2.
  Ref<MinMaxReturn> investigateReversalMin(double x1, double x2, double x3, double yMin, double yMax, bool isMin);
  // 0 flat, 1 minimum, 2 maximum, 3 rising, 4 falling, 5 anything else (a NaN among the values).
  static int classifyMinMax(double y1, double y2, double y3);

  // --- Texts ---
  virtual Ref<NSAttributedString> attributedOutputDisplayStringValue() const;
  std::string displayStringValue() const override { return description(); }
  virtual std::string genericDescription() const;

  // ExpressionProtocol: a node is its own expression.
  Ref<Expression> expression() override { return self<Expression>(); }

 protected:
  // Copies this class's own fields into a fresh node of the same class; each override calls its
  // base first.
  virtual void copyFieldsInto(Expression& target) const;
  // Every change of a field that a program copies out of the node (a number, a function code, an
  // input) calls this, so that the programs of the trees holding the node are compiled again.
  void noteEdit() const;

 private:
  friend class ExpressionProgram;

  // The program of the current edition, compiled when the last one is of an earlier edition.
  const ExpressionProgram* currentProgram() const {
    return programEdition_ == ExpressionProgram::edition() ? program_.get() : compileProgram();
  }
  const ExpressionProgram* compileProgram() const;

  // The program of the tree below this node when it is a root, and the edition of the trees it was
  // compiled at (0 before the first compilation); nil when the tree is better evaluated as a tree.
  mutable std::unique_ptr<const ExpressionProgram> program_;
  mutable uint64_t programEdition_ = 0;
  // Whether some program holds a copy of this node's fields.
  mutable bool inProgram_ = false;
};
