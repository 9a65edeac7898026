/*
 * Checks the model's archive from both sides: what a save writes and what a launch makes of files
 * that are new, old, large, damaged or filled with wrong types. Most tests write an archive,
 * through Model::save() or key by key with writeArchive(), then call launch() and compare the
 * resulting model with expected values. Two helpers watch the surroundings: LogCapture gathers the
 * lines logged while it lives, and FullFolder makes writing fail. Reading an archive can change a
 * class mapping for the whole process, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "tests/Classes/calculator/ModelTestSupport.h"
#include "tests/Classes/statistics/StatTestSupport.h"
#include "tests/support/TestData.h"

using namespace model_test;

namespace {

Ref<ExpressionWithTokenArray> entry(const std::string& text) {
  return alloc<ExpressionWithTokenArray>()->initWithString(text);
}

// Gives every entry a text of its own, so a lost or exchanged entry shows up: prefix "h" and count
// 25 give "h + 0" to "h + 24". The final false leaves out the check for recursion.
void fill(const Ref<ExpressionList>& list, const std::string& prefix, NSInteger count) {
  for (NSInteger i = 0; i < count; ++i) {
    list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry(prefix + " + " + std::to_string(i)),
                                                                          false);
  }
}

// Uses the accessor that does not give null, so an empty entry still takes its place and the
// positions in two lists stay comparable.
std::vector<std::string> textsOf(const Ref<ExpressionList>& list) {
  std::vector<std::string> texts;
  for (NSInteger i = 0; i < list->nExpressions(); ++i) texts.push_back(list->nonNilExpressionString(i));
  return texts;
}

// Captures the lines the program logs while it lives, without their indent and line end.
class LogCapture {
 public:
  LogCapture() {
    observer_ = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
        QVLogNotification, nullptr, [this](const Ref<NSNotification>& note) {
          auto text = cast<NSString>(note->object());
          // A notification whose object is not a string adds no line.
          if (!text) return;
          std::string line = text->string();
          // For a line that is empty or all spaces the search gives npos, and erasing npos
          // characters from the start clears it.
          line.erase(0, line.find_first_not_of(' '));
          while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
          lines.push_back(line);
        });
  }
  // The block holds a pointer to this object, so it must be unregistered here, before the lines it
  // appends to are destroyed.
  ~LogCapture() { NSNotificationCenter::defaultCenter()->removeObserver(observer_); }
  std::vector<std::string> lines;

 private:
  Ref<NSObject> observer_;
};

class ModelArchiveTest : public ModelTest {
 protected:
  // A load without a version string maps the old dataset name for the rest of the run; a run reads
  // the archive once, but a test reads several.
  static void forgetOldDatasetMapping() {
    // Maps the class name to its own class again, which undoes any other mapping set for it.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
  }
  void TearDown() override {
    forgetOldDatasetMapping();
    ModelTest::TearDown();
  }
};

// Every setting away from its default and every list filled comes back key by key, except what
// the archive deliberately does not keep.
TEST_F(ModelArchiveTest, ASavedModelComesBackKeyByKey) {
  useTablet();
  auto saved = Model::m();
  saved->load();
  // The load above may have set the mapping for old datasets. Left in place, it would make the
  // launch further down read today's datasets as old ones.
  forgetOldDatasetMapping();
  saved->setMaxDigitsForDecimalNotation(4);
  saved->setSameScaleXAndY(true);
  saved->setDisplayDigits(11);
  saved->setSoundIsOn(true);
  // Twenty-five entries stay below the fifty an archived history keeps, so none is dropped on the
  // way back.
  fill(saved->history(), "h", 25);
  fill(saved->equations(), "x", 50);
  fill(saved->parametricX(), "t", 4);
  fill(saved->parametricY(), "2 * t", 4);
  fill(saved->complexParametric(), "i * t", 4);
  fill(saved->polarR(), "θ", 4);
  fill(saved->impliedFunctions(), "x * y", 4);
  // Just one of the four height records is changed, so the comparison after the launch also shows
  // that the records stay with their index.
  saved->impliedFunctions()->levelCurveHeightsAtIndex(2)->setLevelCurves(true);
  saved->impliedFunctions()->levelCurveHeightsAtIndex(2)->setStart(-3.5);
  fill(saved->constants(), "7", 50);
  auto names = saved->constants()->nameArray();
  // Makes room for one name for each of the fifty constants, so that index 3 surely exists.
  names.resize(50);
  names[3] = "g";
  saved->constants()->setNameArray(names);
  saved->setXMinForGraph(-2);
  saved->setXMaxForGraph(3);
  saved->setYMinForGraph(-4);
  saved->setYMaxForGraph(5);
  saved->setPolarGraphLinesType(0);
  saved->setNSamplesForParametricGraph(77);
  saved->setTStartForParametricGraph(-1);
  saved->setTEndForParametricGraph(25);
  saved->setThetaStartForPolarGraph(0.5);
  saved->setThetaEndForPolarGraph(1.5);
  saved->setPutLabelsOnGraph(false);
  saved->setShakeToResetGraph(false);
  saved->setUnitConverterIsPushed(true);
  saved->setCommasInNumbers(false);
  saved->setAngleMode(1);
  saved->setGraphType(Model::kImplicitGraph);
  saved->setGraphGridLineType(1);
  saved->setGraphBackgroundIsBlack(true);
  saved->setWhichKeyboard(1);
  saved->setRoundSmallPartsOfComplexNumbers(false);
  saved->setIOnMainKeyboard(true);
  saved->setTrailingZeroes(true);
  auto inequalities = NSMutableArray::array();
  for (int32_t i = 0; i < 6; ++i) {
    // The types run 0, 1, 2, 3, 0, 1. Six entries are more than the four a fresh model has, so a
    // list left at its defaults cannot pass for the stored one.
    inequalities->addObject(
        alloc<InequalityTokens>()->initWithLeftRightType(entry("y"), entry("x + " + std::to_string(i)), i % 4));
  }
  saved->setInequalityArray(inequalities);
  saved->setDisplayMode(1);
  saved->setLargeFontsOnPhone(true);
  saved->setSettingsHaveBeenAccessed(true);
  saved->setNHasBecomeActive(12);
  saved->setWhichKeyboardMatrixEntry(1);
  saved->setShowAdditionalEquations(true);
  saved->setNEquationsForFunctionGraph(3);
  saved->setOutputType(2);
  saved->setSigFigsOnMainKeyboard(true);
  saved->setDrawInequalityBoundaries(false);
  saved->guessMyFunctionGameState()->gameEquations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
      1, entry("x ^ 2"), false);
  saved->setTrigLabelsForTrigFunctions(false);
  saved->statModel()->datasetAndFriendsAtIndex(4)->dataset()->setTitle("Rainfall");
  saved->statModel()->setIDatasetForPlot(4);
  saved->setIdleTimerState(2);
  saved->setSoundVolume(0.9);
  auto matrix = saved->matrices()->matrixAtIndex(1);
  matrix->resetWithNRowsNColumns(4, 4);
  // This is the last column after the reset to four by four, so a matrix read back at a smaller
  // size would have no place for the entry.
  matrix->setEntryAtRowColumn(entry("5"), 0, 3);
  saved->matrixModel()->setRoundToIntegers(false);
  for (NSInteger i = 0; i < 25; ++i) {
    // The inputs run from "B * 0" to "B * 24", so a calculation that comes back out of order is
    // noticed. The outputs are all the same identity matrix.
    saved->matrixHistory()->addCalculation(alloc<Calculation>()->initWithParentInputObjectOutputObject(
        saved->matrixHistory(), entry("B * " + std::to_string(i)), QVEWTAMatrix::identityMatrixWithSize(3)));
  }
  saved->save();

  // The saved model is still used after this launch, as the source of the expected values for the
  // lists, matrices and calculations below.
  auto loaded = launch();
  EXPECT_EQ(loaded->maxDigitsForDecimalNotation(), 4);
  EXPECT_TRUE(loaded->sameScaleXAndY());
  EXPECT_EQ(loaded->displayDigits(), 11);
  EXPECT_TRUE(loaded->soundIsOn());
  EXPECT_EQ(textsOf(loaded->history()), textsOf(saved->history()));
  EXPECT_EQ(textsOf(loaded->equations()), textsOf(saved->equations()));
  EXPECT_EQ(textsOf(loaded->parametricX()), textsOf(saved->parametricX()));
  EXPECT_EQ(textsOf(loaded->parametricY()), textsOf(saved->parametricY()));
  EXPECT_EQ(textsOf(loaded->complexParametric()), textsOf(saved->complexParametric()));
  EXPECT_EQ(textsOf(loaded->polarR()), textsOf(saved->polarR()));
  EXPECT_EQ(textsOf(loaded->impliedFunctions()), textsOf(saved->impliedFunctions()));
  EXPECT_TRUE(loaded->impliedFunctions()->levelCurveHeightsArray()->isEqual(
      saved->impliedFunctions()->levelCurveHeightsArray().get()));
  EXPECT_EQ(loaded->impliedFunctions()->levelCurveHeightsAtIndex(2)->start(), -3.5);
  EXPECT_EQ(textsOf(loaded->constants()), textsOf(saved->constants()));
  EXPECT_EQ(loaded->constants()->nameArray(), saved->constants()->nameArray());
  EXPECT_EQ(loaded->xMinForGraph(), -2);
  EXPECT_EQ(loaded->xMaxForGraph(), 3);
  EXPECT_EQ(loaded->yMinForGraph(), -4);
  EXPECT_EQ(loaded->yMaxForGraph(), 5);
  EXPECT_EQ(loaded->polarGraphLinesType(), 0);
  EXPECT_EQ(loaded->nSamplesForParametricGraph(), 77);
  EXPECT_EQ(loaded->tStartForParametricGraph(), -1);
  EXPECT_EQ(loaded->tEndForParametricGraph(), 10) << "the end of the t range starts at 10 at every launch";
  EXPECT_EQ(loaded->thetaStartForPolarGraph(), 0.5);
  EXPECT_EQ(loaded->thetaEndForPolarGraph(), 1.5);
  EXPECT_FALSE(loaded->putLabelsOnGraph());
  EXPECT_FALSE(loaded->shakeToResetGraph());
  EXPECT_TRUE(loaded->unitConverterIsPushed());
  EXPECT_FALSE(loaded->commasInNumbers());
  EXPECT_EQ(loaded->angleMode(), 1);
  EXPECT_EQ(loaded->graphType(), Model::kImplicitGraph) << "today's archives never migrate";
  EXPECT_EQ(loaded->graphGridLineType(), 1);
  EXPECT_TRUE(loaded->graphBackgroundIsBlack());
  EXPECT_EQ(loaded->whichKeyboard(), 1);
  EXPECT_FALSE(loaded->roundSmallPartsOfComplexNumbers());
  EXPECT_FALSE(loaded->iOnMainKeyboard()) << "written but never read back";
  ASSERT_EQ(loaded->inequalityArray()->count(), 6u);
  for (NSUInteger i = 0; i < 6; ++i) {
    auto inequality = loaded->inequalityArray()->objectAtIndex<InequalityTokens>(i);
    ASSERT_TRUE(inequality);
    EXPECT_EQ(inequality->toInputDisplayString(),
              inequalities->objectAtIndex<InequalityTokens>(i)->toInputDisplayString());
    EXPECT_EQ(inequality->inequalityType(), static_cast<int32_t>(i % 4));
  }
  EXPECT_EQ(loaded->displayMode(), 1);
  EXPECT_TRUE(loaded->largeFontsOnPhone());
  EXPECT_TRUE(loaded->settingsHaveBeenAccessed());
  EXPECT_EQ(loaded->nHasBecomeActive(), 12) << "added to the fresh model's count of 0";
  // The save stored the program's own version, which the next load reports as that of the previous
  // one.
  EXPECT_EQ(loaded->versionStringOnPreviousLoad(), std::optional<std::string>("8.0"));
  EXPECT_EQ(loaded->whichKeyboardMatrixEntry(), 1);
  EXPECT_TRUE(loaded->showAdditionalEquations());
  EXPECT_EQ(loaded->nEquationsForFunctionGraph(), 3);
  EXPECT_EQ(loaded->outputType(), 2);
  EXPECT_TRUE(loaded->sigFigsOnMainKeyboard());
  EXPECT_FALSE(loaded->drawInequalityBoundaries());
  // This accessor gives null when there is no game state, so finding one here means that the
  // archive brought it.
  ASSERT_TRUE(loaded->existingGuessMyFunctionGameState());
  EXPECT_EQ(textsOf(loaded->existingGuessMyFunctionGameState()->gameEquations()),
            textsOf(saved->guessMyFunctionGameState()->gameEquations()));
  EXPECT_FALSE(loaded->trigLabelsForTrigFunctions());
  EXPECT_EQ(loaded->statModel()->datasetAndFriendsAtIndex(4)->dataset()->title(), "Rainfall");
  EXPECT_EQ(loaded->statModel()->iDatasetForPlot(), 4);
  EXPECT_EQ(loaded->idleTimerState(), 2);
  ASSERT_TRUE(loaded->matrices());
  EXPECT_EQ(loaded->matrices()->matrixAtIndex(1)->description(), matrix->description());
  EXPECT_EQ(loaded->matrices()->matrixAtIndex(1)->nRows(), 4);
  EXPECT_TRUE(loaded->matrices()->matrixAtIndex(1)->resizable());
  // The second matrix is the one named "B", so looking it up by name must give the very object
  // found at index 1.
  EXPECT_EQ(loaded->matrices()->matrixWithName("B"), loaded->matrices()->matrixAtIndex(1));
  ASSERT_TRUE(loaded->matrixModel());
  EXPECT_FALSE(loaded->matrixModel()->roundToIntegers());
  // The shared accessor must follow the launch and give the matrix model just loaded, not the one
  // saved before.
  EXPECT_EQ(MatrixModel::m(), loaded->matrixModel());
  ASSERT_EQ(loaded->matrixHistory()->count(), 25);
  for (NSInteger i = 0; i < 25; ++i) {
    auto calculation = loaded->matrixHistory()->calculationAtIndex(i);
    // Both sides must hold an object before their descriptions are compared, since the next checks
    // call through these pointers.
    ASSERT_TRUE(calculation->input()->mathObject());
    ASSERT_TRUE(calculation->output()->mathObject());
    EXPECT_EQ(calculation->input()->mathObject()->description(),
              saved->matrixHistory()->calculationAtIndex(i)->input()->mathObject()->description());
    EXPECT_EQ(calculation->output()->mathObject()->description(),
              saved->matrixHistory()->calculationAtIndex(i)->output()->mathObject()->description());
  }
  // Not carried by the archive.
  EXPECT_FALSE(loaded->trailingZeroes());
  // The volume was 0.9 when the model was saved, so 0.3 is the fresh model's own value.
  EXPECT_EQ(loaded->soundVolume(), 0.3);
  EXPECT_EQ(loaded->orientationMode(), 2);
  EXPECT_EQ(loaded->graphTypeNamesArray()->count(), 7u);
  ASSERT_TRUE(loaded->matrixCalculatorDisplayModel());
  EXPECT_EQ(loaded->matrixCalculatorDisplayModel()->count(), 0);
}

// Archives of 64 KiB and more store wider offsets; they must read back like small ones.
TEST_F(ModelArchiveTest, ALargeArchiveReadsBack) {
  auto model = launch();
  forgetOldDatasetMapping();
  // Ten datasets of 300 rows make 3000 entries, enough to carry the file past 65536 bytes, where
  // two bytes no longer hold an offset.
  for (NSInteger d = 0; d < 10; ++d) {
    auto column = model->statModel()->datasetAndFriendsAtIndex(d)->dataset()->columnAtIndex(0);
    for (NSUInteger row = 0; row < 300; ++row)
      column->datumAtIndex(row)->insertToken(Token::tokenWithString(std::to_string(row)));
  }
  model->setDisplayDigits(10);
  model->save();
  // Guards the point of the test: with a smaller file the rest would pass without touching the
  // wider offsets.
  ASSERT_GT(std::filesystem::file_size(archivePath()), 65536u);
  LogCapture log;
  auto loaded = launch();
  // A single logged line is a failure. The message calls front() only when the check has failed,
  // so there is then a line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // The default is 6, so 10 can only have come from the file.
  EXPECT_EQ(loaded->displayDigits(), 10);
  EXPECT_EQ(loaded->statModel()->datasetAndFriendsAtIndex(9)->dataset()->columnAtIndex(0)->count(), 300u);
}

TEST_F(ModelArchiveTest, AFirstLaunchGivesEveryDefault) {
  // No archive has been written in this test, so the values below are those of a model that had
  // nothing to read.
  auto model = launch();
  EXPECT_EQ(model->displayDigits(), 6);
  EXPECT_EQ(model->maxDigitsForDecimalNotation(), 9);
  EXPECT_TRUE(model->commasInNumbers());
  EXPECT_FALSE(model->soundIsOn());
  EXPECT_EQ(model->angleMode(), 0);
  EXPECT_EQ(model->graphType(), 0);
  EXPECT_EQ(model->xMinForGraph(), -10);
  // About 10.063, unlike the plain 10 of the upper y bound. The check is exact, so both sides must
  // come to the same double.
  EXPECT_EQ(model->xMaxForGraph(), 3210.0 / 319.0);
  EXPECT_EQ(model->yMinForGraph(), -10);
  EXPECT_EQ(model->yMaxForGraph(), 10);
  EXPECT_EQ(model->thetaStartForPolarGraph(), 0);
  // This comparison allows a few units in the last place, where the other bounds must match
  // exactly.
  EXPECT_DOUBLE_EQ(model->thetaEndForPolarGraph(), 2 * M_PI);
  EXPECT_EQ(model->tStartForParametricGraph(), 0);
  EXPECT_EQ(model->tEndForParametricGraph(), 10);
  EXPECT_EQ(model->nSamplesForParametricGraph(), 1001);
  EXPECT_EQ(model->nEquationsForFunctionGraph(), 9);
  EXPECT_EQ(model->polarGraphLinesType(), 1);
  EXPECT_TRUE(model->putLabelsOnGraph());
  EXPECT_TRUE(model->shakeToResetGraph());
  EXPECT_TRUE(model->trigLabelsForTrigFunctions());
  EXPECT_TRUE(model->drawInequalityBoundaries());
  EXPECT_TRUE(model->roundSmallPartsOfComplexNumbers());
  EXPECT_EQ(model->inequalityArray()->count(), 4u);
  ASSERT_TRUE(model->statModel());
  EXPECT_EQ(model->statModel()->friendsArray()->count(), 10u);
  EXPECT_EQ(model->idleTimerState(), 0);
  EXPECT_EQ(model->nHasBecomeActive(), 0);
  EXPECT_EQ(model->displayMode(), Model::kPhoneDisplayMode);
  EXPECT_FALSE(model->existingGuessMyFunctionGameState());
  EXPECT_FALSE(model->versionStringOnPreviousLoad());
  EXPECT_EQ(model->matrices()->count(), 10);
  EXPECT_TRUE(model->matrices()->matrixAtIndex(0)->resizable());
  EXPECT_EQ(model->matrixHistory()->count(), 0);
  EXPECT_EQ(MatrixModel::m(), model->matrixModel());
}

TEST_F(ModelArchiveTest, KeysReadIfPresentOrDirectlyAsTheirRulesSay) {
  useTablet();
  writeArchive([](NSKeyedArchiver& a) {
    a.encodeBoolForKey(false, "PutLabelsOnGraphKey");
    a.encodeDoubleForKey(25, "tEndForParametricGraph");
    a.encodeDoubleForKey(-3, "xMinForGraphKey");
    a.encodeIntForKey(4, "displayModeEnumKey");
    a.encodeIntForKey(5, "nHasBecomeActiveKey");
    auto two = NSMutableArray::array();
    two->addObject(alloc<InequalityTokens>()->init());
    two->addObject(alloc<InequalityTokens>()->init());
    a.encodeObjectForKey(two, "InequalityArrayKeyNew");
  });
  // Takes the steps of a launch one by one, because the activation count has to be set between
  // making the model and loading. The load adds to it: 2 + 5 gives the 7 checked below.
  auto model = Model::installFreshModelForTesting();
  model->setNHasBecomeActive(2);
  model->load();
  EXPECT_FALSE(model->putLabelsOnGraph());
  EXPECT_TRUE(model->shakeToResetGraph()) << "a missing key takes its own default";
  EXPECT_EQ(model->tEndForParametricGraph(), 10);
  // The other three bounds are read directly, so they are 0; the maxima are repaired on reading.
  EXPECT_EQ(model->xMinForGraph(), -3);
  EXPECT_EQ(model->yMinForGraph(), 0);
  EXPECT_EQ(model->xMaxForGraph(), 0);
  // With both y bounds read as 0 the range would be empty, so the maximum is lifted just above the
  // minimum. The x maximum of 0 already lies above -3 and stays.
  EXPECT_EQ(model->yMaxForGraph(), 1e-9);
  EXPECT_EQ(model->displayMode(), 0) << "a phone's mode read on a tablet";
  EXPECT_EQ(model->nHasBecomeActive(), 7);
  // Two inequalities were stored and four come back, as many as a fresh model has. Longer lists
  // keep their length, as the six in the first test do.
  EXPECT_EQ(model->inequalityArray()->count(), 4u);
}

// Archives of older versions: the graph types moved after 7.5, old statistics datasets were one
// column wide, and the game was a flag of its own.
TEST_F(ModelArchiveTest, OldArchivesMigrate) {
  // Stored type 4 means statistics in 7.5 and 7.5.1 but inequality in 7.6, and an archive without
  // a version is read like the old ones. Type 6 stays 6 even in a 7.5 archive. In the last case
  // the game flag wins over stored type 1, although the version is 8.0.
  struct Case {
    std::optional<std::string> version;
    int storedType;
    bool playing;
    int expected;
  } cases[] = {
      {"7.5", 4, false, Model::kStatisticsGraph},
      {"7.5", 3, false, Model::kGuessMyFunctionGraph},
      {"7.6", 4, false, Model::kInequalityGraph},
      {std::nullopt, 3, false, Model::kGuessMyFunctionGraph},
      {"7.5.1", 4, false, Model::kStatisticsGraph},
      {"7.5", 2, false, Model::kParametricGraph},
      {"7.5", 6, false, 6},
      {"8.0", 1, true, Model::kGuessMyFunctionGraph},
  };
  for (const auto& c : cases) {
    writeArchive([&](NSKeyedArchiver& a) {
      // Without a version the key is left out altogether, so the reader meets a missing key and
      // not an empty text.
      if (c.version) a.encodeObjectForKey(NSString::stringWithString(*c.version), "versionStringOnPreviousLoadKey");
      a.encodeInt32ForKey(c.storedType, "Graph Mode");
      if (c.playing) a.encodeBoolForKey(true, "playingGuessMyFunctionGame");
    });
    EXPECT_EQ(launch()->graphType(), c.expected) << c.version.value_or("none") << " type " << c.storedType;
  }
}

TEST_F(ModelArchiveTest, OldOneColumnDatasetsBecomeStatisticsModel) {
  writeArchive([](NSKeyedArchiver& a) {
    a.encodeObjectForKey(NSString::stringWithString("5.2"), "versionStringOnPreviousLoadKey");
    auto data = NSMutableArray::array();
    for (const char* value : {"1", "2", "3"}) data->addObject(entry(value));
    auto datasets = NSMutableArray::array();
    for (const char* title : {"Heights", "Weights"}) {
      // These carry today's class name but the old shape, a title and a single list of data, which
      // the version "5.2" above goes with.
      datasets->addObject(
          stat_test::standIn("HXStatDataset", {{"title", NSString::stringWithString(title)}, {"data", data}}));
    }
    a.encodeObjectForKey(datasets, "datasetArray");
    a.encodeIntegerForKey(1, "iDataset");
  });
  auto model = launch();
  ASSERT_TRUE(model->statModel());
  EXPECT_EQ(model->statModel()->datasetAndFriendsAtIndex(0)->dataset()->title(), "Heights");
  EXPECT_EQ(model->statModel()->datasetAndFriendsAtIndex(1)->dataset()->title(), "Weights");
  // The old index was stored as 1 under "iDataset" and must now select the dataset to plot.
  EXPECT_EQ(model->statModel()->iDatasetForPlot(), 1);
  // The two old datasets take the first two places, and the model still has its full ten.
  EXPECT_EQ(model->statModel()->friendsArray()->count(), 10u);
}

TEST_F(ModelArchiveTest, OldTokenStringListsAreRead) {
  writeArchive([](NSKeyedArchiver& a) {
    auto oldEntry = NSMutableArray::array();
    // In this old form an entry is a list of token texts: "x", "+" and "1" are read as one
    // expression, shown as "x+1".
    for (const char* text : {"x", "+", "1"}) oldEntry->addObject(NSString::stringWithString(text));
    a.encodeObjectForKey(NSArray::arrayWithObject(oldEntry), "ModelEquationTokenArrays");
    auto rows = NSMutableArray::array();
    rows->addObject(NSNumber::numberWithInt(3));
    rows->addObject(NSString::stringWithString("not a row"));
    rows->addObject(NSNumber::numberWithInt(-1));
    a.encodeObjectForKey(rows, "SelectedUnitConverterPickerRows");
  });
  auto model = launch();
  EXPECT_EQ(model->equations()->nonNilExpressionString(0), "x+1");
  // Of the three stored rows only the 3 is left: the string is no number, and -1 cannot be a row.
  ASSERT_EQ(model->selectedUnitConverterPickerRows()->count(), 1u);
  EXPECT_EQ(model->selectedUnitConverterPickerRows()->objectAtIndex<NSNumber>(0)->intValue(), 3);
}

// Wrong types under known keys count as absent, and out-of-range indexes are put back in range.
TEST_F(ModelArchiveTest, WrongTypesAndIndexesTakeDefaults) {
  writeArchive([](NSKeyedArchiver& a) {
    a.encodeObjectForKey(NSString::stringWithString("twelve"), "displayDigitsKey");
    a.encodeObjectForKey(NSNumber::numberWithInt(3), "ModelHistoryTokenArrays");
    a.encodeObjectForKey(NSString::stringWithString("model"), "statModelKey");
    a.encodeObjectForKey(NSString::stringWithString("state"), "guessMyFunctionGameState");
    a.encodeObjectForKey(NSArray::arrayWithObject(NSString::stringWithString("not an inequality")),
                         "InequalityArrayKeyNew");
    a.encodeObjectForKey(NSArray::arrayWithObject(NSNumber::numberWithInt(1)), "impliedFunctionsLevelCurveHeights");
    a.encodeObjectForKey(NSNumber::numberWithInt(8), "versionStringOnPreviousLoadKey");
    // There are seven graph type names, so 99 is out of range and the type falls back to 0.
    a.encodeInt32ForKey(99, "Graph Mode");
    a.encodeBoolForKey(true, "soundIsOnKey");
  });
  auto model = launch();
  EXPECT_EQ(model->displayDigits(), 6);
  EXPECT_EQ(model->history()->nExpressions(), 0);
  ASSERT_TRUE(model->statModel());
  EXPECT_EQ(model->statModel()->friendsArray()->count(), 10u);
  EXPECT_FALSE(model->existingGuessMyFunctionGameState());
  EXPECT_EQ(model->inequalityArray()->count(), 4u);
  // The one stored height record was a number, so all four implied functions get default heights,
  // with one curve for the first.
  ASSERT_EQ(model->impliedFunctions()->levelCurveHeightsArray()->count(), 4u);
  EXPECT_EQ(model->impliedFunctions()->levelCurveHeightsAtIndex(0)->curveCount(), 1);
  // The version was stored as a number, not as text, so it counts as missing.
  EXPECT_FALSE(model->versionStringOnPreviousLoad());
  EXPECT_EQ(model->graphType(), 0);
  EXPECT_TRUE(model->soundIsOn()) << "what can be read is kept";
}

TEST_F(ModelArchiveTest, GarbageLogsCatchOnceAndGivesDefaults) {
  // Three ways to be wrong: loose bytes, the opening of a binary property list with no proper
  // body, and well-formed XML whose root is an array and not a keyed archive. The length 12 takes
  // in the first literal's closing zero: two bytes, seven letters, two bytes and the zero.
  for (const std::string bytes : {std::string("\x01\x02garbage\xff\xfe", 12), std::string("bplist00 not really"),
                                  std::string("<?xml version=\"1.0\"?><plist><array/></plist>")}) {
    ASSERT_TRUE(NSAtomicFile::writeBytes(archivePath(), bytes));
    LogCapture log;
    auto model = launch();
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "catch"), 1);
    EXPECT_EQ(model->displayDigits(), 6);
    EXPECT_EQ(model->nSamplesForParametricGraph(), 1001);
    EXPECT_EQ(model->inequalityArray()->count(), 4u);
    // Fifty equations are what the model has with nothing to read, so the failed load must not
    // leave the list short.
    EXPECT_EQ(model->equations()->nExpressions(), 50);
    EXPECT_TRUE(model->statModel());
  }
}

// Archives the model-file fuzzer found faults in, each loaded and used as a launch would.
TEST_F(ModelArchiveTest, ArchivesThatOnceFaultedLoadAndAreUsable) {
  // Another archive joins the test by its file name here, with the file placed in the
  // model-archives test data.
  for (const std::string name : {"inequality-side-refers-back.archive"}) {
    SCOPED_TRACE(name);
    const std::string bytes = readTestData("model-archives/" + name);
    // A missing or empty file would test nothing, so it fails here.
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(NSAtomicFile::writeBytes(archivePath(), bytes));
    auto model = launch();
    for (const Ref<ExpressionList>& list :
         {model->equations(), model->history(), Ref<ExpressionList>(model->constants())}) {
      for (NSInteger i = 0; i < list->nExpressions(); ++i) {
        // The results are not looked at: what counts is that showing and evaluating each entry
        // comes to an end.
        list->expressionString(i);
        if (auto expression = list->expressionAtIndex(i)) expression->expressionValueWithInfoDictionary(nullptr);
      }
    }
    for (NSUInteger i = 0; i < model->inequalityArray()->count(); ++i) {
      if (auto inequality = std::dynamic_pointer_cast<InequalityTokens>(model->inequalityArray()->objectAtIndex(i)))
        inequality->clearCache();
    }
    // The objects read from the file must also survive being archived again.
    model->save();
    EXPECT_TRUE(std::filesystem::exists(archivePath()));
  }
}

TEST_F(ModelArchiveTest, SavingAlwaysWritesAGameState) {
  auto model = launch();
  ASSERT_FALSE(model->existingGuessMyFunctionGameState());
  // Saving makes the missing game state on the model itself, not just in the file, as the check
  // before the next launch shows.
  model->save();
  ASSERT_TRUE(model->existingGuessMyFunctionGameState());
  EXPECT_EQ(model->existingGuessMyFunctionGameState()->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  auto loaded = launch();
  ASSERT_TRUE(loaded->existingGuessMyFunctionGameState());
  EXPECT_EQ(loaded->existingGuessMyFunctionGameState()->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
}

// Gives an empty string when the file cannot be opened, so a caller that needs the contents checks
// for that first.
std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder that is full for this archive: files may not grow beyond the old archive's size, which
// holds for every user, the superuser included.
class FullFolder {
 public:
  explicit FullFolder(rlim_t largestFile) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Must come before the limit is lowered: by default the signal ends the process, but while it
    // is ignored a write past the limit simply fails with an error.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Lowers the soft limit alone. With the hard limit untouched, an ordinary user can raise the
    // soft one again.
    limit.rlim_cur = largestFile;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullFolder() {
    // The limit holds for the whole process, so it is lifted first, and only then may the signal
    // act as before.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(ModelArchiveTest, AFailedSaveLogsOneLineAndKeepsTheOldArchive) {
  auto model = launch();
  model->setDisplayDigits(8);
  model->save();
  const std::string before = contentsOf(archivePath());
  ASSERT_FALSE(before.empty());
  // The file holds 8 and the model now 3, so the launch at the end tells which of the two saves it
  // reads.
  model->setDisplayDigits(3);
  // Fifty longer equations make the new archive outgrow the old one by more than the 64 spare
  // bytes allowed below, so the save cannot finish.
  fill(model->equations(), "x ^ 2 + 3 * x", 50);
  {
    LogCapture log;
    {
      FullFolder full(before.size() + 64);
      // The limit covers this call alone. It is gone before the checks run, which may have to
      // write output of their own, while the log capture goes on until they are done.
      model->save();
    }
    const auto mentions = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("could not save the calculator archive") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
  }
  EXPECT_EQ(contentsOf(archivePath()), before);
  for (const auto& file : std::filesystem::directory_iterator(documents_)) {
    // The trailing dot matters: the archive's own name has none after "archive", so just names
    // with something added to it are caught.
    EXPECT_EQ(file.path().filename().string().find("Calculator archive."), std::string::npos)
        << "no temporary file left";
  }
  EXPECT_EQ(launch()->displayDigits(), 8);
}

TEST_F(ModelArchiveTest, TheArchiveIsAPlatformKeyedArchive) {
  auto model = launch();
  model->save();
  // The shell tries the second form of the command only if the first one fails. The path is quoted
  // because it may contain spaces.
  const std::string command =
      "plistutil -i '" + archivePath() + "' -f xml 2>/dev/null || plistutil -i '" + archivePath() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string printed;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, n);
  const int status = pclose(pipe);
  // No output together with a failing status is taken as a missing tool. Output of some kind is
  // always checked.
  if (printed.empty() && status != 0) GTEST_SKIP() << "plistutil is not installed";
  // A reader independent of this program must find the marks of a keyed archive as well as the
  // model's own keys.
  for (const char* text : {"NSKeyedArchiver", "$top", "displayDigitsKey", "guessMyFunctionGameState", "statModelKey"}) {
    EXPECT_NE(printed.find(text), std::string::npos) << text;
  }
}

}  // namespace

TEST_F(ModelArchiveTest, AnArchivedHistoryKeepsOnlyItsNewestFiftyEntries) {
  writeArchive([](NSKeyedArchiver& a) {
    auto entries = NSMutableArray::array();
    // The texts are "0" to "59". With the ten oldest dropped, index 0 holds "10" and index 49
    // holds "59".
    for (int i = 0; i < 60; ++i) entries->addObject(entry(std::to_string(i)));
    a.encodeObjectForKey(entries, "ModelHistoryTokenArrays");
  });
  auto history = launch()->history();
  ASSERT_EQ(history->nExpressions(), 50);
  EXPECT_EQ(history->nonNilExpressionString(0), "10");
  EXPECT_EQ(history->nonNilExpressionString(49), "59");
}
