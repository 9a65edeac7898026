#pragma once
// The application model: the one object that holds everything the user has typed or chosen in
// every tab. Views read it through Model::m() and write back through its setters; it is filled from
// its archive once at launch and written back when the application stops. It is the engine's context
// (EngineContext), installed when it is made: the engine reads its settings and lists on every call,
// never caching them.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/expression/EngineContext.h"
#include "Classes/expression/KeyboardUserState.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "QVLibrary/Classes/foundation/QVFilePathObject.h"

class CalculationList;
class DebugModel;
class Expression;
class ExpressionList;
class ExpressionListNaming;
class ExpressionWithLevelCurveHeightsList;
class ExpressionWithTokenArray;
class GuessMyFunctionGameState;
class HXStatModel;
class MatrixList;
class NSCoder;
class MatrixModel;
class NSKeyedArchiver;
class NSKeyedUnarchiver;
class NSNotification;
class NamedExpressionList;

// What the model asks of the application when the graph type changes: the start-up implements it
// and rearranges the tabs.
class ModelApplicationDelegate {
 public:
  virtual ~ModelApplicationDelegate() = default;
  virtual void reorderReferenceAndTableWithReferenceFirst(bool referenceFirst) = 0;
  virtual void updateEquationsAndGraphViewControllersAnimated(bool animated) = 0;
};

inline constexpr const char* QVFontSizeDidChangeNotification = "QVFontSizeDidChangeNotification";
inline constexpr const char* UIDeviceBatteryStateDidChangeNotification = "UIDeviceBatteryStateDidChangeNotification";

class Model : public QVFilePathObject, public EngineContext {
  NS_CLASS(Model, QVFilePathObject)

  enum GraphType : int {
    kFunctionGraph = 0,
    kPolarGraph,
    kParametricGraph,
    kImplicitGraph,
    kInequalityGraph,
    kGuessMyFunctionGraph,
    kStatisticsGraph
  };
  static constexpr int kGraphTypeCount = 7;
  static constexpr int kPhoneDisplayMode = 4;

  // The shared instance, created with its lists on first use (the archive is read by load()).
  static Ref<Model> m();
  // Installs a fresh model (or the given one) as the shared instance; tests start from it.
  static Ref<Model> installFreshModelForTesting(Ref<Model> model = nullptr);

  Ref<Model> init();
  // There is one model: a copy is the model itself.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(shared_from_this()); }

  // --- The archive ("Calculator archive" in Documents) ---
  std::string qvFilename() const override { return "Calculator archive"; }
  // Writes every key atomically; a failed write logs one line and keeps the old file.
  void save();
  // Reads the file; a missing file gives every default, a broken one what could be read.
  void load();
  // The keys, written at the archive's top level (save() adds the unit converter's save).
  void encodeWithCoder(NSCoder& coder) const override;
  bool supportsCoding() const override { return true; }
  // Every class the archive may hold, for the unarchiver's allow-list.
  static std::set<std::string> archivedClassNames();

  // --- Expression lists ---
  static constexpr int32_t maxEquations() { return 50; }
  static constexpr int32_t maxFunctions() { return 50; }
  static constexpr int32_t maxConstants() { return 50; }
  static constexpr int32_t maxHistory() { return 50; }
  static constexpr int32_t initialNEquationsForFunctionGraph() { return 9; }
  // A new list of maxEquations entries named "y1" ... with the variable "x".
  static Ref<ExpressionList> newEquationsExpressionList();
  Ref<ExpressionList> equations() const override { return equations_; }
  void setEquations(const Ref<ExpressionList>& list) { equations_ = list; }
  // The game's list while the game is played, else the function equations.
  Ref<ExpressionList> currentEquations() override;
  Ref<ExpressionList> equationsForGuessMyFunctionGame();
  // The calculator history: at most 50 entries, the oldest dropped.
  Ref<ExpressionList> history() const { return history_; }
  void setHistory(const Ref<ExpressionList>& list) { history_ = list; }
  Ref<ExpressionList> parametricX() const { return parametricX_; }
  Ref<ExpressionList> parametricY() const { return parametricY_; }
  Ref<ExpressionList> complexParametric() const { return complexParametric_; }
  Ref<ExpressionList> polarR() const { return polarR_; }
  Ref<ExpressionWithLevelCurveHeightsList> impliedFunctions() const { return impliedFunctions_; }
  // The user-defined constants "@k1" ... "@k50".
  Ref<NamedExpressionList> constants() const override { return constants_; }
  void setConstants(const Ref<NamedExpressionList>& list);
  // The names of the user-defined constants ("@k1" ...); nil until the constant list exists.
  std::shared_ptr<ExpressionListNaming> constantNames() const override { return constantNames_; }
  void setConstantNames(std::shared_ptr<ExpressionListNaming> names) { constantNames_ = names; }

  // --- Other owned objects ---
  // The ten named matrices, always resizable.
  Ref<MatrixList> matrices() const { return matrices_; }
  void setMatrices(const Ref<MatrixList>& list) { matrices_ = list; }
  // The named matrix of that name among matrices(), for the parser.
  Ref<Expression> namedMatrixWithName(const std::string& name) override;
  // The matrix settings, which are also the shared MatrixModel.
  Ref<MatrixModel> matrixModel() const { return matrixModel_; }
  void setMatrixModel(const Ref<MatrixModel>& settings);
  // The shared matrix settings' rounding of nearly integer entries of an inverse.
  bool matrixRoundToIntegers() const override;
  // The matrix calculator's history.
  Ref<CalculationList> matrixHistory() const { return matrixHistory_; }
  void setMatrixHistory(const Ref<CalculationList>& list) { matrixHistory_ = list; }
  // The matrix state in the model's archive: "matricesKey", "MatrixModelKey", "matrixHistoryKey".
  // Reading takes each object from the archive where it is there and of its class, else a new
  // one; the named matrices are then made resizable and the settings become the shared instance.
  void encodeMatrixStateWithCoder(NSCoder& coder) const;
  void decodeMatrixStateWithCoder(NSCoder& coder);

  // The inequalities (InequalityTokens); at least 4 after every load.
  Ref<NSMutableArray> inequalityArray() const { return inequalityArray_; }
  void setInequalityArray(const Ref<NSMutableArray>& inequalities) { inequalityArray_ = inequalities; }
  Ref<ExpressionWithTokenArray> matrixCalculatorDisplayModel() const { return matrixCalculatorDisplayModel_; }
  void setMatrixCalculatorDisplayModel(const Ref<ExpressionWithTokenArray>& entry) {
    matrixCalculatorDisplayModel_ = entry;
  }
  Ref<HXStatModel> statModel() const { return statModel_; }
  void setStatModel(const Ref<HXStatModel>& model) { statModel_ = model; }
  // The programmable keys of the main keyboard (an HXKeyboardUserStateModel); a new model and an
  // archive without them start with none defined.
  std::shared_ptr<KeyboardUserState> mainKeyboardUserStateModel() const override { return mainKeyboardUserState_; }
  void setMainKeyboardUserStateModel(std::shared_ptr<KeyboardUserState> state) { mainKeyboardUserState_ = state; }
  // Made, with its first turn started, when none exists.
  Ref<GuessMyFunctionGameState> guessMyFunctionGameState();
  Ref<GuessMyFunctionGameState> existingGuessMyFunctionGameState() const { return gameState_; }
  void setGuessMyFunctionGameState(const Ref<GuessMyFunctionGameState>& state) { gameState_ = state; }
  // One entry per graph type: a name, or a dictionary with "content" (and "shortContent", "hint").
  Ref<NSMutableArray> graphTypeNamesArray() const { return graphTypeNamesArray_; }
  void loadGraphTypeNamesArray();
  // The "Indirect Lookups" resource, read once; shared by every caller, so never changed.
  Ref<NSDictionary> indirectLookupDictionary();
  const std::optional<std::string>& versionStringOnPreviousLoad() const { return versionStringOnPreviousLoad_; }
  void setVersionStringOnPreviousLoad(const std::optional<std::string>& version) {
    versionStringOnPreviousLoad_ = version;
  }
  // Legacy unit-converter state, kept only so that it survives.
  Ref<NSMutableArray> quantityArray() const { return quantityArray_; }
  Ref<NSMutableArray> selectedUnitConverterPickerRows() const { return selectedUnitConverterPickerRows_; }
  void setSelectedUnitConverterPickerRows(const Ref<NSMutableArray>& rows) { selectedUnitConverterPickerRows_ = rows; }

  // --- Graph window and graph settings ---
  double xMinForGraph() const { return xMinForGraph_; }
  void setXMinForGraph(double x) { xMinForGraph_ = x; }
  // The maximum, first raised just above the minimum when it does not exceed it.
  double xMaxForGraph();
  void setXMaxForGraph(double x) { xMaxForGraph_ = x; }
  double yMinForGraph() const { return yMinForGraph_; }
  void setYMinForGraph(double y) { yMinForGraph_ = y; }
  double yMaxForGraph();
  void setYMaxForGraph(double y) { yMaxForGraph_ = y; }
  // −10 to 3210/319 by −10 to 10.
  void resetGraphBounds();
  bool sameScaleXAndY() const { return sameScaleXAndY_; }
  void setSameScaleXAndY(bool on) { sameScaleXAndY_ = on; }
  int graphType() const { return graphType_; }
  // A change asks the application delegate to rearrange the tabs.
  void setGraphType(int type);
  bool playingGuessMyFunctionGame() const { return graphType_ == kGuessMyFunctionGraph; }
  void setPlayingGuessMyFunctionGame(bool playing) { setGraphType(playing ? kGuessMyFunctionGraph : kFunctionGraph); }
  // The stored count kept within 1 to 9, the choices of the settings: an archive may hold any
  // number, and the graph has nine colours and eleven label rows.
  int nEquationsForFunctionGraph() const { return std::clamp(nEquationsForFunctionGraph_, 1, 9); }
  void setNEquationsForFunctionGraph(int n) { nEquationsForFunctionGraph_ = n; }
  int polarGraphLinesType() const { return polarGraphLinesType_; }
  void setPolarGraphLinesType(int type) { polarGraphLinesType_ = type; }
  double thetaStartForPolarGraph() const { return thetaStartForPolarGraph_; }
  void setThetaStartForPolarGraph(double theta) { thetaStartForPolarGraph_ = theta; }
  double thetaEndForPolarGraph() const { return thetaEndForPolarGraph_; }
  void setThetaEndForPolarGraph(double theta) { thetaEndForPolarGraph_ = theta; }
  double thetaStartDegreesForPolarGraph() const;
  void setThetaStartDegreesForPolarGraph(double degrees);
  double thetaEndDegreesForPolarGraph() const;
  void setThetaEndDegreesForPolarGraph(double degrees);
  double tStartForParametricGraph() const { return tStartForParametricGraph_; }
  void setTStartForParametricGraph(double t) { tStartForParametricGraph_ = t; }
  double tEndForParametricGraph() const { return tEndForParametricGraph_; }
  void setTEndForParametricGraph(double t) { tEndForParametricGraph_ = t; }
  int nSamplesForParametricGraph() const { return nSamplesForParametricGraph_; }
  void setNSamplesForParametricGraph(int n) { nSamplesForParametricGraph_ = n; }
  bool putLabelsOnGraph() const { return putLabelsOnGraph_; }
  void setPutLabelsOnGraph(bool on) { putLabelsOnGraph_ = on; }
  bool shakeToResetGraph() const { return shakeToResetGraph_; }
  void setShakeToResetGraph(bool on) { shakeToResetGraph_ = on; }
  int graphGridLineType() const { return graphGridLineType_; }
  void setGraphGridLineType(int type) { graphGridLineType_ = type; }
  bool graphBackgroundIsBlack() const { return graphBackgroundIsBlack_; }
  void setGraphBackgroundIsBlack(bool on) { graphBackgroundIsBlack_ = on; }
  bool trigLabelsForTrigFunctions() const { return trigLabelsForTrigFunctions_; }
  void setTrigLabelsForTrigFunctions(bool on) { trigLabelsForTrigFunctions_ = on; }
  bool drawInequalityBoundaries() const { return drawInequalityBoundaries_; }
  void setDrawInequalityBoundaries(bool on) { drawInequalityBoundaries_ = on; }
  bool showAdditionalEquations() const { return showAdditionalEquations_; }
  void setShowAdditionalEquations(bool on) { showAdditionalEquations_ = on; }

  // --- Display and calculation settings ---
  // 0 radians, 1 degrees: the engine context's, named here for the model's properties.
  int angleMode() const { return EngineContext::angleMode(); }
  void setAngleMode(int mode) { EngineContext::setAngleMode(mode); }
  // "Radians" or "Degrees".
  std::string angleModeAsString() const { return angleMode_ == 1 ? "Degrees" : "Radians"; }
  // Decimal places shown.
  int displayDigits() const override { return displayDigits_; }
  void setDisplayDigits(int digits) { displayDigits_ = digits; }
  // The power of ten from which numbers are written in scientific notation.
  int maxDigitsForDecimalNotation() const override { return maxDigitsForDecimalNotation_; }
  void setMaxDigitsForDecimalNotation(int digits) { maxDigitsForDecimalNotation_ = digits; }
  bool trailingZeroes() const override { return trailingZeroes_; }
  void setTrailingZeroes(bool on) { trailingZeroes_ = on; }
  bool commasInNumbers() const override { return commasInNumbers_; }
  void setCommasInNumbers(bool on) { commasInNumbers_ = on; }
  // 0 decimal, 1 fraction, 2 mixed number.
  int outputType() const override { return outputType_; }
  void setOutputType(int type) { outputType_ = type; }
  // The output type's name ("toDecimal", "toFraction", "toMixedNumber"); none for another value.
  std::optional<std::string> calculatorOutputTypeAsString() const;
  bool sigFigsOnMainKeyboard() const { return sigFigsOnMainKeyboard_; }
  void setSigFigsOnMainKeyboard(bool on) { sigFigsOnMainKeyboard_ = on; }
  bool roundSmallPartsOfComplexNumbers() const { return roundSmallPartsOfComplexNumbers_; }
  void setRoundSmallPartsOfComplexNumbers(bool on) { roundSmallPartsOfComplexNumbers_ = on; }
  // 1e-12 when small complex parts are rounded, else 0.
  double complexRoundingThreshold() const override { return roundSmallPartsOfComplexNumbers_ ? 1e-12 : 0.0; }

  // --- Keyboard, sound and device settings ---
  int whichKeyboard() const { return whichKeyboard_; }
  void setWhichKeyboard(int keyboard) { whichKeyboard_ = keyboard; }
  int whichKeyboardMatrixEntry() const { return whichKeyboardMatrixEntry_; }
  void setWhichKeyboardMatrixEntry(int keyboard) { whichKeyboardMatrixEntry_ = keyboard; }
  bool iOnMainKeyboard() const { return iOnMainKeyboard_; }
  void setIOnMainKeyboard(bool on) { iOnMainKeyboard_ = on; }
  // Tablet portrait key size: 0 small keys, 1 large keys; 4 on a phone.
  int displayMode() const { return displayMode_; }
  void setDisplayMode(int mode) { displayMode_ = mode; }
  // On a tablet a stored phone mode first becomes 0.
  bool displayModeIsWide();
  bool largeFontsOnPhone() const { return largeFontsOnPhone_; }
  // A change posts QVFontSizeDidChangeNotification.
  void setLargeFontsOnPhone(bool on);
  bool soundIsOn() const { return soundIsOn_; }
  void setSoundIsOn(bool on) { soundIsOn_ = on; }
  double soundVolume() const { return soundVolume_; }
  void setSoundVolume(double volume) { soundVolume_ = volume; }
  // 0 the platform's rule, 1 off while not on battery, 2 always off.
  int idleTimerState() const { return idleTimerState_; }
  void setIdleTimerState(int state) { idleTimerState_ = state; }
  void updateIdleTimer();
  int orientationMode() const { return orientationMode_; }
  void setOrientationMode(int mode) { orientationMode_ = mode; }
  // 0 tablet wide, 1 tablet narrow, 2 tablet landscape, 3 phone with large fonts, 4 phone.
  int keyboardGeometry();
  int fontSizeMode();

  // --- Application state ---
  // The life-cycle log of this run, made new by every load and never archived.
  Ref<DebugModel> debugModel() const { return debugModel_; }
  bool unitConverterIsPushed() const { return unitConverterIsPushed_; }
  void setUnitConverterIsPushed(bool on) { unitConverterIsPushed_ = on; }
  bool settingsHaveBeenAccessed() const { return settingsHaveBeenAccessed_; }
  void setSettingsHaveBeenAccessed(bool on) { settingsHaveBeenAccessed_ = on; }
  int nHasBecomeActive() const { return nHasBecomeActive_; }
  void setNHasBecomeActive(int n) { nHasBecomeActive_ = n; }
  bool shouldShowSettingsTip() const { return false; }

  // --- Derived values ---
  int nEquationsForCurrentGraph() const;
  int nIndependentVariablesForGraphing() const;
  int graphLinesType() const;
  // The list of an entering mode; nil for modes without one (an unknown mode is reported).
  Ref<ExpressionList> expressionListForEntering(int mode);
  std::optional<std::vector<std::string>> availableNonDummyVariablesForEntering(int mode);
  std::vector<std::string> availableDummyVariables() const { return {}; }
  std::optional<std::vector<std::string>> availableVariablesForEntering(int mode);
  bool currentTrigLabelsForTrigFunctions();
  bool explainFailureToGraph();
  // 0 none, 1 solid, 2 dotted.
  int inequalityBoundaryTypeForInequality(const Ref<Expression>& inequality) const;

  // The application's tab handling; none in tests and before start-up.
  void setApplicationDelegate(const std::weak_ptr<ModelApplicationDelegate>& delegate) {
    applicationDelegate_ = delegate;
  }

 private:
  void makeExpressionLists();
  void makeMatrixState();
  bool isTablet() const;
  void batteryStateDidChange(const Ref<NSNotification>&) { updateIdleTimer(); }
  // One pass over the archive's keys; throws when the data cannot be decoded.
  void decodeFromUnarchiver(NSKeyedUnarchiver& coder);
  void loadStatsWithUnarchiver(NSKeyedUnarchiver& coder);
  void repairGraphBounds();

  Ref<ExpressionList> equations_;
  Ref<ExpressionList> history_;
  Ref<DebugModel> debugModel_;
  Ref<ExpressionList> parametricX_;
  Ref<ExpressionList> parametricY_;
  Ref<ExpressionList> complexParametric_;
  Ref<ExpressionList> polarR_;
  Ref<ExpressionWithLevelCurveHeightsList> impliedFunctions_;
  Ref<NamedExpressionList> constants_;
  std::shared_ptr<ExpressionListNaming> constantNames_;
  Ref<MatrixList> matrices_;
  Ref<MatrixModel> matrixModel_;
  Ref<CalculationList> matrixHistory_;
  Ref<NSMutableArray> inequalityArray_;
  Ref<ExpressionWithTokenArray> matrixCalculatorDisplayModel_;
  Ref<HXStatModel> statModel_;
  std::shared_ptr<KeyboardUserState> mainKeyboardUserState_;
  Ref<GuessMyFunctionGameState> gameState_;
  Ref<NSMutableArray> graphTypeNamesArray_;
  Ref<NSDictionary> indirectLookupDictionary_;
  bool indirectLookupsRead_ = false;
  std::optional<std::string> versionStringOnPreviousLoad_;
  Ref<NSMutableArray> quantityArray_;
  Ref<NSMutableArray> selectedUnitConverterPickerRows_;
  std::weak_ptr<ModelApplicationDelegate> applicationDelegate_;

  double xMinForGraph_ = -10.0;
  double xMaxForGraph_ = 3210.0 / 319.0;
  double yMinForGraph_ = -10.0;
  double yMaxForGraph_ = 10.0;
  bool sameScaleXAndY_ = false;
  int graphType_ = 0;
  int nEquationsForFunctionGraph_ = 9;
  int polarGraphLinesType_ = 1;
  double thetaStartForPolarGraph_ = 0.0;
  double thetaEndForPolarGraph_ = 6.283185307179586;
  double tStartForParametricGraph_ = 0.0;
  double tEndForParametricGraph_ = 10.0;
  int nSamplesForParametricGraph_ = 1001;
  bool putLabelsOnGraph_ = true;
  bool shakeToResetGraph_ = true;
  int graphGridLineType_ = 0;
  bool graphBackgroundIsBlack_ = false;
  bool trigLabelsForTrigFunctions_ = true;
  bool drawInequalityBoundaries_ = true;
  bool showAdditionalEquations_ = false;
  int displayDigits_ = 6;
  int maxDigitsForDecimalNotation_ = 9;
  bool trailingZeroes_ = false;
  bool commasInNumbers_ = true;
  int outputType_ = 0;
  bool sigFigsOnMainKeyboard_ = false;
  bool roundSmallPartsOfComplexNumbers_ = true;
  int whichKeyboard_ = 0;
  int whichKeyboardMatrixEntry_ = 0;
  bool iOnMainKeyboard_ = false;
  int displayMode_ = 0;
  bool largeFontsOnPhone_ = false;
  bool soundIsOn_ = false;
  double soundVolume_ = 0.3;
  int idleTimerState_ = 0;
  int orientationMode_ = 0;
  bool unitConverterIsPushed_ = false;
  bool settingsHaveBeenAccessed_ = false;
  int nHasBecomeActive_ = 0;
};
