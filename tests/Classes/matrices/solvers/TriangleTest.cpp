// The triangle model: typed and computed measures, the numbering of the measures for the solver,
// and the solver's cases, including the inputs that rounding or a zero side used to turn into
// "nan" or into a refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Classes/matrices/solvers/SingletonTriangle.h"
#include "Classes/matrices/solvers/Triangle.h"
#include "Classes/matrices/solvers/TriangleSolver.h"

namespace {
using Typed = std::map<std::string, double>;

Ref<Triangle> solved(const Typed& typed, bool primary = true) {
  auto triangle = alloc<Triangle>()->init();
  for (const auto& [key, value] : typed) triangle->setEnteredValueForDatum(value, key);
  triangle->setPrimarySolution(primary);
  triangle->solveIfReady();
  return triangle;
}

// The six measures and the area as the screen shows them ("%g", "" when missing).
std::vector<std::string> shown(const Ref<Triangle>& t) {
  std::vector<std::string> texts;
  for (const auto& key : Triangle::datumKeys()) texts.push_back(t->measureForKey(key)->stringValue());
  texts.push_back(t->area()->stringValue());
  return texts;
}
}  // namespace

TEST(DoubleWithSource, AComputedValueNeverReplacesATypedOne) {
  auto d = alloc<DoubleWithSource>()->init();
  EXPECT_EQ(d->x(), 0);
  EXPECT_FALSE(d->isEntered());
  d->reset();
  EXPECT_FALSE(d->isKnown());
  EXPECT_EQ(d->stringValue(), "");
  d->setCalculated(2.5);
  EXPECT_EQ(d->stringValue(), "2.5");
  EXPECT_EQ(d->enteredValue(), -1) << "a computed value is not entered";
  d->setEntered(0);
  EXPECT_TRUE(d->isKnown()) << "zero is a known value";
  d->setCalculated(7);
  EXPECT_EQ(d->x(), 0);
  d->resetIfCalculated();
  EXPECT_EQ(d->enteredValue(), 0);
  auto twin = std::dynamic_pointer_cast<DoubleWithSource>(d->copy());
  ASSERT_TRUE(twin);
  EXPECT_NE(twin, d);
  EXPECT_EQ(twin->x(), 0);
  EXPECT_TRUE(twin->isEntered());
  d->reset();
  d->setCalculated(1.0 / 3);
  EXPECT_EQ(d->stringValue(), "0.333333");
  d->resetIfCalculated();
  EXPECT_FALSE(d->isKnown());
}

TEST(Triangle, MeasuresAreNumberedForTheSolverByWhatWasTyped) {
  struct Case {
    Typed typed;
    std::map<std::string, std::string> expected;  // only the keys that matter
  };
  const std::vector<Case> cases = {
      // Nothing typed: a, b, c in order.
      {{}, {{"a", "s1"}, {"b", "s2"}, {"c", "s3"}, {"angleC", "a3"}}},
      // A side with its angle comes first.
      {{{"c", 4}, {"angleC", 30}, {"a", 8}}, {{"c", "s1"}, {"angleC", "a1"}, {"a", "s2"}, {"b", "s3"}}},
      // Two sides without their angles are s1 and s2; an angle without its side is then a3.
      {{{"b", 4}, {"c", 5}, {"angleA", 60}}, {{"b", "s1"}, {"c", "s2"}, {"angleA", "a3"}}},
      // Two angles and one side: the side is s1, even opposite the missing angle.
      {{{"angleA", 30}, {"angleB", 60}, {"c", 10}}, {{"c", "s1"}, {"angleC", "a1"}, {"angleA", "a2"}}},
  };
  for (const auto& c : cases) {
    auto triangle = alloc<Triangle>()->init();
    for (const auto& [key, value] : c.typed) triangle->setEnteredValueForDatum(value, key);
    auto map = triangle->keyMapDictionary();
    EXPECT_EQ(map.size(), 6u);
    for (const auto& [key, name] : c.expected) EXPECT_EQ(map[key], name) << key;
  }
}

TEST(Triangle, SolvesEachCaseAndGivesTheReasonWhenNoTriangleFits) {
  struct Case {
    const char* what;
    Typed typed;
    bool primary;
    int nSolutions;
    std::vector<std::string> shown;  // a, b, c, A, B, C, area
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"three sides", {{"a", 3}, {"b", 4}, {"c", 5}}, true, 1, {"3", "4", "5", "36.8699", "53.1301", "90", "6"}, ""},
      {"a flat triangle is accepted",
       {{"a", 1}, {"b", 2}, {"c", 3}},
       true,
       1,
       {"1", "2", "3", "0", "0", "180", "0"},
       ""},
      {"one edge too long",
       {{"a", 1}, {"b", 2}, {"c", 4}},
       true,
       0,
       {"1", "2", "4", "", "", "", ""},
       TriangleReasons::edgeTooLong},
      {"two angles alone show the third",
       {{"angleA", 50}, {"angleB", 60}},
       true,
       -2,
       {"", "", "", "50", "60", "70", ""},
       ""},
      {"even when they are too big",
       {{"angleA", 100}, {"angleB", 100}},
       true,
       -2,
       {"", "", "", "100", "100", "-20", ""},
       ""},
      {"three angles fix no size",
       {{"angleA", 60}, {"angleB", 60}, {"angleC", 60}},
       true,
       -2,
       {"", "", "", "60", "60", "60", ""},
       ""},
      {"three angles that miss 180",
       {{"angleA", 60}, {"angleB", 60}, {"angleC", 61}},
       true,
       0,
       {"", "", "", "60", "60", "61", ""},
       TriangleReasons::anglesMustAddUpTo180},
      {"two sides and the angle between",
       {{"a", 3}, {"b", 4}, {"angleC", 90}},
       true,
       1,
       {"3", "4", "5", "36.8699", "53.1301", "90", "6"},
       ""},
      {"the side opposite the missing angle",
       {{"angleA", 30}, {"angleB", 60}, {"c", 10}},
       true,
       1,
       {"5", "8.66025", "10", "30", "60", "90", "21.6506"},
       ""},
      {"ambiguous, acute B",
       {{"angleA", 30}, {"a", 5}, {"b", 8}},
       true,
       2,
       {"5", "8", "9.9282", "30", "53.1301", "96.8699", "19.8564"},
       ""},
      {"ambiguous, obtuse B",
       {{"angleA", 30}, {"a", 5}, {"b", 8}},
       false,
       2,
       {"5", "8", "3.9282", "30", "126.87", "23.1301", "7.85641"},
       ""},
      {"the side just reaches",
       {{"angleA", 30}, {"a", 4}, {"b", 8}},
       true,
       1,
       {"4", "8", "6.9282", "30", "90", "60", "13.8564"},
       ""},
      {"the side is too short",
       {{"angleA", 30}, {"a", 3}, {"b", 8}},
       true,
       0,
       {"3", "8", "", "30", "", "", ""},
       TriangleReasons::unanchoredSideTooShort},
      // Inputs that gave "nan", infinite sides or a negative angle as one solution.
      {"a zero side between two equal ones",
       {{"a", 0}, {"b", 5}, {"c", 5}},
       true,
       0,
       {"0", "5", "5", "", "", "", ""},
       TriangleReasons::notATriangle},
      {"an angle of 0 opposite a known side",
       {{"angleA", 0}, {"angleB", 60}, {"a", 5}},
       true,
       0,
       {"5", "", "", "0", "60", "", ""},
       TriangleReasons::notATriangle},
      {"an obtuse angle whose side is the shorter",
       {{"angleA", 150}, {"a", 1}, {"b", 1.5}},
       true,
       0,
       {"1", "1.5", "", "150", "", "", ""},
       TriangleReasons::unanchoredSideTooShort},
      {"a zero side with nothing to reach",
       {{"angleA", 30}, {"a", 0}, {"b", 0}},
       true,
       0,
       {"0", "0", "", "30", "", "", ""},
       TriangleReasons::unanchoredSideTooShort},
      {"an angle beyond 180",
       {{"angleA", 190}, {"a", 5}, {"b", 8}},
       true,
       0,
       {"5", "8", "", "190", "", "", ""},
       TriangleReasons::notATriangle},
  };
  for (const auto& c : cases) {
    auto t = solved(c.typed, c.primary);
    EXPECT_EQ(t->nSolutions(), c.nSolutions) << c.what;
    EXPECT_EQ(shown(t), c.shown) << c.what;
    EXPECT_EQ(t->reasonForFailureToSolve(), c.reason) << c.what;
  }
  // The side that just reaches gives exactly 90, not a value within rounding of it.
  EXPECT_EQ(solved({{"angleA", 30}, {"a", 4}, {"b", 8}})->angleB()->x(), 90);
}

TEST(Triangle, FlatTrianglesOfTenthsAreAcceptedWithoutNan) {
  // Every flat triangle whose two short sides are tenths from 0.1 to 9.9, the long side in each of
  // the three places: 14,850 inputs.
  int checked = 0;
  for (int i = 1; i <= 99; ++i) {
    for (int j = i; j <= 99; ++j) {
      const double p = i / 10.0, q = j / 10.0, r = (i + j) / 10.0;
      const double orders[3][3] = {{p, q, r}, {r, p, q}, {q, r, p}};
      for (const auto& o : orders) {
        auto t = solved({{"a", o[0]}, {"b", o[1]}, {"c", o[2]}});
        ++checked;
        ASSERT_EQ(t->nSolutions(), 1) << o[0] << ", " << o[1] << ", " << o[2];
        double angles[3] = {t->angleA()->x(), t->angleB()->x(), t->angleC()->x()};
        const int longest = o[0] == r ? 0 : o[1] == r ? 1 : 2;
        for (int k = 0; k < 3; ++k) {
          ASSERT_NEAR(angles[k], k == longest ? 180 : 0, 1e-5) << o[0] << ", " << o[1] << ", " << o[2];
        }
        ASSERT_TRUE(std::isfinite(t->area()->x()));
      }
    }
  }
  EXPECT_EQ(checked, 14850);
}

TEST(Triangle, TypedValuesStayAsTypedAndCopiesTakeOnlyTheMeasures) {
  // Four typed values: the solver computes a third side that differs from the typed c.
  auto t = solved({{"a", 3}, {"b", 4}, {"c", 5}, {"angleA", 10}});
  EXPECT_EQ(t->c()->x(), 5);
  EXPECT_TRUE(t->c()->isEntered());
  EXPECT_EQ(t->angleA()->x(), 10);

  t = solved({{"angleA", 30}, {"a", 5}, {"b", 8}}, false);
  auto twin = std::dynamic_pointer_cast<Triangle>(t->copy());
  ASSERT_TRUE(twin);
  EXPECT_EQ(shown(twin)[4], "126.87");
  EXPECT_NE(twin->angleB(), t->angleB()) << "the measures are copies";
  EXPECT_TRUE(twin->primarySolution());
  EXPECT_EQ(twin->nSolutions(), -2);
  EXPECT_EQ(twin->area()->stringValue(), "");

  t->clearCalculatedValues();
  EXPECT_EQ(shown(t), (std::vector<std::string>{"5", "8", "", "30", "", "", ""}));
  EXPECT_FALSE(t->primarySolution()) << "the choice of solution survives";
  t->reset();
  EXPECT_TRUE(t->primarySolution());
  EXPECT_EQ(shown(t), std::vector<std::string>(7, ""));
}

TEST(SingletonTriangle, OneHolderWithOneTriangleForTheRun) {
  auto holder = SingletonTriangle::s();
  ASSERT_TRUE(holder->currentTriangle());
  EXPECT_EQ(SingletonTriangle::s(), holder);
  EXPECT_EQ(holder->copy(), holder);
}
