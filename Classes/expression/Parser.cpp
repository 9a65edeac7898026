// The parser: the items of a token list become one expression tree through a pipeline of passes over
// one working list of nodes. Recognise each token as a node, insert the implied multiplications,
// collapse parentheses and calls, then bind powers and the negations next to them, then negations,
// then products and quotients, then sums and differences. A pass only fills the empty inputs of
// function nodes, so a node that arrives with its inputs (a value inserted as one item) is an operand
// like a number. Failures are ErrorExpression values; parsing never raises.

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/ComposedExpression.h"
#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionMarkers.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/ParserLimits.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenItem.h"
#include "Classes/expression/TriFunction.h"
#include "Classes/expression/UnivarFunction.h"
#include "Classes/expression/UserdefinedConstant.h"
#include "Classes/expression/Variable.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

namespace Tables = FunctionTables;
namespace Texts = FunctionTables::Texts;
using NodeList = std::vector<Ref<Expression>>;

Ref<Expression> errorWithText(const char* text) { return ErrorExpression::newErrorExpressionWithString(text); }

bool isMarker(const Ref<Expression>& node) {
  return cast<LeftParen>(node) || cast<RightParen>(node) || cast<Comma>(node);
}

bool isNegationAwaitingInput(const Ref<Expression>& node) {
  auto univar = cast<UnivarFunction>(node);
  return univar && univar->function() == Tables::kUnivarNegation && !univar->input();
}

// ---- Recognisers of the node kinds that arrive with their own classes ----

// The user's constants ("@k1") resolve against the model's constant list.
Ref<Expression> userdefinedConstantWithToken(const Ref<Token>& token) {
  return UserdefinedConstant::newExpressionWithToken(token);
}
Ref<Expression> triFunctionWithToken(const Ref<Token>& token) {
  if (!TriFunction::acceptsToken(token)) return nullptr;
  return TriFunction::newTriFunctionWithToken(token);
}
// Names of the matrix calculator's matrices: the live named matrix, not a copy.
Ref<Expression> matrixWithToken(const Ref<Token>& token) {
  return token ? EngineContext::current().namedMatrixWithName(token->internalRepresentation()) : nullptr;
}
// "compose(" makes a composition of two expressions.
Ref<Expression> composedExpressionWithToken(const Ref<Token>& token) {
  return ComposedExpression::newExpressionWithToken(token);
}

// Nodes after which a juxtaposed operand multiplies (2x, x y, 2(3), (2)(3)). The stored matrices and
// the user's constants join this set with their classes.
bool multipliesWhenFollowed(const Ref<Expression>& node) {
  return cast<RightParen>(node) || cast<Variable>(node) || cast<Number>(node) || cast<UserdefinedConstant>(node) ||
         node->isMatrix();
}

Ref<Expression> recognizeToken(const Ref<Token>& token) {
  if (auto constant = userdefinedConstantWithToken(token)) return constant;
  if (UnivarFunction::functionTypeWithToken(token) != Tables::kUnivarNone) {
    return alloc<UnivarFunction>()->initWithToken(token);
  }
  if (BivarFunction::functionTypeWithToken(token) != Tables::kBivarNone) {
    return alloc<BivarFunction>()->initWithTokenInput1Input2(token, nullptr, nullptr);
  }
  if (auto tri = triFunctionWithToken(token)) return tri;
  const std::string& text = token->internalRepresentation();
  if (text == "(") return alloc<LeftParen>()->init();
  if (text == ")") return alloc<RightParen>()->init();
  if (Variable::variableTypeWithToken(token) != 2) return alloc<Variable>()->initWithToken(token);
  if (text.empty()) return alloc<EmptyExpression>()->init();
  if (text == ",") return alloc<Comma>()->init();
  if (auto matrix = matrixWithToken(token)) return matrix;
  if (text == "compose(") {
    if (auto composition = composedExpressionWithToken(token)) return composition;
  }
  return Number::newNumberWithToken(token);
}

// The parse of a sub-list; an empty one (nothing between a comma and its neighbour) is no operand.
Ref<Expression> parseInner(NodeList inner) {
  if (inner.empty()) return errorWithText(Texts::kUnableToParse);
  return Expression::newExpressionNextStepParens(inner);
}

// Whether a node can become an operand: the markers only stand in the working list.
bool isOperand(const Ref<Expression>& node) { return node && !isMarker(node); }

// Trees are walked recursively when they are evaluated, copied, described and released, so an entry
// may not nest deeper than those walks can safely go. The depth of each node is kept as inputs are
// bound, and the parse stops as soon as a node would pass the limit, before the tree gets deeper.
class DepthTracker {
 public:
  static DepthTracker* current() { return current_; }

  // Tracks the parse of one entry on this thread while it lives.
  DepthTracker() : previous_(current_) { current_ = this; }
  ~DepthTracker() { current_ = previous_; }
  DepthTracker(const DepthTracker&) = delete;
  DepthTracker& operator=(const DepthTracker&) = delete;

  bool exceeded() const { return exceeded_; }

  // Records the depth of a node whose inputs were just set; false once the limit is passed.
  bool noteInputsOf(const Ref<Expression>& node) {
    size_t depth = 1;
    if (const auto* function = dynamic_cast<const Function*>(node.get())) {
      for (const auto& input : function->functionInputArray()) {
        if (input) depth = std::max(depth, depthOf(input.get()) + 1);
      }
    }
    depths_[node.get()] = depth;
    if (depth > ParserLimits::kDeepestTree) exceeded_ = true;
    return !exceeded_;
  }

 private:
  // Leaves, and values inserted as one item, count as one level.
  size_t depthOf(const Expression* node) const {
    const auto found = depths_.find(node);
    return found == depths_.end() ? 1 : found->second;
  }

  static thread_local DepthTracker* current_;
  DepthTracker* previous_;
  std::unordered_map<const Expression*, size_t> depths_;
  bool exceeded_ = false;
};
thread_local DepthTracker* DepthTracker::current_ = nullptr;

// Notes new inputs of a node; false when the entry has become too deep to keep parsing.
bool noteInputs(const Ref<Expression>& node) {
  auto* tracker = DepthTracker::current();
  return !tracker || tracker->noteInputsOf(node);
}

bool tooDeep() {
  auto* tracker = DepthTracker::current();
  return tracker && tracker->exceeded();
}

}  // namespace

Ref<Expression> Expression::newExpressionWithToken(const Ref<NSObject>& item) {
  if (auto token = cast<Token>(item)) return recognizeToken(token);
  if (auto named = cast<NamedExpression>(item)) {
    // A named value whose object yields nothing is known by its name.
    if (auto expression = named->expression()) return expression;
    return recognizeToken(Token::tokenWithString(named->name()));
  }
  if (auto expression = TokenItem::expressionOfItem(item)) return expression;
  reportErrorCondition();
  return nullptr;
}

Ref<Expression> Expression::newExpressionWithProcessedTokens(const Ref<NSArray>& tokens) {
  if (!tokens || tokens->count() == 0) return alloc<EmptyExpression>()->init();
  const auto merged = NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(tokens);
  DepthTracker depth;
  NodeList list;
  for (const auto& item : merged->objects()) {
    if (auto expression = cast<Expression>(item)) {
      list.push_back(expression);
      continue;
    }
    Ref<NSObject> recognized = item;
    auto token = cast<Token>(item);
    // A minus sign with no left operand is a negation.
    if (token && token->internalRepresentation() == "-" &&
        (list.empty() || !list.back()->canBeFollowedBySubtraction())) {
      recognized = Token::tokenWithString("N");
    }
    auto node = newExpressionWithToken(recognized);
    if (!node) {
      QVLogOutput::writeStandardOutput(NSStringWithFormat(
          Texts::kFailedToParseTokenFormat, token ? token->internalRepresentation() : item->description()));
      node = errorWithText(Texts::kUnableToParse);
    }
    list.push_back(node);
  }
  auto result = newExpressionWithExpressions(std::move(list));
  if (depth.exceeded()) return errorWithText(Texts::kUnableToParse);
  return result;
}

Ref<Expression> Expression::newExpressionWithRawTokens(const Ref<NSArray>& tokens) {
  auto copy = tokens ? NSMutableArray::arrayWithArray(tokens) : NSMutableArray::array();
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(copy)->expression();
}

Ref<Expression> Expression::newExpressionWithExpressions(std::vector<Ref<Expression>> list) {
  if (list.empty()) return alloc<EmptyExpression>()->init();
  NodeList withProducts;
  withProducts.reserve(list.size() * 2);
  for (size_t i = 0; i < list.size(); ++i) {
    withProducts.push_back(list[i]);
    if (i + 1 < list.size() && multipliesWhenFollowed(list[i]) && list[i + 1]->canBePrecededByImpliedMultiplication()) {
      withProducts.push_back(alloc<BivarFunction>()->initWithUnichar(u'*'));
    }
  }
  return newExpressionNextStepParens(withProducts);
}

// Each pass builds its result list in one walk, so that its time grows with the length of the entry
// and not with its square.

Ref<Expression> Expression::newExpressionNextStepParens(std::vector<Ref<Expression>>& list) {
  if (list.size() == 1) return list[0];
  // Closing parentheses are met from the left, so the group each one closes holds no parenthesis.
  NodeList out;
  out.reserve(list.size());
  for (const auto& node : list) {
    if (!cast<RightParen>(node)) {
      out.push_back(node);
      continue;
    }
    // The nearest opener to the left; the rightmost and the leftmost comma met on the way.
    std::optional<size_t> opener, rightComma, leftComma;
    for (size_t j = out.size(); j-- > 0;) {
      if (out[j]->needsToBePairedWithARightParen()) {
        opener = j;
        break;
      }
      if (cast<Comma>(out[j])) {
        if (!rightComma) rightComma = j;
        leftComma = j;
      }
    }
    if (!opener || *opener + 1 == out.size()) return errorWithText(Texts::kParseErrorParentheses);
    const size_t o = *opener;
    auto slice = [&](size_t from, size_t to) {
      return NodeList(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(to));
    };
    if (cast<LeftParen>(out[o])) {
      out[o] = parseInner(slice(o + 1, out.size()));
    } else if (auto univar = cast<UnivarFunction>(out[o])) {
      univar->setInput(parseInner(slice(o + 1, out.size())));
      if (!noteInputs(univar)) return errorWithText(Texts::kUnableToParse);
    } else if (auto bivar = cast<BivarFunction>(out[o])) {
      if (!rightComma) return errorWithText(Texts::kParseErrorMissingComma);
      auto first = parseInner(slice(o + 1, *rightComma));
      auto second = parseInner(slice(*rightComma + 1, out.size()));
      bivar->setInput1(first);
      bivar->setInput2(second);
      if (!noteInputs(bivar)) return errorWithText(Texts::kUnableToParse);
    } else if (auto tri = cast<TriFunction>(out[o])) {
      if (!rightComma || *leftComma == *rightComma) return errorWithText(Texts::kParseErrorMissingComma);
      auto first = parseInner(slice(o + 1, *leftComma));
      auto second = parseInner(slice(*leftComma + 1, *rightComma));
      auto third = parseInner(slice(*rightComma + 1, out.size()));
      tri->setInput1(first);
      tri->setInput2(second);
      tri->setInput3(third);
      if (!noteInputs(tri)) return errorWithText(Texts::kUnableToParse);
    } else {
      // An opener of a kind this parser does not fill.
      return errorWithText(Texts::kUnableToParse);
    }
    if (tooDeep()) return errorWithText(Texts::kUnableToParse);
    out.resize(o + 1);
  }
  list.swap(out);
  return newExpressionNextStepExponentsAndNegations(list);
}

Ref<Expression> Expression::newExpressionNextStepExponentsAndNegations(std::vector<Ref<Expression>>& list) {
  if (list.size() <= 1) return newExpressionNextStepNegations(list);
  // From the right, so powers group from the right (2^3^2 is 2^9) and a negation right after "^"
  // binds first (2^-3 is 2^(−3)). The first and the last node are never looked at. `reversed` holds
  // the nodes right of the walk, nearest last.
  NodeList reversed{list.back()};
  reversed.reserve(list.size());
  long i = static_cast<long>(list.size()) - 2;
  for (; i >= 1; --i) {
    const Ref<Expression> node = list[static_cast<size_t>(i)];
    if (auto power = cast<BivarFunction>(node); power && power->function() == Tables::kBivarPower) {
      if (!power->input2() && isOperand(reversed.back())) {
        power->setInput2(reversed.back());
        reversed.pop_back();
      }
      if (!power->input1() && isOperand(list[static_cast<size_t>(i) - 1])) {
        power->setInput1(list[static_cast<size_t>(i) - 1]);
        --i;  // the walk moves left with the node
      }
      power->checkForFractionalPower();
      // The rewrite puts a root node under the power.
      if (auto root = cast<BivarFunction>(power->input1())) noteInputs(root);
      if (!noteInputs(power)) return errorWithText(Texts::kUnableToParse);
    } else if (isNegationAwaitingInput(node) && isOperand(reversed.back())) {
      cast<UnivarFunction>(node)->setInput(reversed.back());
      reversed.pop_back();
      if (!noteInputs(node)) return errorWithText(Texts::kUnableToParse);
    }
    reversed.push_back(node);
  }
  if (i == 0) reversed.push_back(list[0]);
  list.assign(reversed.rbegin(), reversed.rend());
  return newExpressionNextStepNegations(list);
}

Ref<Expression> Expression::newExpressionNextStepNegations(std::vector<Ref<Expression>>& list) {
  if (list.empty()) return errorWithText(Texts::kUnableToParse);
  if (auto last = cast<UnivarFunction>(list.back()); last && !last->input())
    return errorWithText(Texts::kUnableToParse);
  if (list.size() == 1) return list[0];
  // From the right, so − −3 is −(−3) and −2^2 is −(2^2).
  NodeList reversed{list.back()};
  reversed.reserve(list.size());
  for (size_t i = list.size() - 1; i-- > 0;) {
    const Ref<Expression> node = list[i];
    if (isNegationAwaitingInput(node) && isOperand(reversed.back())) {
      cast<UnivarFunction>(node)->setInput(reversed.back());
      reversed.pop_back();
      if (!noteInputs(node)) return errorWithText(Texts::kUnableToParse);
    }
    reversed.push_back(node);
  }
  list.assign(reversed.rbegin(), reversed.rend());
  return newExpressionNextStepBivarFunctionsMultiplicationDivisionDone(list, false);
}

Ref<Expression> Expression::newExpressionNextStepBivarFunctionsMultiplicationDivisionDone(
    std::vector<Ref<Expression>>& list, bool multiplicationDivisionDone) {
  if (list.size() == 1) return list[0];
  // Left to right, so both levels group from the left (8/4/2 is (8/4)/2, 5−3−1 is (5−3)−1).
  const int32_t first = multiplicationDivisionDone ? Tables::kBivarAdd : Tables::kBivarMultiply;
  const int32_t second = multiplicationDivisionDone ? Tables::kBivarSubtract : Tables::kBivarDivide;
  NodeList out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const Ref<Expression> node = list[i];
    auto bivar = cast<BivarFunction>(node);
    if (bivar && (bivar->function() == first || bivar->function() == second)) {
      if (!bivar->input2() && i + 1 < list.size() && isOperand(list[i + 1])) {
        bivar->setInput2(list[i + 1]);
        ++i;
      }
      if (!bivar->input1() && !out.empty() && isOperand(out.back())) {
        bivar->setInput1(out.back());
        out.pop_back();
      }
      if (!noteInputs(bivar)) return errorWithText(Texts::kUnableToParse);
    }
    out.push_back(node);
  }
  list.swap(out);
  if (!multiplicationDivisionDone) return newExpressionNextStepBivarFunctionsMultiplicationDivisionDone(list, true);
  if (list.size() == 1) return list[0];
  return errorWithText(Texts::kUnableToParse);
}
