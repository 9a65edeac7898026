#pragma once
// What the engine reads of the application around it: the calculation settings, the user's lists
// (function equations, constants, named matrices) and the state of the keyboard that tokens ask
// for. The application installs its context at start-up (the model is one, and installs itself when
// it is made); until then, and in the engine's own tests, a PlainEngineContext answers. Every
// answer is read when it is needed and never cached, so a changed setting shows in the next result.
//
// Install a context only while no engine work runs on another thread (at start-up, or in a test's
// set-up): the engine reads the current one without a lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Foundation/NSObject.h"

class Expression;
class ExpressionList;
class ExpressionListNaming;
class KeyboardUserState;
class NamedExpressionList;

class EngineContext {
 public:
  virtual ~EngineContext() = default;

  // --- Calculation settings ---
  // 0 radians, 1 degrees. Held here rather than asked for: every trigonometric evaluation of a
  // graph reads it, and an inline read costs them no call.
  int angleMode() const { return angleMode_; }
  void setAngleMode(int mode) { angleMode_ = mode; }
  // Decimal places shown.
  virtual int displayDigits() const = 0;
  // The power of ten from which numbers are written in scientific notation.
  virtual int maxDigitsForDecimalNotation() const = 0;
  // 0 decimal, 1 fraction, 2 mixed number.
  virtual int outputType() const = 0;
  virtual bool commasInNumbers() const = 0;
  virtual bool trailingZeroes() const = 0;
  // Below it a complex part much smaller than the other counts as zero: 1e-12, or 0 when small
  // parts are not rounded.
  virtual double complexRoundingThreshold() const = 0;
  // Whether a matrix inverse rounds entries that are nearly integers.
  virtual bool matrixRoundToIntegers() const = 0;

  // --- The user's lists ---
  // The function equations "y1" ... "y50" of x.
  virtual Ref<ExpressionList> equations() const = 0;
  // The equations being graphed: the game's list while the game is played, else equations().
  virtual Ref<ExpressionList> currentEquations() = 0;
  // The user-defined constants "@k1" ... "@k50", and the names their tokens show.
  virtual Ref<NamedExpressionList> constants() const = 0;
  virtual std::shared_ptr<ExpressionListNaming> constantNames() const = 0;
  // The named matrix of that name ("A" ... "K", no "E") as the parser puts it in an entry; nil
  // when there is none of that name.
  virtual Ref<Expression> namedMatrixWithName(const std::string& name) = 0;

  // --- Keyboard ---
  // The programmable keys of the main keyboard; nil until they exist.
  virtual std::shared_ptr<KeyboardUserState> mainKeyboardUserStateModel() const = 0;

  // The installed context. Inline, for every evaluation of a graph asks for it.
  static EngineContext& current() {
    if (auto* context = current_.load(std::memory_order_acquire)) return *context;
    return installedOrPlain();
  }
  // Installs a context (nil puts a fresh PlainEngineContext back) and answers the one it replaces
  // (nil when none was installed), so that a test can put it back.
  static std::shared_ptr<EngineContext> install(std::shared_ptr<EngineContext> context);

 protected:
  int angleMode_ = 0;

 private:
  // Read on every call of the engine, so without a lock.
  static inline std::atomic<EngineContext*> current_{nullptr};
  // The installed context, or a plain one made once when there is none.
  static EngineContext& installedOrPlain();
};
