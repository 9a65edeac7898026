#pragma once
// Parentheses and commas of the parser's working list. A finished tree holds one only when the
// whole entry is that single token.

#include "Classes/expression/Expression.h"

class LeftParen : public Expression {
  NS_CLASS(LeftParen, Expression)
 public:
  bool canBeFollowedBySubtraction() const override { return false; }
  bool needsToBePairedWithARightParen() const override { return true; }
  std::string description() const override { return "("; }
};

class RightParen : public Expression {
  NS_CLASS(RightParen, Expression)
 public:
  bool canBePrecededByImpliedMultiplication() const override { return false; }
  std::string description() const override { return ")"; }
};

class Comma : public Expression {
  NS_CLASS(Comma, Expression)
 public:
  bool canBeFollowedBySubtraction() const override { return false; }
  bool canBePrecededByImpliedMultiplication() const override { return false; }
  std::string description() const override { return ","; }
};
