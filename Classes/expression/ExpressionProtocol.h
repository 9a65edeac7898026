#pragma once
// The two interfaces every item of a token array answers through: the texts it shows in an input
// line, and the expression it yields.

#include <string>

#include "Platform/Foundation/NSObject.h"
#include "QVLibrary/Classes/layout/QVStringValueProtocols.h"

class Expression;
class NSAttributedString;

// Objects that yield an expression: token lists, named results, expression nodes.
class ExpressionProtocol {
 public:
  virtual ~ExpressionProtocol() = default;
  virtual Ref<Expression> expression() = 0;
};

// Objects that show themselves in an input line; the string sizers measure them by that text.
class ToDisplayString : public QVInputDisplayString {
 public:
  std::string toInputDisplayString() const override = 0;
  // The same text with its attributes (a number's underlined significant digit).
  virtual Ref<NSAttributedString> attributedInputDisplayStringValue() const = 0;
};
