// The model's archive: every setting and list under its own top-level key. Every key is optional
// on reading, so archives of older versions (and no archive at all) give a working model; a value
// of the wrong type counts as absent.

#include <stdexcept>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"

#include "Classes/calculator/DebugModel.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVLog.h"

namespace {
// The default end of the polar graph's theta range, one full turn in radians; its start defaults
// to 0.
constexpr double kTwoPi = 6.283185307179586;
// Archives up to this version stored the game as graph type 3 and statistics as 4.
constexpr double kLastVersionWithOldGraphTypes = 7.5;

// The leading decimal number of a version string ("7.5.1" is 7.5); 0 when there is none.
double numericVersion(const std::optional<std::string>& version) {
  // The number is read from the front of the string and stops at the second dot. An absent version
  // gives 0.0, which compares below every real release, so an archive without a version string is
  // handled as an old one by both callers.
  return version ? NSString::stringWithString(*version)->doubleValue() : 0.0;
}

// Readers for the "if present" rule: a missing key, or one holding something other than a number,
// gives the default.
int intOr(NSKeyedUnarchiver& coder, const char* key, int fallback) {
  // The check comes before the decode because a bare decode gives 0 for a missing key, which could
  // not be told from a stored 0. With "displayDigitsKey" absent the caller gets its 6; with 0
  // stored it gets 0.
  return coder.containsNumberForKey(key) ? coder.decodeIntForKey(key) : fallback;
}
// Needed wherever the default is true: a stored false survives, and only a missing or mistyped key
// turns into true. Flags whose default is false can be read with plain decodeBoolForKey, as
// "soundIsOnKey" is.
bool boolOr(NSKeyedUnarchiver& coder, const char* key, bool fallback) {
  return coder.containsNumberForKey(key) ? coder.decodeBoolForKey(key) : fallback;
}
double doubleOr(NSKeyedUnarchiver& coder, const char* key, double fallback) {
  return coder.containsNumberForKey(key) ? coder.decodeDoubleForKey(key) : fallback;
}

// Gives null when the key is missing or holds something other than an array, so callers test the
// result before walking it. The elements are not checked here; each caller casts the ones it
// takes.
Ref<NSArray> arrayFor(NSKeyedUnarchiver& coder, const char* key) {
  return coder.decodeObjectOfClassForKey<NSArray>(key);
}

// The archived form of a list: an array of its entries.
Ref<NSObject> entriesOf(const Ref<ExpressionList>& list) { return list ? list->expressionTokenArrays() : nullptr; }

// Fills the existing list object in place instead of making a new one, so the lists must exist
// before decoding starts; load() sees to that with makeExpressionLists(). A null list is skipped.
void loadList(const Ref<ExpressionList>& list, NSKeyedUnarchiver& coder, const char* key) {
  // A missing key hands nothing, which leaves the list as it was made.
  if (list) list->loadWithObject(arrayFor(coder, key));
}

// Thrown by the checks in decodeFromUnarchiver to leave it early. It derives from
// std::runtime_error so that the std::exception handlers in load() catch it along with anything
// the library throws.
struct DecodingFailed : std::runtime_error {
  DecodingFailed() : std::runtime_error("the archive cannot be decoded") {}
};
}  // namespace

// The class names an unarchiver may build objects from, handed over by load() before any decoding.
// When encodeWithCoder starts to store an object of a new class, its name has to be added here as
// well, or the stored object cannot be read back.
std::set<std::string> Model::archivedClassNames() {
  std::set<std::string> names = HXStatModel::archivedClassNames();
  for (const char* name : {"ExpressionWithTokenArray",
                           "Token",
                           "TokenList",
                           "Number",
                           "NamedExpression",
                           "InequalityTokens",
                           "LevelCurveHeights",
                           "GuessMyFunctionGameState",
                           "GuessMyFunctionGameTurnHistory",
                           "ExpressionList",
                           "HXUnivarStatDataset",
                           "MatrixList",
                           "MatrixModel",
                           "QVEWTAMatrix",
                           "QVComplexMatrix",
                           "CalculationList",
                           "Calculation",
                           "CalculationHalf",
                           "RowAndColumn",
                           "MatrixExpression",
                           "HXKeyboardUserStateModel"}) {
    // The set drops duplicates, so a name that the statistics model already supplied does no harm.
    names.insert(name);
  }
  return names;
}

// Writes what decodeFromUnarchiver reads, and the key strings are the contract between the two.
// Renaming a key makes the value in existing archives count as absent, so users would fall back to
// the default for that setting.
void Model::encodeWithCoder(NSCoder& coder) const {
  coder.encodeIntForKey(maxDigitsForDecimalNotation_, "maxDigitsForDecimalNotationKey");
  coder.encodeBoolForKey(sameScaleXAndY_, "SameScaleXAndYKey");
  coder.encodeIntForKey(displayDigits_, "displayDigitsKey");
  coder.encodeBoolForKey(soundIsOn_, "soundIsOnKey");
  coder.encodeObjectForKey(entriesOf(history_), "ModelHistoryTokenArrays");
  coder.encodeObjectForKey(entriesOf(equations_), "ModelEquationTokenArrays");
  coder.encodeObjectForKey(entriesOf(parametricX_), "ParametricXTokenArrays");
  coder.encodeObjectForKey(entriesOf(parametricY_), "ParametricYTokenArrays");
  coder.encodeObjectForKey(entriesOf(complexParametric_), "complexParametricTokenArraysKey");
  coder.encodeObjectForKey(entriesOf(polarR_), "PolarRTokenArrays");
  coder.encodeObjectForKey(entriesOf(impliedFunctions_), "impliedFunctionsTokenArrays");
  // The level curve heights belong to the implied functions but travel under a key of their own,
  // because entriesOf() gives only the expressions. The reader puts them back after it has loaded
  // the list.
  coder.encodeObjectForKey(impliedFunctions_ ? impliedFunctions_->levelCurveHeightsArray() : nullptr,
                           "impliedFunctionsLevelCurveHeights");
  coder.encodeObjectForKey(entriesOf(constants_), "ConstantsArrays");
  if (constants_) {
    // The names are written in the order of nameArray(), separately from the constants'
    // expressions; on reading, the position in this array is what ties a name to its place.
    auto names = NSMutableArray::array();
    for (const auto& name : constants_->nameArray()) names->addObject(NSString::stringWithString(name));
    coder.encodeObjectForKey(names, "ConstantsNameArrays");
  }
  // The maxima as their readers repair them.
  auto& self = const_cast<Model&>(*this);
  // The four bounds are always written together. The reader relies on this: it looks for
  // "xMinForGraphKey" alone to decide whether an archive has bounds.
  coder.encodeDoubleForKey(xMinForGraph_, "xMinForGraphKey");
  coder.encodeDoubleForKey(self.xMaxForGraph(), "xMaxForGraphKey");
  coder.encodeDoubleForKey(yMinForGraph_, "yMinForGraphKey");
  coder.encodeDoubleForKey(self.yMaxForGraph(), "yMaxForGraphKey");
  coder.encodeIntForKey(polarGraphLinesType_, "polarGraphLinesTypeKey");
  coder.encodeIntForKey(nSamplesForParametricGraph_, "nSamplesForParametricGraph");
  encodeMatrixStateWithCoder(coder);
  coder.encodeDoubleForKey(tStartForParametricGraph_, "tStartForParametricGraph");
  coder.encodeDoubleForKey(tEndForParametricGraph_, "tEndForParametricGraph");
  coder.encodeDoubleForKey(thetaStartForPolarGraph_, "thetaStartForPolarGraph");
  coder.encodeDoubleForKey(thetaEndForPolarGraph_, "thetaEndForPolarGraph");
  coder.encodeBoolForKey(putLabelsOnGraph_, "PutLabelsOnGraphKey");
  coder.encodeBoolForKey(shakeToResetGraph_, "ShakeToResetKey");
  coder.encodeBoolForKey(unitConverterIsPushed_, "UnitConverterIsPushed");
  coder.encodeBoolForKey(commasInNumbers_, "commasInNumbersKey");
  coder.encodeInt32ForKey(angleMode_, "Angle Mode");
  coder.encodeInt32ForKey(graphType_, "Graph Mode");
  coder.encodeInt32ForKey(graphGridLineType_, "GraphGridLinetype");
  coder.encodeBoolForKey(graphBackgroundIsBlack_, "GraphBackgroundIsBlack");
  coder.encodeIntForKey(whichKeyboard_, "WhichKeyboard");
  coder.encodeBoolForKey(roundSmallPartsOfComplexNumbers_, "RoundComplexNumbers");
  coder.encodeBoolForKey(iOnMainKeyboard_, "iOnMainKeyboard");
  coder.encodeObjectForKey(inequalityArray_, "InequalityArrayKeyNew");
  coder.encodeIntForKey(displayMode_, "displayModeEnumKey");
  coder.encodeBoolForKey(largeFontsOnPhone_, "LargeFontsOnPhoneKey");
  coder.encodeBoolForKey(settingsHaveBeenAccessed_, "settingsHaveBeenAccessedKey");
  coder.encodeIntForKey(nHasBecomeActive_, "nHasBecomeActiveKey");
  // Stores the version of the running application, not the member versionStringOnPreviousLoad_.
  // The next launch reads it as the version that last saved, and picks its conversions of old data
  // by it.
  coder.encodeObjectForKey(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleVersion"),
                           "versionStringOnPreviousLoadKey");
  coder.encodeIntForKey(whichKeyboardMatrixEntry_, "WhichKeyboardMatrixEntry");
  coder.encodeBoolForKey(showAdditionalEquations_, "showAdditionalEquationsKey");
  coder.encodeIntForKey(nEquationsForFunctionGraph_, "nEquationsForFunctionGraphKey");
  coder.encodeIntForKey(outputType_, "calculatorOutputType");
  coder.encodeBoolForKey(sigFigsOnMainKeyboard_, "sigFigsOnMainKeyboard");
  coder.encodeBoolForKey(drawInequalityBoundaries_, "drawInequalityBoundaries");
  // Reading the game state through its getter makes one, so the key is always written.
  coder.encodeObjectForKey(self.guessMyFunctionGameState(), "guessMyFunctionGameState");
  coder.encodeBoolForKey(trigLabelsForTrigFunctions_, "trigLabelsForTrigFunctions");
  coder.encodeObjectForKey(statModel_, "statModelKey");
  // The member's static type does not offer the archiving interface, hence the cast. A keyboard
  // state that is null or cannot be coded leaves the key out, and the next load then starts with a
  // new, empty one.
  auto keys = std::dynamic_pointer_cast<NSObject>(mainKeyboardUserState_);
  if (keys && keys->supportsCoding()) coder.encodeObjectForKey(keys, "mainKeyboardUserStateModelKey");
  coder.encodeIntForKey(idleTimerState_, "idleTimerStateKey");
}

void Model::save() {
  // The converter keeps its own file; its save looks at no result.
  UnitConverterModel::ucm()->save();
  const std::string path = qvFilePath();
  // A new archiver for each save, so nothing from an earlier attempt can end up in the file.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  encodeWithCoder(*archiver);
  // Encoding has to be finished before archiveBytes() is asked for. The condition below tests from
  // left to right, so with an empty path or a failed encoding the write is not attempted and the
  // file on disk stays as it was.
  archiver->finishEncoding();
  // The atomic write leaves the previous file whole when the new one cannot be written.
  if (path.empty() || archiver->encodingFailed() || !NSAtomicFile::writeBytes(path, archiver->archiveBytes())) {
    // A failure is only logged; save() returns nothing, so callers cannot learn of it.
    NSString_QVAdditions::qvPrintLine("could not save the calculator archive at " + path);
  }
}

// Chooses between two layouts: the older one with a bare array of datasets and an index, and the
// present one with a whole HXStatModel. It needs versionStringOnPreviousLoad_ to be set already,
// which step 2 of decodeFromUnarchiver does.
void Model::loadStatsWithUnarchiver(NSKeyedUnarchiver& coder) {
  const double version = numericVersion(versionStringOnPreviousLoad_);
  // The class names must be mapped before the first dataset is decoded below, since a name is
  // resolved to a class at the moment its object is read.
  if (HXStatModel::mapOldClassNamesForArchiveVersion(coder, version)) {
    // Old archives of the run read their one-column datasets under the old name.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXUnivarStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
  }
  if (coder.containsValueForKey("datasetArray")) {
    // Without a numeric "iDataset" the first dataset, index 0, is the selected one.
    const NSInteger index = coder.containsNumberForKey("iDataset") ? coder.decodeIntegerForKey("iDataset") : 0;
    // The older layout wins: once "datasetArray" is present, "statModelKey" is not looked at, even
    // if the archive holds both.
    statModel_ = HXStatModel::modelWithOldDatasetArrayIDataset(arrayFor(coder, "datasetArray"), index);
    return;
  }
  auto stored = coder.decodeObjectOfClassForKey<HXStatModel>("statModelKey");
  // Guarantees a model in every case, so statModel_ is not null after an archive without
  // statistics.
  statModel_ = stored ? stored : alloc<HXStatModel>()->init();
}

// Fills the model from one unarchiver, in numbered steps whose order matters: the version string
// comes before the statistics and the graph type, which both depend on it, and each list comes
// before its names or heights. It assigns members as it goes, so an exception leaves the earlier
// ones changed. load() may run it twice on the same model, the second time with no data.
void Model::decodeFromUnarchiver(NSKeyedUnarchiver& coder) {
  // The unarchiver records a failure instead of throwing it, so this turns the record into an
  // exception. It is called at the start, before and after the large lists, and at the end, so a
  // broken archive is abandoned between groups of steps rather than after each value.
  auto check = [&coder] {
    if (coder.decodingFailed()) throw DecodingFailed();
  };
  check();
  // 1. The display mode, by device.
  if (UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad) {
    displayMode_ = intOr(coder, "displayModeEnumKey", 0);
    // The phone layout is not kept on a tablet: an archive that stores kPhoneDisplayMode gives
    // mode 0 there. Other devices ignore the stored mode altogether.
    if (displayMode_ == kPhoneDisplayMode) displayMode_ = 0;
  } else {
    displayMode_ = kPhoneDisplayMode;
  }
  // 2.
  trigLabelsForTrigFunctions_ = boolOr(coder, "trigLabelsForTrigFunctions", true);
  if (auto version = coder.decodeObjectOfClassForKey<NSString>("versionStringOnPreviousLoadKey")) {
    versionStringOnPreviousLoad_ = version->string();
  } else {
    // Clears a version left by an earlier pass, so that an archive without one is not judged by
    // the wrong version.
    versionStringOnPreviousLoad_.reset();
  }
  maxDigitsForDecimalNotation_ = intOr(coder, "maxDigitsForDecimalNotationKey", 9);
  sameScaleXAndY_ = coder.decodeBoolForKey("SameScaleXAndYKey");
  displayDigits_ = intOr(coder, "displayDigitsKey", 6);
  soundIsOn_ = coder.decodeBoolForKey("soundIsOnKey");
  soundVolume_ = 0.3;
  // 3.
  selectedUnitConverterPickerRows_ = NSMutableArray::array();
  if (auto rows = arrayFor(coder, "SelectedUnitConverterPickerRows")) {
    // Only row numbers are kept; nothing else can select a row.
    for (const auto& row : *rows) {
      // Entries that are not numbers, and negative ones, are left out: an array of 3, "x", -1, 7
      // becomes 3, 7.
      auto number = cast<NSNumber>(row);
      if (number && number->longLongValue() >= 0) selectedUnitConverterPickerRows_->addObject(number);
    }
  }
  setLargeFontsOnPhone(coder.decodeBoolForKey("LargeFontsOnPhoneKey"));
  commasInNumbers_ = boolOr(coder, "commasInNumbersKey", true);
  // Adds to the count instead of replacing it, so activations counted before the load are kept: 1
  // now and 41 stored give 42. A second pass without data adds 0, so the stored count does not go
  // in twice.
  nHasBecomeActive_ += coder.decodeIntForKey("nHasBecomeActiveKey");
  settingsHaveBeenAccessed_ = coder.decodeBoolForKey("settingsHaveBeenAccessedKey");
  idleTimerState_ = intOr(coder, "idleTimerStateKey", 0);
  // Depends on the device only; no stored value is read.
  orientationMode_ = UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 2 : 0;
  // 4.
  showAdditionalEquations_ = coder.decodeBoolForKey("showAdditionalEquationsKey");
  nSamplesForParametricGraph_ = intOr(coder, "nSamplesForParametricGraph", 1001);
  outputType_ = intOr(coder, "calculatorOutputType", 0);
  drawInequalityBoundaries_ = boolOr(coder, "drawInequalityBoundaries", true);
  loadGraphTypeNamesArray();
  // May be null after an archive without a game; the getter guessMyFunctionGameState() makes one
  // when it is first asked.
  gameState_ = coder.decodeObjectOfClassForKey<GuessMyFunctionGameState>("guessMyFunctionGameState");
  loadList(equations_, coder, "ModelEquationTokenArrays");
  polarGraphLinesType_ = intOr(coder, "polarGraphLinesTypeKey", 1);
  check();
  // 5.
  loadStatsWithUnarchiver(coder);
  // The named matrices, the matrix settings and the matrix history.
  decodeMatrixStateWithCoder(coder);
  loadList(parametricX_, coder, "ParametricXTokenArrays");
  loadList(parametricY_, coder, "ParametricYTokenArrays");
  loadList(complexParametric_, coder, "complexParametricTokenArraysKey");
  loadList(polarR_, coder, "PolarRTokenArrays");
  loadList(constants_, coder, "ConstantsArrays");
  if (auto names = arrayFor(coder, "ConstantsNameArrays"); names && constants_) {
    std::vector<std::string> kept;
    for (const auto& name : *names) {
      auto text = cast<NSString>(name);
      // An entry that is not a string becomes an empty name instead of being dropped. Dropping it
      // would move each later name one place forward, onto the wrong constant.
      kept.push_back(text ? text->string() : std::string());
    }
    constants_->setNameArray(kept);
  }
  // The oldest entry is at index 0, so trimming starts there. If maxHistory() were 100 and an
  // archive held 103 entries, the first three would go and the last 100 stay in order.
  loadList(history_, coder, "ModelHistoryTokenArrays");
  // The history keeps its newest entries only, however many an archive holds.
  if (auto entries = history_ ? history_->expressionTokenArrays() : nullptr) {
    while (entries->count() > static_cast<NSUInteger>(maxHistory())) entries->removeObjectAtIndex(0);
  }
  loadList(impliedFunctions_, coder, "impliedFunctionsTokenArrays");
  if (auto heights = arrayFor(coder, "impliedFunctionsLevelCurveHeights"); heights && impliedFunctions_) {
    impliedFunctions_->setLevelCurveHeightsArray(heights);
  }
  check();
  // 6.
  if (coder.containsValueForKey("xMinForGraphKey")) {
    // The members are set directly and repaired once, after all four are in, because a minimum and
    // a maximum can only be judged as a pair. A bound missing beside xMin reads as 0 before the
    // repair.
    xMinForGraph_ = coder.decodeDoubleForKey("xMinForGraphKey");
    xMaxForGraph_ = coder.decodeDoubleForKey("xMaxForGraphKey");
    yMinForGraph_ = coder.decodeDoubleForKey("yMinForGraphKey");
    yMaxForGraph_ = coder.decodeDoubleForKey("yMaxForGraphKey");
    repairGraphBounds();
  } else {
    resetGraphBounds();
  }
  tStartForParametricGraph_ = doubleOr(coder, "tStartForParametricGraph", 0.0);
  tEndForParametricGraph_ = doubleOr(coder, "tEndForParametricGraph", 10.0);
  // An archive without the programmable keys (or with something else under their key) starts
  // with none defined.
  auto keys = coder.decodeObjectOfClassForKey<HXKeyboardUserStateModel>("mainKeyboardUserStateModelKey");
  mainKeyboardUserState_ = keys ? keys : alloc<HXKeyboardUserStateModel>()->init();
  // The end of the t range starts at 10 in every launch.
  tEndForParametricGraph_ = 10.0;
  thetaStartForPolarGraph_ = doubleOr(coder, "thetaStartForPolarGraph", 0.0);
  thetaEndForPolarGraph_ = doubleOr(coder, "thetaEndForPolarGraph", kTwoPi);
  angleMode_ = coder.decodeInt32ForKey("Angle Mode");
  // The default comes from a function rather than a fixed number, so it is the same starting count
  // that the model uses elsewhere under that name.
  nEquationsForFunctionGraph_ = intOr(coder, "nEquationsForFunctionGraphKey", initialNEquationsForFunctionGraph());
  sigFigsOnMainKeyboard_ = boolOr(coder, "sigFigsOnMainKeyboard", false);
  putLabelsOnGraph_ = boolOr(coder, "PutLabelsOnGraphKey", true);
  unitConverterIsPushed_ = boolOr(coder, "UnitConverterIsPushed", false);
  shakeToResetGraph_ = boolOr(coder, "ShakeToResetKey", true);
  // 7. No tab exists yet, so the application delegate has nothing to rearrange.
  int type = intOr(coder, "Graph Mode", 0);
  // A number outside 0 to kGraphTypeCount - 1, such as -1, becomes the function graph before
  // setGraphType sees it.
  if (type < 0 || type >= kGraphTypeCount) type = kFunctionGraph;
  setGraphType(type);
  // Translates the old numbering. "7.5.1" reads as 7.5 and is still converted, "8.0" is not, and a
  // missing version counts as 0 and is. Types 0 to 2 pass unchanged. The else below keeps a type
  // that was just converted from being tested, and converted, a second time.
  if (graphType_ > 2 && numericVersion(versionStringOnPreviousLoad_) <= kLastVersionWithOldGraphTypes) {
    if (graphType_ == 3)
      setGraphType(kGuessMyFunctionGraph);
    else if (graphType_ == 4)
      setGraphType(kStatisticsGraph);
  }
  graphGridLineType_ = intOr(coder, "GraphGridLinetype", 0);
  graphBackgroundIsBlack_ = boolOr(coder, "GraphBackgroundIsBlack", false);
  whichKeyboard_ = intOr(coder, "WhichKeyboard", 0);
  whichKeyboardMatrixEntry_ = intOr(coder, "WhichKeyboardMatrixEntry", 0);
  roundSmallPartsOfComplexNumbers_ = boolOr(coder, "RoundComplexNumbers", true);
  inequalityArray_ = NSMutableArray::array();
  if (auto inequalities = arrayFor(coder, "InequalityArrayKeyNew")) {
    for (const auto& inequality : *inequalities) {
      // Entries of another class are skipped and the loop below fills up to four with new ones at
      // the end. Four stored entries with a bad second one therefore give the first, third and
      // fourth, then an empty one.
      if (cast<InequalityTokens>(inequality)) inequalityArray_->addObject(inequality);
    }
  }
  while (inequalityArray_->count() < 4) inequalityArray_->addObject(alloc<InequalityTokens>()->init());
  // 8.
  iOnMainKeyboard_ = false;
  // This flag overrules the graph type settled in step 7, so it has to be read after it.
  if (coder.decodeBoolForKey("playingGuessMyFunctionGame")) setGraphType(kGuessMyFunctionGraph);
  check();
}

// Builds the parts that are not archived, reads the file and decodes it. If that throws, a second
// pass over empty data supplies the defaults. Failures in either pass are logged and go no
// further, so callers get no sign of them.
void Model::load() {
  debugModel_ = alloc<DebugModel>()->init();
  matrixCalculatorDisplayModel_ = alloc<ExpressionWithTokenArray>()->init();
  quantityArray_ = nullptr;
  // The lists are made once; a later load fills the same objects again.
  if (!equations_) makeExpressionLists();
  std::string bytes;
  const std::string path = qvFilePath();
  if (!path.empty()) {
    // When nothing could be read, bytes stays empty, and an empty archive is decoded in the same
    // way as a real one. The limit bounds how much is read from the file.
    if (auto read = NSAtomicFile::readBytes(path, NSPropertyListLimits::kMaxBytes)) bytes = std::move(*read);
  }
  // Each pass gets an unarchiver of its own, since the first one may be in a failed state. The
  // allowed names are set before it is handed out, so no object is decoded without them.
  auto unarchiverFor = [](std::string data) {
    auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(data));
    unarchiver->setAllowedClassNames(archivedClassNames());
    return unarchiver;
  };
  try {
    decodeFromUnarchiver(*unarchiverFor(std::move(bytes)));
  } catch (const std::exception&) {
    // What the first pass stored stays where the empty pass does not overwrite it.
    NSString_QVAdditions::qvPrintLine("catch");
    try {
      // Without keys, each value read with a default gets that default. Lists are an exception: a
      // missing key leaves in them whatever the first pass had loaded.
      decodeFromUnarchiver(*unarchiverFor(std::string()));
    } catch (const std::exception&) {
      NSString_QVAdditions::qvPrintLine("catch");
    }
  }
}
