#pragma once
// What one equation's curve did during the last redraw of the graph: whether anything was drawn,
// whether its values were sometimes complex, and which expressions were drawn. The samplers fill
// it; the graph labels and trace mode read it until the next redraw replaces it.

#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class Expression;

class GraphMetaData : public NSObject {
  NS_CLASS(GraphMetaData, NSObject)
 public:
  bool wasGraphed() const { return wasGraphed_; }
  void setWasGraphed(bool on) { wasGraphed_ = on; }
  bool wasSometimesComplex() const { return wasSometimesComplex_; }
  void setWasSometimesComplex(bool on) { wasSometimesComplex_ = on; }
  // Empty until something was drawn.
  const std::vector<Ref<Expression>>& expressionArray() const { return expressionArray_; }
  void setExpressionArray(std::vector<Ref<Expression>> expressions) { expressionArray_ = std::move(expressions); }
  // The node that the first expression having one reports for the flag ("trig"), else nil.
  Ref<Expression> expressionSatisfyingFlag(const std::string& flag) const;

 private:
  bool wasGraphed_ = false;
  bool wasSometimesComplex_ = false;
  std::vector<Ref<Expression>> expressionArray_;
};
