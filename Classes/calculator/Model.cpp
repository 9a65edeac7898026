/*
 * Creates the shared application model and answers the questions that need more than a plain field
 * read. Model::m() builds it under a lock: init, then the expression lists and matrix state, then
 * installation as the engine's context. The other methods derive values from the stored state,
 * such as the list for an entering mode or the keyboard geometry. Several of them also write as
 * they answer: the graph maxima repair the bounds, displayModeIsWide corrects the stored mode, and
 * the game state and lookup table are made on first request.
 */
#include "Classes/calculator/Model.h"

#include <cmath>
#include <mutex>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/matrices/CalculationList.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIGeometry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// Recursive, so that creating the instance may reach code that asks for it again.
std::recursive_mutex& modelLock() {
  // A function-local static is made on first use, so a call during the static initialisation of
  // another source file still finds it ready.
  static std::recursive_mutex lock;
  return lock;
}
Ref<Model>& sharedModel() {
  static Ref<Model> model;
  return model;
}
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Makes no expression lists or matrices: these stay null until makeExpressionLists runs.
Ref<Model> Model::init() {
  NSObject::init();
  mainKeyboardUserState_ = alloc<HXKeyboardUserStateModel>()->init();
  return self<Model>();
}

Ref<Model> Model::m() {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  auto& model = sharedModel();
  if (!model) {
    // The reference assigns the shared pointer before the lists are made, so a nested m() from
    // makeExpressionLists gets this same object. During init the pointer is still null, so init
    // must not reach m().
    model = alloc<Model>()->init();
    model->makeExpressionLists();
    // Installed last, so the engine is not handed a model without lists.
    EngineContext::install(model);
  }
  return model;
}

Ref<Model> Model::installFreshModelForTesting(Ref<Model> model) {
  std::lock_guard<std::recursive_mutex> guard(modelLock());
  if (!model) model = alloc<Model>()->init();
  // The equations stand for all the lists here: a given model that already has them keeps
  // everything it holds.
  if (!model->equations_) model->makeExpressionLists();
  sharedModel() = model;
  EngineContext::install(model);
  return sharedModel();
}

// The header repeats these limits as plain numbers; the build stops if they drift from those of
// the list classes.
static_assert(Model::maxEquations() == ExpressionList::kMaxFunctionEquations);
static_assert(Model::maxConstants() == NamedExpressionList::kMaxUserConstants);

Ref<ExpressionList> Model::newEquationsExpressionList() { return ExpressionList::newFunctionEquationsList(); }

namespace {
// Four entries match the 4 that nEquationsForCurrentGraph answers for the graph types other than
// the function graph and the game.
Ref<ExpressionList> listOfFour(const std::string& function, const std::string& variables) {
  auto list = alloc<ExpressionList>()->initWithMax(4);
  list->setFunctionName(function);
  list->setVariableNameString(variables);
  return list;
}
}  // namespace

void Model::makeExpressionLists() {
  equations_ = newEquationsExpressionList();
  history_ = alloc<ExpressionList>()->initWithMaxN(maxHistory(), 0);
  parametricX_ = listOfFour("x", "t");
  parametricY_ = listOfFour("y", "t");
  complexParametric_ = listOfFour("z", "t");
  // Goes through the setter so that constantNames_ follows the new list.
  setConstants(NamedExpressionList::newUserConstantsList());
  polarR_ = listOfFour("r", "θ");
  impliedFunctions_ = alloc<ExpressionWithLevelCurveHeightsList>()->initWithMax(4);
  impliedFunctions_->setFunctionName("f");
  impliedFunctions_->setVariableNameString("x, y");
  makeMatrixState();
}

void Model::makeMatrixState() {
  matrices_ = alloc<MatrixList>()->init();
  matrices_->setAllResizable(true);
  setMatrixModel(alloc<MatrixModel>()->init());
  matrixHistory_ = alloc<CalculationList>()->initWithParentCalculationList(nullptr);
}

void Model::setMatrixModel(const Ref<MatrixModel>& settings) {
  matrixModel_ = settings;
  // The singularity test and the settings screen read the shared instance.
  MatrixModel::setM(settings);
}

void Model::setConstants(const Ref<NamedExpressionList>& list) {
  constants_ = list;
  // The token texts name the constants through the list.
  constantNames_ = list;
}

Ref<ExpressionList> Model::currentEquations() {
  return playingGuessMyFunctionGame() ? equationsForGuessMyFunctionGame() : equations_;
}

Ref<ExpressionList> Model::equationsForGuessMyFunctionGame() { return guessMyFunctionGameState()->gameEquations(); }

Ref<GuessMyFunctionGameState> Model::guessMyFunctionGameState() {
  if (!gameState_) {
    // Stored before the turn starts, so a request for the state from within startTurn would get
    // this object and not begin another game.
    gameState_ = alloc<GuessMyFunctionGameState>()->init();
    gameState_->startTurn();
  }
  return gameState_;
}

void Model::loadGraphTypeNamesArray() {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType("GraphTypeNames", "plist");
  auto names = path.empty() ? nullptr : NSArray::arrayWithContentsOfFile(path);
  checkCondition(names != nullptr);
  // Dictionaries are not unwrapped, so an entry keeps its "shortContent" and "hint" beside its
  // "content"; only entries whose requirements are not met go.
  auto trimmed =
      names ? cast<NSMutableArray>(HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(
                  NSMutableArray::arrayWithArray(names), HXRequirementsProtocolHelper::genericMetRequirements(), false))
            : nullptr;
  // A failed read leaves an empty array, not null.
  graphTypeNamesArray_ = trimmed ? trimmed : NSMutableArray::array();
}

Ref<NSDictionary> Model::indirectLookupDictionary() {
  if (!indirectLookupsRead_) {
    // Set before the read, so a failed read is reported once and not tried again; later calls then
    // return null.
    indirectLookupsRead_ = true;
    const std::string path = NSBundle::mainBundle()->pathForResourceOfType("Indirect Lookups", "plist");
    auto read = path.empty() ? nullptr : NSDictionary::dictionaryWithContentsOfFile(path);
    checkCondition(read != nullptr);
    // Every caller shares the table, so no caller may change it or anything in it.
    if (read) indirectLookupDictionary_ = NSDictionary_QVAdditions::copyQVDeep(read);
  }
  return indirectLookupDictionary_;
}

// --- Graph window ---

namespace {
// The smallest maximum above the minimum: minimum + 1e-9, or the next double where that addition
// is lost to rounding.
double raisedMaximum(double minimum) {
  // Near 1e8 neighbouring doubles lie about 1.5e-8 apart, so adding 1e-9 gives the minimum back
  // and nextafter has to supply the larger value.
  const double raised = minimum + 1e-9;
  return raised > minimum ? raised : std::nextafter(minimum, INFINITY);
}
}  // namespace

// One NaN among the four bounds resets them all. The maximum getters call this and the minimum
// getters do not, so a caller that needs a repaired pair reads the maximum first.
void Model::repairGraphBounds() {
  if (std::isnan(xMinForGraph_) || std::isnan(xMaxForGraph_) || std::isnan(yMinForGraph_) ||
      std::isnan(yMaxForGraph_)) {
    resetGraphBounds();
  }
}

double Model::xMaxForGraph() {
  repairGraphBounds();
  // With minimum 5 and maximum 3 the stored maximum becomes 5.000000001. The first test is needed
  // for large minimums, where adding 1e-9 changes nothing and the second test would accept a
  // maximum equal to the minimum.
  if (!(xMaxForGraph_ > xMinForGraph_) || xMaxForGraph_ < xMinForGraph_ + 1e-9)
    xMaxForGraph_ = raisedMaximum(xMinForGraph_);
  return xMaxForGraph_;
}

double Model::yMaxForGraph() {
  repairGraphBounds();
  if (!(yMaxForGraph_ > yMinForGraph_) || yMaxForGraph_ < yMinForGraph_ + 1e-9)
    yMaxForGraph_ = raisedMaximum(yMinForGraph_);
  return yMaxForGraph_;
}

void Model::resetGraphBounds() {
  setYMinForGraph(-10.0);
  setXMinForGraph(-10.0);
  setYMaxForGraph(10.0);
  setXMaxForGraph(3210.0 / 319.0);
}

void Model::setGraphType(int type) {
  // Setting the same type again does not rearrange the tabs.
  if (type == graphType_) return;
  // Stored before the delegate is called, so a delegate that reads the model finds the new type.
  // Without a delegate the type is just stored.
  graphType_ = type;
  if (auto delegate = applicationDelegate_.lock()) {
    delegate->reorderReferenceAndTableWithReferenceFirst(type != kGuessMyFunctionGraph);
    delegate->updateEquationsAndGraphViewControllersAnimated(false);
  }
}

// The angles are stored in radians and these four methods convert on the way: setting 180 degrees
// stores π, and the default end of 2π reads as 360.
double Model::thetaStartDegreesForPolarGraph() const { return thetaStartForPolarGraph_ * 180.0 / kPi; }
void Model::setThetaStartDegreesForPolarGraph(double degrees) { thetaStartForPolarGraph_ = degrees * kPi / 180.0; }
double Model::thetaEndDegreesForPolarGraph() const { return thetaEndForPolarGraph_ * 180.0 / kPi; }
void Model::setThetaEndDegreesForPolarGraph(double degrees) { thetaEndForPolarGraph_ = degrees * kPi / 180.0; }

// --- Display and device ---

std::optional<std::string> Model::calculatorOutputTypeAsString() const {
  switch (outputType_) {
    case 0: return std::string(ExpressionTexts::kFormToDecimal);
    case 1: return std::string(ExpressionTexts::kFormToFraction);
    case 2: return std::string(ExpressionTexts::kFormToMixedNumber);
    default: return std::nullopt;
  }
}

bool Model::isTablet() const { return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad; }

bool Model::displayModeIsWide() {
  if (isTablet() && displayMode_ == kPhoneDisplayMode) {
    displayMode_ = 0;
    return true;
  }
  return displayMode_ == 0;
}

void Model::setLargeFontsOnPhone(bool on) {
  if (on == largeFontsOnPhone_) return;
  largeFontsOnPhone_ = on;
  // Posted after the change, so observers that read the setting get the new value.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVFontSizeDidChangeNotification, self<Model>());
}

void Model::updateIdleTimer() {
  auto center = NSNotificationCenter::defaultCenter();
  // Removing first keeps a single registration however often this runs; in state 1 each battery
  // notification leads back here through batteryStateDidChange.
  center->removeObserverNameObject(this, UIDeviceBatteryStateDidChangeNotification, nullptr);
  auto application = UIApplication::sharedApplication();
  if (idleTimerState_ == 1) {
    center->addObserverSelectorNameObject(self<Model>(), &Model::batteryStateDidChange,
                                          UIDeviceBatteryStateDidChangeNotification, nullptr);
    auto device = UIDevice::currentDevice();
    // UIKit reports the battery state as unknown unless monitoring is on, so this must precede the
    // read.
    device->setBatteryMonitoringEnabled(true);
    const auto state = device->batteryState();
    // An unknown state is treated like external power, so the idle timer stays on only when the
    // device is known to run on its battery.
    application->setIdleTimerDisabled(state == UIDeviceBatteryStateUnknown || state == UIDeviceBatteryStateCharging ||
                                      state == UIDeviceBatteryStateFull);
  } else {
    application->setIdleTimerDisabled(idleTimerState_ == 2);
  }
}

int Model::keyboardGeometry() {
  if (!isTablet()) return largeFontsOnPhone_ ? 3 : 4;
  // Tested before the display mode, so a tablet in landscape gives 2 whichever key size is stored.
  if (UIInterfaceOrientationIsLandscape(UIApplication::sharedApplication()->statusBarOrientation())) return 2;
  return displayModeIsWide() ? 0 : 1;
}

int Model::fontSizeMode() {
  // Indexed by keyboardGeometry(): tablet wide gives 2, tablet narrow and landscape 3, a phone
  // with large fonts 1 and a plain phone 0. A new geometry needs an entry here and a wider range
  // check below.
  static constexpr int kModes[] = {2, 3, 3, 1, 0};
  const int geometry = keyboardGeometry();
  if (geometry < 0 || geometry > 4) {
    reportErrorCondition();
    return 1;
  }
  return kModes[geometry];
}

// --- Derived values ---

int Model::nEquationsForCurrentGraph() const {
  return (graphType_ == kFunctionGraph || graphType_ == kGuessMyFunctionGraph) ? nEquationsForFunctionGraph() : 4;
}

int Model::nIndependentVariablesForGraphing() const {
  return (graphType_ == kImplicitGraph || graphType_ == kInequalityGraph) ? 2 : 1;
}

// The stored line type counts for polar graphs alone, and a value other than 1 reads as 0.
int Model::graphLinesType() const { return (graphType_ == kPolarGraph && polarGraphLinesType_ == 1) ? 1 : 0; }

// Null has two meanings: a known mode without a list returns it silently, an unknown mode after a
// report. Mode 1 follows the graph type, so during the game it gives the game's list.
Ref<ExpressionList> Model::expressionListForEntering(int mode) {
  switch (mode) {
    case 0:
    case 6:
    case 9:
    case 10:
    case 11: return nullptr;
    case 1: return currentEquations();
    case 2: return polarR_;
    case 3: return parametricX_;
    case 4: return parametricY_;
    case 5: return constants_;
    case 7: return impliedFunctions_;
    case 8: return complexParametric_;
    default: reportErrorCondition(); return nullptr;
  }
}

std::optional<std::vector<std::string>> Model::availableNonDummyVariablesForEntering(int mode) {
  // An empty vector means a known mode without variables; nullopt means there is no answer.
  if (mode == 0 || (mode >= 9 && mode <= 11)) return std::vector<std::string>{};
  if (mode == 6) return std::vector<std::string>{"x", "y"};
  // Turns unknown modes away before expressionListForEntering would report them. Mode 6 is
  // answered above because it has variables but no list.
  if (mode < 0 || mode > 11) return std::nullopt;
  auto list = expressionListForEntering(mode);
  if (!list) return std::nullopt;
  return list->variableNameArray();
}

std::optional<std::vector<std::string>> Model::availableVariablesForEntering(int mode) {
  auto variables = availableNonDummyVariablesForEntering(mode);
  if (!variables) return std::nullopt;
  auto all = availableDummyVariables();
  all.insert(all.end(), variables->begin(), variables->end());
  return all;
}

// The first entry that is switched on decides alone: with y1 off, y2 = sin(x) on and y3 = x on,
// the answer is true, and with y2 and y3 exchanged it is false.
bool Model::currentTrigLabelsForTrigFunctions() {
  if (!trigLabelsForTrigFunctions_) return false;
  if (graphType_ != kFunctionGraph && graphType_ != kGuessMyFunctionGraph) return false;
  auto list = currentEquations();
  for (NSInteger i = 0; i < list->nExpressions(); ++i) {
    auto entry = list->expressionWithTokenArrayAtIndex(i);
    if (!entry || !entry->isOn()) continue;
    auto expression = entry->expression();
    return expression && expression->containsTrig();
  }
  return false;
}

// True only for the function graph, when no entry can be drawn; an empty list counts as such.
// Whether entries are switched on is not considered.
bool Model::explainFailureToGraph() {
  if (graphType_ != kFunctionGraph) return false;
  auto list = currentEquations();
  for (NSInteger i = 0; i < list->nExpressions(); ++i) {
    auto expression = list->expressionAtIndex(i);
    if (expression && expression->isGraphable()) return false;
  }
  return true;
}

int Model::inequalityBoundaryTypeForInequality(const Ref<Expression>& inequality) const {
  // An inequality not known to be continuous gets no boundary, even with the setting on. Otherwise
  // x < 2 gives 2 and x ≤ 2 gives 1.
  if (!drawInequalityBoundaries_ || !inequality || !inequality->knownToBeContinuous()) return 0;
  return inequality->isStrictInequality() ? 2 : 1;
}

NS_REGISTER_CLASS(Model);
