/*
 * Holds the user's expressions as an array of entries and gives each one a parse, a text and a
 * display name by index. Lookups through expressionWithTokenArrayAtIndex answer nil out of range,
 * while the token and string getters first pad the list with empty entries. Replacement can be
 * tried out and undone when the new entry turns out to be recursive. Names count from 1 though
 * indexes count from 0. Loading accepts both entry objects and older arrays of token strings.
 */
#include "Classes/expression/ExpressionList.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NSMutableArray_StringsToTokens.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
Ref<ExpressionWithTokenArray> newEmptyEntry() { return alloc<ExpressionWithTokenArray>()->init(); }
}  // namespace

Ref<ExpressionList> ExpressionList::newFunctionEquationsList() {
  auto list = alloc<ExpressionList>()->initWithMax(kMaxFunctionEquations);
  list->setFunctionName("y");
  list->setVariableNameString("x");
  return list;
}

Ref<ExpressionList> ExpressionList::initWithMaxN(int32_t max, NSInteger n) {
  super::init();
  // The array has to exist before growing, because nExpressions reads its count.
  expressionTokenArrays_ = NSMutableArray::array();
  growToMaxN(max, n);
  return self<ExpressionList>();
}

void ExpressionList::growToMaxN(int32_t max, NSInteger n) {
  maxExpressions_ = max;
  growToNExpressions(n);
}

void ExpressionList::growToNExpressions(NSInteger n) {
  while (nExpressions() < n) expressionTokenArrays_->addObject(newEmptyEntry());
}

// A null argument becomes a fresh empty array, since the other methods use the array without
// testing it.
void ExpressionList::setExpressionTokenArrays(const Ref<NSMutableArray>& entries) {
  expressionTokenArrays_ = entries ? entries : NSMutableArray::array();
}

NSInteger ExpressionList::nExpressions() const { return static_cast<NSInteger>(expressionTokenArrays_->count()); }

Ref<ExpressionWithTokenArray> ExpressionList::expressionWithTokenArrayAtIndex(NSInteger i) const {
  if (i < 0 || i >= nExpressions()) return nullptr;
  auto entry = expressionTokenArrays_->objectAtIndex(static_cast<NSUInteger>(i));
  auto editable = cast<ExpressionWithTokenArray>(entry);
  checkCondition(editable != nullptr);
  return editable;
}

Ref<Expression> ExpressionList::expressionAtIndex(NSInteger i) const {
  auto entry = expressionWithTokenArrayAtIndex(i);
  return entry ? entry->expression() : nullptr;
}

// On an empty list the index is -1, which the range test turns into nil.
Ref<Expression> ExpressionList::lastExpression() const { return expressionAtIndex(nExpressions() - 1); }

bool ExpressionList::nonemptyExpressionAtIndex(NSInteger i) const {
  auto parsed = expressionAtIndex(i);
  return parsed && !parsed->isEmpty();
}

Ref<NSMutableArray> ExpressionList::expressionTokenArray(NSInteger i) {
  // The upper bound also lets the padding loop end: addExpressionTokenArray drops the first entry
  // once the list exceeds the bound, so the count could not reach an i + 1 above it.
  if (i < 0 || i >= maxExpressions_) return nullptr;
  while (nExpressions() < i + 1) addExpressionTokenArray(NSArray::array());
  auto entry = expressionWithTokenArrayAtIndex(i);
  return entry ? entry->tokenArray() : nullptr;
}

std::optional<std::string> ExpressionList::expressionString(NSInteger i) {
  // Bounded as expressionTokenArray is, so that no index can grow the list without limit.
  if (i < 0 || i >= maxExpressions_) return std::nullopt;
  growToNExpressions(i + 1);
  auto entry = expressionWithTokenArrayAtIndex(i);
  if (!entry) return std::nullopt;
  return entry->toInputDisplayString();
}

// False means a negative index, a null entry or a refused recursion. Padding added before a
// refusal stays.
bool ExpressionList::setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
    NSInteger i, const Ref<ExpressionWithTokenArray>& e, bool checkForRecursion) {
  if (i < 0 || !e) return false;
  growToNExpressions(i + 1);
  const auto index = static_cast<NSUInteger>(i);
  if (!checkForRecursion) {
    expressionTokenArrays_->replaceObjectAtIndexWithObject(index, e);
    return true;
  }
  auto old = expressionTokenArrays_->objectAtIndex(index);
  expressionTokenArrays_->replaceObjectAtIndexWithObject(index, e);
  // The entry is parsed afresh while already in its slot, so the recursion test sees the list as
  // it would become.
  e->clearCache();
  auto parsed = e->expression();
  if (parsed && parsed->hasRecursion()) {
    expressionTokenArrays_->replaceObjectAtIndexWithObject(index, old);
    // The parse made during the trial is dropped along with the placement.
    e->clearCache();
    return false;
  }
  return true;
}

void ExpressionList::addExpressionTokenArray(const Ref<NSArray>& tokens) {
  // The copy keeps later changes to the caller's array out of the entry.
  auto copied = tokens ? NSMutableArray::arrayWithArray(tokens) : NSMutableArray::array();
  expressionTokenArrays_->addObject(alloc<ExpressionWithTokenArray>()->initWithTokenArray(copied));
  // With a bound of 3, a fourth entry pushes out the first, and the others move down one index.
  if (nExpressions() > maxExpressions_) expressionTokenArrays_->removeObjectAtIndex(0);
}

void ExpressionList::reset() { expressionTokenArrays_->removeAllObjects(); }

void ExpressionList::clearCache() {
  for (const auto& entry : *expressionTokenArrays_) {
    if (auto editable = cast<ExpressionWithTokenArray>(entry)) editable->clearCache();
  }
}

std::string ExpressionList::internalRepresentationWithIndex(NSInteger i) const {
  return functionName_ + std::to_string(static_cast<long long>(i) + 1);
}

std::string ExpressionList::fullFunctionNameWithIndex(NSInteger i) const {
  return internalRepresentationWithIndex(i) + "(" + variableNameString_ + ")";
}

std::string ExpressionList::descriptionWithIndex(NSInteger i) {
  // An index without text still gives the left side: with 50 equations, index 50 yields "y51(x)=".
  return fullFunctionNameWithIndex(i) + "=" + nonNilExpressionString(i);
}

// Splits on comma plus space: "x, y" gives "x", then resumes at position 3 and gives "y". "x,y"
// stays one name, and an empty string gives no names.
std::vector<std::string> ExpressionList::variableNameArray() const {
  std::vector<std::string> names;
  if (variableNameString_.empty()) return names;
  const std::string separator = ", ";
  size_t start = 0;
  while (true) {
    const size_t found = variableNameString_.find(separator, start);
    names.push_back(variableNameString_.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) break;
    start = found + separator.size();
  }
  return names;
}

void ExpressionList::loadWithObject(const Ref<NSObject>& archived) {
  if (auto list = cast<ExpressionList>(archived)) {
    copyIvarsFrom(list);
    return;
  }
  auto entries = cast<NSArray>(archived);
  // Anything that is neither a list nor an array leaves the entries as they were.
  if (!entries) return;
  // Placed without the recursion check, as the archive holds them; a cycle in a doctored archive
  // is made harmless by the bound on nested references at evaluation.
  for (NSUInteger i = 0; i < entries->count(); ++i) {
    auto element = entries->objectAtIndex(i);
    // An element of neither form is skipped, yet later ones keep their own index.
    if (auto editable = cast<ExpressionWithTokenArray>(element)) {
      setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(static_cast<NSInteger>(i), editable, false);
    } else if (auto oldForm = cast<NSArray>(element)) {
      // The tokens are converted in place, so the work is done on a copy and the archived array
      // stays unchanged.
      auto tokens = NSMutableArray::arrayWithArray(oldForm);
      NSMutableArray_StringsToTokens::changeStringsToTokens(tokens);
      setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
          static_cast<NSInteger>(i), alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens), false);
    }
  }
}

NS_REGISTER_CLASS(ExpressionList);
