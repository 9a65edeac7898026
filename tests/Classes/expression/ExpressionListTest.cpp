/*
 * Pins down how a bounded list of expressions grows, pads, refuses and names its entries, how the
 * entries pass through an archive, and how a named value behaves alone and inside a token array.
 * Two helpers build the inputs: one makes a list with a bound, a starting count and its naming
 * strings, the other wraps token texts in an editable entry. Reading text or tokens by index can
 * enlarge a list, so the growth cases take a fresh list per read. The loading test depends on its
 * order, because the archive round trip at its end reuses the list filled at its start.
 */
#include <gtest/gtest.h>

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::texts;
using engine_test::tokens;
using Texts = std::vector<std::string>;

namespace {

// max bounds the entries and n is the count to start with. prefix leads the generated names ("y"
// gives y1, y2) and variables is the comma-separated argument text.
Ref<ExpressionList> listWith(int32_t max, NSInteger n, const std::string& prefix, const std::string& variables) {
  auto list = alloc<ExpressionList>()->initWithMaxN(max, n);
  list->setFunctionName(prefix);
  list->setVariableNameString(variables);
  return list;
}

Ref<ExpressionWithTokenArray> editable(const Texts& items) {
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(items));
}

TEST_F(EngineTest, ListsAreBoundedAndPadded) {
  // initWithMax fills the list to its bound at once, while initWithMaxN takes the starting count
  // separately.
  auto three = alloc<ExpressionList>()->initWithMax(3);
  EXPECT_EQ(three->nExpressions(), 3);
  auto first = three->expressionWithTokenArrayAtIndex(0);
  // The list is full, so the add drops the entry at index 0 and puts the new one last: the count
  // stays 3 and "7" is found at index 2.
  three->addExpressionTokenArray(tokens({"7"}));
  EXPECT_EQ(three->nExpressions(), 3);
  EXPECT_NE(three->expressionWithTokenArrayAtIndex(0), first);
  EXPECT_EQ(three->nonNilExpressionString(2), "7");

  // A read inside the bound pads the list up to its index: index 5 under a bound of 10 takes the
  // count from 2 to 6. An index equal to the bound, below 0 or beyond the 32-bit range gets no
  // answer and must leave the count at 2.
  struct Case {
    int32_t max;
    NSInteger index;
    bool answers;
    NSInteger countAfter;
  } cases[] = {
      {10, 5, true, 6}, {5, 5, false, 2}, {10, -1, false, 2}, {10, 1, true, 2}, {10, 2147483647L * 2, false, 2},
  };
  for (const auto& c : cases) {
    auto tokensList = listWith(c.max, 2, "y", "x");
    EXPECT_EQ(tokensList->expressionTokenArray(c.index) != nullptr, c.answers) << c.index;
    EXPECT_EQ(tokensList->nExpressions(), c.countAfter) << c.index;
    // A second list, because the token read may have padded the first one and would hide whether
    // the string read pads by itself.
    auto stringsList = listWith(c.max, 2, "y", "x");
    EXPECT_EQ(stringsList->expressionString(c.index).has_value(), c.answers) << c.index;
    EXPECT_EQ(stringsList->nExpressions(), c.countAfter) << c.index;
  }
  EXPECT_EQ(listWith(5, 2, "y", "x")->nonNilExpressionString(-4), "");

  auto reads = listWith(4, 2, "y", "x");
  EXPECT_EQ(reads->expression(-1), nullptr);
  // Index 2 is within the bound of 4 but past the two entries; this read gives null where a text
  // read would pad.
  EXPECT_EQ(reads->expressionAtIndex(2), nullptr);
  EXPECT_EQ(reads->expressionWithTokenArrayAtIndex(9), nullptr);
  EXPECT_FALSE(reads->nonemptyExpressionAtIndex(0));
  reads->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(1, editable({"4"}), false);
  EXPECT_TRUE(reads->nonemptyExpressionAtIndex(1));
  EXPECT_TRUE(reads->lastExpression()->isNumber());
  EXPECT_EQ(alloc<ExpressionList>()->initWithMaxN(50, 0)->lastExpression(), nullptr);
}

TEST_F(EngineTest, ListNames) {
  auto equations = listWith(50, 2, "y", "x");
  equations->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, editable({"2", "x"}), false);
  // Indexes count from 0 and names from 1. The internal form is the bare name, the full name adds
  // the variables, and the description adds the entry's text as well.
  EXPECT_EQ(equations->internalRepresentationWithIndex(0), "y1");
  EXPECT_EQ(equations->fullFunctionNameWithIndex(1), "y2(x)");
  EXPECT_EQ(equations->descriptionWithIndex(0), "y1(x)=2x");
  EXPECT_EQ(listWith(4, 4, "x", "t")->functionDisplayNameWithIndex(1), "x2(t)");
  EXPECT_EQ(listWith(4, 4, "f", "x, y")->variableNameArray(), Texts({"x", "y"}));
  EXPECT_TRUE(listWith(4, 4, "@k", "")->variableNameArray().empty());

  auto constants = alloc<NamedExpressionList>()->initWithMax(50);
  constants->setFunctionName("@k");
  // A stored name replaces the generated one at its index; an empty name, or none, falls back to
  // the prefix and index + 1. That fallback has no range check, so 50 gives k51 and -1 gives k0.
  // The "@" stays in the internal form and is dropped from the shown name.
  constants->setNameArray({"g", ""});
  struct Case {
    NSInteger index;
    const char* name;
  } cases[] = {{0, "g"}, {1, "k2"}, {2, "k3"}, {49, "k50"}, {50, "k51"}, {-1, "k0"}};
  for (const auto& c : cases) EXPECT_EQ(constants->fullFunctionNameWithIndex(c.index), c.name) << c.index;
  EXPECT_EQ(constants->nameArray().size(), 50u);  // padded to the names it keeps, never further
  EXPECT_EQ(constants->internalRepresentationWithIndex(2), "@k3");
}

TEST_F(EngineTest, LoadingArchivedEntriesAndTheOldForm) {
  auto list = listWith(50, 0, "y", "x");
  // Three kinds of element: an editable expression is taken as it is, a plain string leaves an
  // empty entry in its place so that later indexes don't shift, and an array of strings becomes an
  // entry whose texts are turned into Token objects.
  auto archived = NSMutableArray::arrayWithObjects(
      {editable({"x", "^", "2"}), NSString::stringWithString("skipped"),
       NSMutableArray::arrayWithObjects(
           {NSString::stringWithString("2"), NSString::stringWithString("+"), NSString::stringWithString("x")})});
  list->loadWithObject(archived);
  EXPECT_EQ(list->nExpressions(), 3);
  EXPECT_EQ(list->nonNilExpressionString(0), "x^2");
  EXPECT_EQ(list->nonNilExpressionString(1), "");
  EXPECT_EQ(texts(list->expressionTokenArray(2)), Texts({"2", "+", "x"}));
  EXPECT_TRUE(cast<Token>(list->expressionTokenArray(2)->objectAtIndex(0)));
  // An object that is not an array leaves the loaded entries as they were.
  list->loadWithObject(NSString::stringWithString("not a list"));
  EXPECT_EQ(list->nExpressions(), 3);

  // A history loaded longer than its bound stays that long; each add drops one.
  auto history = listWith(2, 0, "", "");
  history->loadWithObject(NSMutableArray::arrayWithObjects({editable({"1"}), editable({"2"}), editable({"3"})}));
  EXPECT_EQ(history->nExpressions(), 3);
  // 1, 2, 3 become 2, 3, 4. The newest entry then lies at index 2, which equals the bound, so text
  // reads refuse it.
  history->addExpressionTokenArray(tokens({"4"}));
  EXPECT_EQ(history->nExpressions(), 3);
  EXPECT_EQ(history->nonNilExpressionString(1), "3");
  EXPECT_EQ(history->nonNilExpressionString(2), "");  // past the bound: no text, though the entry exists
  EXPECT_EQ(history->expressionWithTokenArrayAtIndex(0)->toInputDisplayString(), "2");

  // The entries round-trip through the keyed archive as the model stores them.
  auto data = NSKeyedArchiver::archivedDataWithRootObject(list->expressionTokenArrays());
  auto reloaded = listWith(50, 0, "y", "x");
  reloaded->loadWithObject(NSKeyedUnarchiver::unarchiveObjectWithData(data));
  EXPECT_EQ(reloaded->nExpressions(), 3);
  EXPECT_EQ(reloaded->nonNilExpressionString(0), "x^2");
  EXPECT_EQ(reloaded->nonNilExpressionString(2), "2+x");
}

TEST_F(EngineTest, NamedExpressions) {
  auto ans = alloc<NamedExpression>()->init();
  EXPECT_EQ(ans->toInputDisplayString(), "");
  EXPECT_EQ(ans->expression(), nullptr);
  ans->setEpObject(Number::numberWithComplex({2.5, 0}));
  EXPECT_EQ(ans->toInputDisplayString(), "(2.5)");  // no name: the object's own input text
  ans->setName("ans");
  EXPECT_EQ(ans->toInputDisplayString(), "ans");

  auto data =
      NSKeyedArchiver::archivedDataWithRootObject(NSMutableArray::arrayWithObjects({Token::tokenWithString("1"), ans}));
  ASSERT_TRUE(data);
  auto back = cast<NSArray>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
  // The assertion ends the test on a failed decode, before the element is read.
  ASSERT_TRUE(back && back->count() == 2);
  auto decoded = back->objectAtIndex<NamedExpression>(1);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->name(), "ans");
  ASSERT_TRUE(decoded->expression());
  EXPECT_EQ(decoded->expression()->value(), ComplexDouble(2.5, 0));

  // Made from tokens, it holds the editable expression itself, and expression() gives the parsed
  // 3.
  auto fromTokens = alloc<NamedExpression>()->initWithTokensName(tokens({"3"}), "three");
  ASSERT_TRUE(fromTokens);
  EXPECT_TRUE(cast<ExpressionWithTokenArray>(fromTokens->epObject()));
  EXPECT_EQ(fromTokens->expression()->value(), ComplexDouble(3, 0));
  // In a token array it shows its name and yields its value.
  auto entry = editable({"2", "*"});
  entry->insertToken(fromTokens);
  EXPECT_EQ(entry->toInputDisplayString(), "2*three");
  // The name takes one cursor position whatever its length: "2", "*" and "three" make 3.
  EXPECT_EQ(entry->countForCursor(), 3);
}

}  // namespace
