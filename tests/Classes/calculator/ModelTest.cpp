/*
 * Exercises the shared calculator model through its public calls: the lists it builds, the graph
 * window and its repair, the values that follow from the graph type, and the display settings. A
 * test takes the instance from Model::m(), changes settings and reads back derived values, so
 * state builds up within a test and the order of its steps matters. Outward effects are observed
 * where they arrive: in a recording delegate, a notification observer and the application's idle
 * timer flag. The closing test covers the link to the expression engine, whose tokens take
 * constant names from the model's list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

using namespace model_test;

namespace {

// Logs each request as a string in order of arrival, so one vector comparison checks which calls
// came, their arguments and their sequence.
class RecordingDelegate : public ModelApplicationDelegate {
 public:
  void reorderReferenceAndTableWithReferenceFirst(bool referenceFirst) override {
    calls.push_back(referenceFirst ? "reorder YES" : "reorder NO");
  }
  void updateEquationsAndGraphViewControllersAnimated(bool animated) override {
    calls.push_back(animated ? "update YES" : "update NO");
  }
  std::vector<std::string> calls;
};

// Builds the expression from its text and stores it at a zero-based index, so entry 0 is y1. The
// final false turns the recursion check off.
void setEntry(const Ref<ExpressionList>& list, NSInteger i, const std::string& text) {
  list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
      i, alloc<ExpressionWithTokenArray>()->initWithString(text), false);
}

TEST_F(ModelTest, AFreshModelHasItsLists) {
  auto model = Model::m();
  EXPECT_EQ(model->equations()->nExpressions(), 50);
  // Indexes count from zero and names from one, so the last of the 50 entries, index 49, is y50.
  EXPECT_EQ(model->equations()->fullFunctionNameWithIndex(49), "y50(x)");
  EXPECT_EQ(model->history()->nExpressions(), 0);
  // A braced list needs one element type, so the implied functions, whose static type differs, are
  // converted to the base reference explicitly.
  for (const auto& list : {model->parametricX(), model->parametricY(), model->complexParametric(), model->polarR(),
                           Ref<ExpressionList>(model->impliedFunctions())}) {
    EXPECT_EQ(list->nExpressions(), 4);
  }
  EXPECT_EQ(model->parametricY()->fullFunctionNameWithIndex(0), "y1(t)");
  EXPECT_EQ(model->polarR()->variableNameArray(), std::vector<std::string>{"θ"});
  EXPECT_EQ(model->impliedFunctions()->variableNameArray(), (std::vector<std::string>{"x", "y"}));
  // The heights list runs parallel to the implied functions and has one entry for each of the
  // four.
  EXPECT_EQ(model->impliedFunctions()->levelCurveHeightsArray()->count(), 4u);
  EXPECT_EQ(model->constants()->nExpressions(), 50);
  EXPECT_EQ(model->constants()->internalRepresentationWithIndex(0), "@k1");
  EXPECT_EQ(model->copy(), model);
}

TEST_F(ModelTest, TheGraphWindowIsResetAndRepaired) {
  auto model = Model::m();
  model->resetGraphBounds();
  // The right edge is about 10.063, not the mirror image of the left edge at -10; the next check
  // keeps anyone from rounding it to 10.
  EXPECT_EQ(model->xMaxForGraph(), 3210.0 / 319.0);
  EXPECT_NE(model->xMaxForGraph(), 10.0);
  EXPECT_EQ(model->xMinForGraph(), -10);
  EXPECT_EQ(model->yMinForGraph(), -10);
  EXPECT_EQ(model->yMaxForGraph(), 10);
  struct Case {
    double minimum, maximum, repaired;
  } cases[] = {
      {2, 2, 2 + 1e-9},
      {5, -1, 5 + 1e-9},
      {3, 4, 4},
      // Where adding 1e-9 is lost to rounding, the next double above stands in for it.
      {1e12, 1e12, std::nextafter(1e12, INFINITY)},
  };
  for (const auto& c : cases) {
    model->setXMinForGraph(c.minimum);
    model->setXMaxForGraph(c.maximum);
    model->setYMinForGraph(c.minimum);
    model->setYMaxForGraph(c.maximum);
    EXPECT_EQ(model->xMaxForGraph(), c.repaired) << c.minimum;
    EXPECT_EQ(model->yMaxForGraph(), c.repaired) << c.minimum;
    // The order must be strict even for large bounds. Near 1e12 neighbouring doubles lie about
    // 0.00012 apart, so 1e12 + 1e-9 is 1e12 again and would leave a window of no width.
    EXPECT_GT(model->xMaxForGraph(), model->xMinForGraph());
  }
  // One NaN bound brings the default window back on both axes: the x bounds still hold about 1e12
  // from the last case, yet xMax reads 3210 / 319 afterwards.
  model->setYMinForGraph(NAN);
  EXPECT_EQ(model->yMaxForGraph(), 10);
  EXPECT_EQ(model->yMinForGraph(), -10);
  EXPECT_EQ(model->xMaxForGraph(), 3210.0 / 319.0);
}

TEST_F(ModelTest, AGraphTypeChangeAsksTheApplicationToRearrangeTabs) {
  auto model = Model::m();
  auto delegate = std::make_shared<RecordingDelegate>();
  model->setApplicationDelegate(delegate);
  // A fresh model already has type 0, so setting it again must not reach the delegate.
  model->setGraphType(0);
  EXPECT_TRUE(delegate->calls.empty());
  model->setGraphType(Model::kGuessMyFunctionGraph);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"reorder NO", "update NO"}));
  EXPECT_TRUE(model->playingGuessMyFunctionGame());
  // Emptied so that the next comparison sees only the calls made on leaving the game.
  delegate->calls.clear();
  // Clearing the flag is itself a change of graph type: the type returns to 0 and the delegate is
  // asked for the opposite tab order.
  model->setPlayingGuessMyFunctionGame(false);
  EXPECT_EQ(model->graphType(), 0);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"reorder YES", "update NO"}));
}

TEST_F(ModelTest, TheGameHasItsOwnEquations) {
  auto model = Model::m();
  EXPECT_EQ(model->currentEquations(), model->equations());
  model->setGraphType(Model::kGuessMyFunctionGraph);
  auto game = model->guessMyFunctionGameState();
  EXPECT_EQ(model->currentEquations(), game->gameEquations());
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  // Asking again gives the same object, so progress in the game is not lost between calls.
  EXPECT_EQ(model->guessMyFunctionGameState(), game);
}

TEST_F(ModelTest, TheNumberOfFunctionEquationsStaysWithinTheSettingsChoices) {
  // An archive may hold any number; the graph has nine colours and eleven label rows.
  auto model = Model::m();
  // Answers are clamped to 1 through 9: 12 gives 9, while 0 and -5 give 1. INT32_MIN covers the
  // lowest input, where negating or subtracting would overflow.
  for (auto [stored, answered] : {std::pair{12, 9}, {9, 9}, {1, 1}, {0, 1}, {-5, 1}, {INT32_MIN, 1}}) {
    model->setNEquationsForFunctionGraph(stored);
    EXPECT_EQ(model->nEquationsForFunctionGraph(), answered) << stored;
    EXPECT_EQ(model->nEquationsForCurrentGraph(), answered) << stored;
  }
}

TEST_F(ModelTest, DerivedValuesFollowTheGraphType) {
  auto model = Model::m();
  // Six differs from the four entries of the other lists, so the table shows which types use this
  // setting: 0 and 5 answer 6, the rest answer 4.
  model->setNEquationsForFunctionGraph(6);
  struct Case {
    int type, nEquations, nVariables, linesType;
  } cases[] = {{0, 6, 1, 0}, {1, 4, 1, 1}, {2, 4, 1, 0}, {3, 4, 2, 0}, {4, 4, 2, 0}, {5, 6, 1, 0}, {6, 4, 1, 0}};
  for (const auto& c : cases) {
    model->setGraphType(c.type);
    EXPECT_EQ(model->nEquationsForCurrentGraph(), c.nEquations) << c.type;
    EXPECT_EQ(model->nIndependentVariablesForGraphing(), c.nVariables) << c.type;
    EXPECT_EQ(model->graphLinesType(), c.linesType) << c.type;
  }
  model->setGraphType(1);
  // Type 1 takes its lines type from a setting of its own, which starts at 1 and can be brought
  // down to the 0 that the other types answer.
  model->setPolarGraphLinesType(0);
  EXPECT_EQ(model->graphLinesType(), 0);
}

TEST_F(ModelTest, EnteringModesNameTheirListsAndVariables) {
  auto model = Model::m();
  EXPECT_EQ(model->expressionListForEntering(1), model->equations());
  EXPECT_EQ(model->expressionListForEntering(2), model->polarR());
  EXPECT_EQ(model->expressionListForEntering(3), model->parametricX());
  EXPECT_EQ(model->expressionListForEntering(4), model->parametricY());
  EXPECT_EQ(model->expressionListForEntering(5), model->constants());
  EXPECT_EQ(model->expressionListForEntering(7), model->impliedFunctions());
  EXPECT_EQ(model->expressionListForEntering(8), model->complexParametric());
  // Modes without a list answer a null reference, and so does a number outside the range such as
  // -1. Mode 6 is among them although it does offer variables below.
  for (int mode : {0, 6, 9, 10, 11, 12, -1}) EXPECT_FALSE(model->expressionListForEntering(mode)) << mode;
  using Names = std::optional<std::vector<std::string>>;
  EXPECT_EQ(model->availableVariablesForEntering(1), Names({"x"}));
  EXPECT_EQ(model->availableVariablesForEntering(3), Names({"t"}));
  // An empty vector and nullopt are different answers: modes 0, 5 and 10 have a list of variables
  // with nothing in it, while mode 12 has no list at all.
  EXPECT_EQ(model->availableVariablesForEntering(5), Names(std::vector<std::string>{}));
  EXPECT_EQ(model->availableVariablesForEntering(6), Names({"x", "y"}));
  EXPECT_EQ(model->availableVariablesForEntering(7), Names({"x", "y"}));
  EXPECT_EQ(model->availableVariablesForEntering(0), Names(std::vector<std::string>{}));
  EXPECT_EQ(model->availableVariablesForEntering(10), Names(std::vector<std::string>{}));
  EXPECT_EQ(model->availableVariablesForEntering(12), std::nullopt);
}

TEST_F(ModelTest, TrigLabelsLookOnlyAtTheFirstShownFunctionGraph) {
  auto model = Model::m();
  setEntry(model->equations(), 0, "sin( x )");
  model->setGraphType(Model::kPolarGraph);
  EXPECT_FALSE(model->currentTrigLabelsForTrigFunctions());
  model->setGraphType(0);
  // The first entry is still sin( x ) and the type is 0 again, so this false answer comes from the
  // setting alone.
  model->setTrigLabelsForTrigFunctions(false);
  EXPECT_FALSE(model->currentTrigLabelsForTrigFunctions());
  model->setTrigLabelsForTrigFunctions(true);
  // The first entry that is on decides, even when a later one is trigonometric.
  setEntry(model->equations(), 0, "x ^ 2");
  setEntry(model->equations(), 1, "sin( x )");
  EXPECT_FALSE(model->currentTrigLabelsForTrigFunctions());
  EXPECT_FALSE(model->explainFailureToGraph());
}

TEST_F(ModelTest, DisplayModeKeyboardGeometryAndFontSize) {
  auto model = Model::m();
  model->setDisplayMode(4);
  EXPECT_FALSE(model->displayModeIsWide());
  EXPECT_EQ(model->keyboardGeometry(), 4);
  EXPECT_EQ(model->fontSizeMode(), 0);
  // Large fonts change two derived values on the phone: the geometry drops from the display mode's
  // 4 to 3, and the font size mode rises from 0 to 1.
  model->setLargeFontsOnPhone(true);
  EXPECT_EQ(model->keyboardGeometry(), 3);
  EXPECT_EQ(model->fontSizeMode(), 1);
  useTablet();
  EXPECT_TRUE(model->displayModeIsWide());
  // The 4 set on the phone does not carry over to the tablet, which reads 0. Large fonts stay on
  // from here to the end, yet the geometry now equals the display mode.
  EXPECT_EQ(model->displayMode(), 0);
  EXPECT_EQ(model->keyboardGeometry(), 0);
  EXPECT_EQ(model->fontSizeMode(), 2);
  model->setDisplayMode(1);
  EXPECT_EQ(model->keyboardGeometry(), 1);
  EXPECT_EQ(model->fontSizeMode(), 3);
}

TEST_F(ModelTest, OnlyAChangeOfLargeFontsIsAnnounced) {
  auto model = Model::m();
  int heard = 0;
  // The block holds a reference to the local counter, so the observer has to be removed before the
  // test returns.
  auto observer = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      QVFontSizeDidChangeNotification, model, [&heard](const Ref<NSNotification>&) { ++heard; });
  model->setLargeFontsOnPhone(false);
  EXPECT_EQ(heard, 0);
  model->setLargeFontsOnPhone(true);
  // Repeating the value already in force is silent, so the sequence false, true, true is heard
  // once.
  model->setLargeFontsOnPhone(true);
  EXPECT_EQ(heard, 1);
  NSNotificationCenter::defaultCenter()->removeObserver(observer);
}

TEST_F(ModelTest, TheIdleTimerFollowsItsState) {
  auto model = Model::m();
  auto application = UIApplication::sharedApplication();
  // With no battery information the state is unknown, so state 1 keeps the screen on.
  for (auto [state, disabled] : {std::pair{0, false}, {1, true}, {2, true}, {7, false}}) {
    // State 7 follows one that disabled the timer, so its false answer shows that an update
    // switches the timer back on instead of leaving it alone.
    model->setIdleTimerState(state);
    model->updateIdleTimer();
    EXPECT_EQ(application->isIdleTimerDisabled(), disabled) << state;
  }
}

TEST_F(ModelTest, SmallEnumerationsHaveTheirNames) {
  auto model = Model::m();
  EXPECT_EQ(model->angleModeAsString(), "Radians");
  model->setAngleMode(1);
  EXPECT_EQ(model->angleModeAsString(), "Degrees");
  model->setOutputType(1);
  EXPECT_EQ(model->calculatorOutputTypeAsString(), std::optional<std::string>("toFraction"));
  // A type without a name answers nullopt, not an empty string.
  model->setOutputType(3);
  EXPECT_EQ(model->calculatorOutputTypeAsString(), std::nullopt);
  model->setThetaEndDegreesForPolarGraph(90);
  // The same angle is read in both units: 90 degrees is 90 * pi / 180, or pi / 2. The comparison
  // allows for rounding in the conversion.
  EXPECT_DOUBLE_EQ(model->thetaEndForPolarGraph(), M_PI / 2);
  EXPECT_DOUBLE_EQ(model->thetaEndDegreesForPolarGraph(), 90);
}

TEST_F(ModelTest, GraphTypeNamesHoldOneEntryPerType) {
  auto model = Model::m();
  model->loadGraphTypeNamesArray();
  // An entry's position is its graph type, 0 through 6, so the count has to match exactly.
  ASSERT_EQ(model->graphTypeNamesArray()->count(), 7u);
  for (const auto& name : *model->graphTypeNamesArray()) {
    auto entry = cast<NSDictionary>(name);
    // The cast gives null for an entry of another class, and the test must stop before the lines
    // below dereference it.
    ASSERT_TRUE(entry);
    EXPECT_TRUE(cast<NSString>(entry->objectForKey("content")));
    EXPECT_FALSE(entry->objectForKey("requires")) << "a dropped entry would shift every later type";
  }
}

}  // namespace

// The engine reads the model's lists: the model installs itself as the engine's context.
TEST_F(ModelTest, TheModelsLists) {
  auto model = Model::m();
  auto equations = model->equations();
  ASSERT_TRUE(equations);
  EXPECT_EQ(equations->nExpressions(), 50);
  EXPECT_EQ(equations->internalRepresentationWithIndex(49), "y50");
  EXPECT_EQ(equations->fullFunctionNameWithIndex(0), "y1(x)");
  EXPECT_EQ(model->currentEquations(), equations);
  EXPECT_EQ(model->history()->nExpressions(), 0);
  EXPECT_EQ(model->history()->maxExpressions(), 50);
  EXPECT_EQ(model->constants()->nExpressions(), 50);
  EXPECT_EQ(model->constants()->fullFunctionNameWithIndex(2), "k3");
  // Only the first constant gets a name here. The token @k1 then displays as c, while @k51, past
  // the 50 constants, falls back to its plain name k51.
  model->constants()->setNameArray({"c"});
  EXPECT_EQ(Token::tokenWithString("@k1")->toInputDisplayString(), "c");
  EXPECT_EQ(Token::tokenWithString("@k51")->toInputDisplayString(), "k51");
  // A fresh model for the next test has fresh lists.
  EXPECT_NE(Model::installFreshModelForTesting()->equations(), equations);
}
