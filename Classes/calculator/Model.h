#pragma once
// The application model: the one object that holds the user's settings and lists. The engine
// reads its display and calculation settings on every call, never caching them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/NSObject.h"

class CalculationList;
class ExpressionList;
class ExpressionListNaming;
class MatrixList;
class NSCoder;
class MatrixModel;
class NamedExpressionList;

// What the editing objects need of the programmable keys of the main keyboard.
class KeyboardUserState {
 public:
  virtual ~KeyboardUserState() = default;
  virtual bool programmingEnabled() const = 0;
  // Whether no key carries a meaning of the user's.
  virtual bool isEmpty() const = 0;
};

class Model : public NSObject {
  NS_CLASS(Model, NSObject)

  // The shared instance, created on first use.
  static Ref<Model> m();
  // Installs a fresh model (or the given one) as the shared instance; tests start from it.
  static Ref<Model> installFreshModelForTesting(Ref<Model> model = nullptr);

  Ref<Model> init();

  // --- Expression lists, made with the shared instance ---
  static constexpr int32_t maxEquations() { return 50; }
  static constexpr int32_t maxFunctions() { return 50; }
  static constexpr int32_t maxConstants() { return 50; }
  static constexpr int32_t maxHistory() { return 50; }
  // A new list of maxEquations entries named "y1" ... with the variable "x".
  static Ref<ExpressionList> newEquationsExpressionList();
  // The function equations y1 ... y50.
  Ref<ExpressionList> equations() const { return equations_; }
  void setEquations(const Ref<ExpressionList>& list) { equations_ = list; }
  // The equations being graphed (the function equations, until the game has its own list).
  Ref<ExpressionList> currentEquations() const { return equations_; }
  // The calculator history: at most 50 entries, the oldest dropped.
  Ref<ExpressionList> history() const { return history_; }
  void setHistory(const Ref<ExpressionList>& list) { history_ = list; }
  // The user-defined constants "@k1" ... "@k50".
  Ref<NamedExpressionList> constants() const { return constants_; }
  void setConstants(const Ref<NamedExpressionList>& list);

  // The ten named matrices, always resizable.
  Ref<MatrixList> matrices() const { return matrices_; }
  void setMatrices(const Ref<MatrixList>& list) { matrices_ = list; }
  // The matrix settings, which are also the shared MatrixModel.
  Ref<MatrixModel> matrixModel() const { return matrixModel_; }
  void setMatrixModel(const Ref<MatrixModel>& settings);
  // The matrix calculator's history.
  Ref<CalculationList> matrixHistory() const { return matrixHistory_; }
  void setMatrixHistory(const Ref<CalculationList>& list) { matrixHistory_ = list; }
  // The matrix state in the model's archive: "matricesKey", "MatrixModelKey", "matrixHistoryKey".
  // Reading takes each object from the archive where it is there and of its class, else a new
  // one; the named matrices are then made resizable and the settings become the shared instance.
  void encodeMatrixStateWithCoder(NSCoder& coder) const;
  void decodeMatrixStateWithCoder(NSCoder& coder);

  // The programmable keys of the main keyboard; nil until they exist.
  std::shared_ptr<KeyboardUserState> mainKeyboardUserStateModel() const { return mainKeyboardUserState_; }
  void setMainKeyboardUserStateModel(std::shared_ptr<KeyboardUserState> state) { mainKeyboardUserState_ = state; }

  // 0 radians, 1 degrees.
  int angleMode() const { return angleMode_; }
  void setAngleMode(int mode) { angleMode_ = mode; }
  // Decimal places shown.
  int displayDigits() const { return displayDigits_; }
  void setDisplayDigits(int digits) { displayDigits_ = digits; }
  // The power of ten from which numbers are written in scientific notation.
  int maxDigitsForDecimalNotation() const { return maxDigitsForDecimalNotation_; }
  void setMaxDigitsForDecimalNotation(int digits) { maxDigitsForDecimalNotation_ = digits; }
  bool trailingZeroes() const { return trailingZeroes_; }
  void setTrailingZeroes(bool on) { trailingZeroes_ = on; }
  bool commasInNumbers() const { return commasInNumbers_; }
  void setCommasInNumbers(bool on) { commasInNumbers_ = on; }
  // 0 decimal, 1 fraction, 2 mixed number.
  int outputType() const { return outputType_; }
  void setOutputType(int type) { outputType_ = type; }
  // The output type's name ("toDecimal", "toFraction", "toMixedNumber"); none for another value.
  std::optional<std::string> calculatorOutputTypeAsString() const;
  bool sigFigsOnMainKeyboard() const { return sigFigsOnMainKeyboard_; }
  void setSigFigsOnMainKeyboard(bool on) { sigFigsOnMainKeyboard_ = on; }
  bool roundSmallPartsOfComplexNumbers() const { return roundSmallPartsOfComplexNumbers_; }
  void setRoundSmallPartsOfComplexNumbers(bool on) { roundSmallPartsOfComplexNumbers_ = on; }
  // 1e-12 when small complex parts are rounded, else 0.
  double complexRoundingThreshold() const { return roundSmallPartsOfComplexNumbers_ ? 1e-12 : 0.0; }

  // The names of the user-defined constants ("@k1" ...); nil until the constant list exists.
  std::shared_ptr<ExpressionListNaming> constantNames() const { return constantNames_; }
  void setConstantNames(std::shared_ptr<ExpressionListNaming> names) { constantNames_ = names; }

 private:
  // Gives a new instance its lists.
  void makeExpressionLists();
  void makeMatrixState();

  Ref<ExpressionList> equations_;
  Ref<ExpressionList> history_;
  Ref<NamedExpressionList> constants_;
  Ref<MatrixList> matrices_;
  Ref<MatrixModel> matrixModel_;
  Ref<CalculationList> matrixHistory_;
  std::shared_ptr<KeyboardUserState> mainKeyboardUserState_;
  int angleMode_ = 0;
  int displayDigits_ = 6;
  int maxDigitsForDecimalNotation_ = 9;
  bool trailingZeroes_ = false;
  bool commasInNumbers_ = true;
  int outputType_ = 0;
  bool sigFigsOnMainKeyboard_ = false;
  bool roundSmallPartsOfComplexNumbers_ = true;
  std::shared_ptr<ExpressionListNaming> constantNames_;
};
