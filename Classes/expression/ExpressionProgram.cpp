#include "Classes/expression/ExpressionProgram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <typeinfo>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/BivarFunctionValues.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ExactIntegerPower.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/UnivarFunction.h"
#include "Classes/expression/UnivarFunctionValues.h"
#include "Classes/expression/Variable.h"

namespace {

namespace Tables = FunctionTables;

constexpr double kLargestDouble = std::numeric_limits<double>::max();

// Whether z is a finite real number (its imaginary part 0 or −0).
// (|imaginary part| below the least subnormal number is one comparison for ±0 and NaN alike.)
bool finiteReal(ComplexDouble z) {
  return std::fabs(z.imag()) < std::numeric_limits<double>::denorm_min() && std::fabs(z.real()) <= kLargestDouble;
}

// rand( draws from the shared random source at each evaluation: it stays a node of its own.
constexpr int32_t kUnivarRandom = 29;

// The settings that change values, read once per run. Only the angle mode does: the rounding of
// small complex parts changes how a value is shown, not the value.
int32_t angleModeOfRun() { return EngineContext::current().angleMode(); }

// What a node becomes in a program.
enum class Form { Constant, Variable, Univar, Bivar, Node };

// Only these exact classes have flat forms: a subclass evaluates itself in its own way.
Form formOf(const Expression& node) {
  const std::type_info& type = typeid(node);
  if (type == typeid(Number) || type == typeid(ApproximateNumber)) return Form::Constant;
  if (type == typeid(Variable)) return Form::Variable;
  if (type == typeid(UnivarFunction)) {
    const auto& univar = static_cast<const UnivarFunction&>(node);
    return univar.input() && univar.function() != kUnivarRandom ? Form::Univar : Form::Node;
  }
  if (type == typeid(BivarFunction)) {
    const auto& bivar = static_cast<const BivarFunction&>(node);
    return bivar.input1() && bivar.input2() ? Form::Bivar : Form::Node;
  }
  return Form::Node;
}

}  // namespace

// Emits the post-order walk. While it runs, an operand is a variable (0 or 1), a constant
// (kConstantOperand + its index) or a value in flight (kInFlightOperand + its depth); the registers of the
// values in flight follow x and y.
class ExpressionProgram::Builder {
 public:
  explicit Builder(ExpressionProgram& program) : program_(program) {}

  bool build(const Expression& root) {
    const uint32_t result = emit(root);
    if (2 + maxInFlight_ > static_cast<uint32_t>(kMaxRegisters)) return false;
    // A tree of numbers alone gives its number through one instruction: a run always has one.
    if (result & kConstantOperand) append(Op::Constant, {}, result, std::nullopt);
    return true;
  }

 private:
  static constexpr uint32_t kConstantOperand = 1u << 20, kInFlightOperand = 1u << 21;

  static uint16_t registerOf(uint32_t operand) {
    return static_cast<uint16_t>(operand & kInFlightOperand ? 2 + (operand - kInFlightOperand) : operand);
  }

  uint32_t constant(ComplexDouble value) {
    constants_.push_back(value);
    return kConstantOperand + static_cast<uint32_t>(constants_.size() - 1);
  }

  // Appends an instruction of the inputs, one of which may be a constant (two constants: the
  // first is put in a register first). The inputs are released before the result is taken, so the
  // result may take an input's register: a run reads an instruction's inputs before it writes.
  uint32_t append(Op op, Instruction instruction, uint32_t first, std::optional<uint32_t> second) {
    if ((first & kConstantOperand) && second && (*second & kConstantOperand))
      first = append(Op::Constant, {}, first, std::nullopt);
    // (A node reads no input; x twice, as in x·x first of all, is read once as the value before.)
    const Source firstSource = op == Op::Node ? kRegister : sourceOf(first);
    Source secondSource = second ? sourceOf(*second) : kRegister;
    if (firstSource == kPrevious && secondSource == kPrevious) secondSource = kRegister;
    instruction.dispatch = dispatchOf(op, firstSource, secondSource);
    if (firstSource == kConstant) setConstant(instruction, first);
    if (secondSource == kConstant) setConstant(instruction, *second);
    instruction.first = firstSource == kRegister ? registerOf(first) : 0;
    instruction.second = second && secondSource == kRegister ? registerOf(*second) : 0;
    if (second && (*second & kInFlightOperand)) --inFlight_;
    if (first & kInFlightOperand) --inFlight_;
    const uint32_t result = kInFlightOperand + inFlight_++;
    maxInFlight_ = std::max(maxInFlight_, inFlight_);
    instruction.result = registerOf(result);
    previous_ = result;
    if (firstSource == kPrevious && takesInputStep(op) && takeInputStep(instruction)) return result;
    program_.instructions_.push_back(instruction);
    return result;
  }

  static bool takesInputStep(Op op) {
    switch (op) {
      case Op::Univar:
      case Op::Negate:
      case Op::Abs:
      case Op::Sine:
      case Op::Cosine:
      case Op::Tangent:
      case Op::Ln:
      case Op::Log:
      case Op::SquareRoot: return true;
      default: return false;
    }
  }

  // A one-input function of the value that the last instruction made of an input and a number
  // alone (3·x, x + 10) takes that operator as its input step, in that instruction's place: it then
  // reads the operator's input and holds the number.
  bool takeInputStep(Instruction& function) {
    if (program_.instructions_.empty()) return false;
    const Instruction& last = program_.instructions_.back();
    const Op op = static_cast<Op>(last.dispatch / 9);
    const auto firstSource = static_cast<Source>(last.dispatch % 9 / 3);
    const auto secondSource = static_cast<Source>(last.dispatch % 3);
    if (op != Op::Add && op != Op::Subtract && op != Op::Multiply && op != Op::Divide) return false;
    if (last.step != kNoStep || (firstSource == kConstant) == (secondSource == kConstant)) return false;
    const bool numberFirst = firstSource == kConstant;
    const int32_t code = op == Op::Add        ? Tables::kBivarAdd
                         : op == Op::Subtract ? Tables::kBivarSubtract
                         : op == Op::Multiply ? Tables::kBivarMultiply
                                              : Tables::kBivarDivide;
    function.dispatch = dispatchOf(static_cast<Op>(function.dispatch / 9), numberFirst ? secondSource : firstSource);
    function.first = numberFirst ? last.second : last.first;
    function.constantReal = last.constantReal;
    function.constantImaginary = last.constantImaginary;
    function.inputStep = static_cast<int8_t>(code);
    function.inputStepNumberFirst = numberFirst;
    function.realInputStep = realStepOf(code, numberFirst);
    program_.instructions_.back() = function;
    return true;
  }

  // An arithmetic operator of the value the last instruction made and a number becomes that
  // instruction's step, so that a run dispatches once for both (3·x^3, x^2 − 1, x/3, 5·sin(3x)). Not
  // for an instruction that runs a node or the general dispatch: the real run hands those over
  // after they ran once, and a step would then be taken twice.
  std::optional<uint32_t> fusedStep(int32_t code, uint32_t first, uint32_t second) {
    if (code < Tables::kBivarAdd || code > Tables::kBivarPower || program_.instructions_.empty()) return std::nullopt;
    const bool firstPrevious = sourceOf(first) == kPrevious, secondPrevious = sourceOf(second) == kPrevious;
    if (firstPrevious == secondPrevious) return std::nullopt;
    Instruction& last = program_.instructions_.back();
    const Op op = static_cast<Op>(last.dispatch / 9);
    if (last.step != kNoStep || op == Op::Node || op == Op::Bivar) return std::nullopt;
    const bool numberFirst = secondPrevious;
    const uint32_t other = numberFirst ? first : second;
    if (!(other & kConstantOperand)) return registerStep(code, numberFirst, other);
    const ComplexDouble number = constants_[other - kConstantOperand];
    if (!(number.imag() == 0.0 && std::isfinite(number.real()))) program_.runsReal_ = false;
    last.step = static_cast<int8_t>(code);
    last.stepNumberFirst = numberFirst;
    last.realStep = realStepOf(code, numberFirst);
    last.stepReal = number.real();
    last.stepImaginary = number.imag();
    if (code == Tables::kBivarPower) {
      const auto exponent = BivarFunctionValues::Exponent::of(number);
      last.stepExponentWhole = static_cast<uint8_t>(exponent.whole);
      last.stepExponentIntegral = exponent.integral;
      last.stepPositiveBase = number.imag() == 0.0 && number.real() > 0;
      // The real step takes the exponent with its zeros unsigned, as the power does.
      if (!numberFirst) last.stepReal = exponent.value.real();
    }
    // The value stays where the instruction put it.
    return *previous_;
  }

  // The same with a value in a register in place of the number (x·sin(x), sqrt(x² + 1)·ln(x + 10)):
  // a value in flight is read by the step before the instruction writes the value in its register.
  std::optional<uint32_t> registerStep(int32_t code, bool registerFirst, uint32_t other) {
    if (code > Tables::kBivarDivide) return std::nullopt;
    Instruction& last = program_.instructions_.back();
    last.step = static_cast<int8_t>(code);
    last.stepNumberFirst = registerFirst;
    last.realStep =
        static_cast<RealStep>(static_cast<uint8_t>(realStepOf(code, registerFirst)) -
                              static_cast<uint8_t>(RealStep::Add) + static_cast<uint8_t>(RealStep::AddRegister));
    last.stepRegister = registerOf(other);
    if (!(other & kInFlightOperand)) return *previous_;
    // The operator's value takes the place of its inputs on the stack of values in flight: the
    // register of the value below the one just made, which the instruction did not read.
    --inFlight_;
    last.result = registerOf(other);
    previous_ = other;
    return other;
  }

  static RealStep realStepOf(int32_t code, bool numberFirst) {
    if (code == Tables::kBivarPower) return numberFirst ? RealStep::PowerOfNumber : RealStep::PowerToNumber;
    if (code == Tables::kBivarAdd) return RealStep::Add;
    if (code == Tables::kBivarMultiply) return RealStep::Multiply;
    if (code == Tables::kBivarSubtract) return numberFirst ? RealStep::SubtractFromNumber : RealStep::SubtractNumber;
    return numberFirst ? RealStep::DivideNumber : RealStep::DivideByNumber;
  }

  // The value in flight at the top was made by the instruction just before exactly when it is the
  // operand that instruction left: no instruction has run since.
  Source sourceOf(uint32_t operand) const {
    if (operand & kConstantOperand) return kConstant;
    return previous_ && operand == *previous_ ? kPrevious : kRegister;
  }

  void setConstant(Instruction& instruction, uint32_t operand) const {
    ComplexDouble value = constants_[operand - kConstantOperand];
    // The real run holds finite real numbers only.
    if (!(value.imag() == 0.0 && std::isfinite(value.real()))) program_.runsReal_ = false;
    instruction.positiveBase = value.imag() == 0.0 && value.real() > 0;
    if (instruction.dispatch == dispatchOf(Op::Power, kRegister, kConstant) ||
        instruction.dispatch == dispatchOf(Op::Power, kPrevious, kConstant)) {
      // What the power works out about a number for an exponent, worked out once.
      const auto exponent = BivarFunctionValues::Exponent::of(value);
      value = exponent.value;
      instruction.exponentReal = exponent.real;
      instruction.exponentIntegral = exponent.integral;
      instruction.exponentWhole = static_cast<uint8_t>(exponent.whole);
    }
    instruction.constantReal = value.real();
    instruction.constantImaginary = value.imag();
  }

  // The instruction of a one-input function (the negation apart).
  static Op univarOp(int32_t code) {
    switch (code) {
      case 1: return Op::Abs;
      case 2: return Op::Sine;
      case 3: return Op::Cosine;
      case 4: return Op::Tangent;
      case 23: return Op::Ln;
      case 24: return Op::Log;
      case 26: return Op::SquareRoot;
      default: return Op::Univar;
    }
  }

  uint32_t emit(const Expression& node) {
    const Form form = formOf(node);
    if (form != Form::Node) node.inProgram_ = true;
    switch (form) {
      case Form::Constant: return constant(static_cast<const Number&>(node).number());
      case Form::Variable: return static_cast<const Variable&>(node).variable() == 1 ? 1 : 0;
      case Form::Univar: {
        const auto& univar = static_cast<const UnivarFunction&>(node);
        const int32_t code = univar.function();
        const uint32_t input = emit(*univar.input());
        // As the node passes it on: only the trigonometric functions see the angle mode.
        const bool usesAngles = code >= 2 && code <= 13;
        if (const auto folded = foldedUnivar(code, usesAngles, input)) return constant(*folded);
        if (code == Tables::kUnivarNegation) return append(Op::Negate, {}, input, std::nullopt);
        program_.readsAngleMode_ = program_.readsAngleMode_ || usesAngles;
        return append(univarOp(code), Instruction{.usesAngles = usesAngles, .code = static_cast<int16_t>(code)}, input,
                      std::nullopt);
      }
      case Form::Bivar: {
        const auto& bivar = static_cast<const BivarFunction&>(node);
        const uint32_t first = emit(*bivar.input1());
        const uint32_t second = emit(*bivar.input2());
        if (const auto folded = foldedBivar(bivar.function(), first, second)) return constant(*folded);
        if (const auto fused = fusedStep(bivar.function(), first, second)) return *fused;
        switch (bivar.function()) {
          case Tables::kBivarAdd: return append(Op::Add, {}, first, second);
          case Tables::kBivarSubtract: return append(Op::Subtract, {}, first, second);
          case Tables::kBivarMultiply: return append(Op::Multiply, {}, first, second);
          case Tables::kBivarDivide: return append(Op::Divide, {}, first, second);
          case Tables::kBivarPower: return append(Op::Power, {}, first, second);
          case Tables::kBivarNthRoot: return append(Op::Root, {}, first, second);
          default: return append(Op::Bivar, Instruction{.code = static_cast<int16_t>(bivar.function())}, first, second);
        }
      }
      case Form::Node: break;
    }
    Instruction instruction;
    instruction.node = &node;
    return append(Op::Node, instruction, 0, std::nullopt);
  }

  // A function of numbers is worked out once, by the function the run would call, where the value
  // cannot change between runs and working it out has no side effect: no angle mode, no random
  // draw, and no alert (the functions that alert do so only for complex inputs).
  std::optional<ComplexDouble> foldedUnivar(int32_t code, bool usesAngles, uint32_t input) const {
    if (!(input & kConstantOperand) || usesAngles) return std::nullopt;
    const ComplexDouble z = constants_[input - kConstantOperand];
    if (code == Tables::kUnivarNegation) return UnivarFunctionValues::negation(z);
    double value = 0;
    if (z.imag() != 0.0 || !UnivarFunctionValues::realValue(code, ComplexMath::unsignedZero(z.real()),
                                                            UnivarFunctionValues::kRadians, value)) {
      return std::nullopt;
    }
    return ComplexDouble{value, 0.0};
  }

  std::optional<ComplexDouble> foldedBivar(int32_t code, uint32_t first, uint32_t second) const {
    if (!(first & kConstantOperand) || !(second & kConstantOperand)) return std::nullopt;
    const ComplexDouble a = constants_[first - kConstantOperand], b = constants_[second - kConstantOperand];
    const bool alertFree = code <= Tables::kBivarLogBase || code == Tables::kBivarNthRoot;
    if (!alertFree && (a.imag() != 0.0 || b.imag() != 0.0)) return std::nullopt;
    return BivarFunctionValues::arithmeticValue(code, a, b);
  }

  ExpressionProgram& program_;
  std::vector<ComplexDouble> constants_;
  uint32_t inFlight_ = 0, maxInFlight_ = 0;
  // The operand the last instruction left; before the first, x, which a run holds from the start
  // (so that the first instruction need not wait to read x back from its register).
  std::optional<uint32_t> previous_ = 0;
};

std::unique_ptr<const ExpressionProgram> ExpressionProgram::programOfTree(const Expression& root) {
  const Form form = formOf(root);
  if (form != Form::Univar && form != Form::Bivar) return nullptr;
  auto program = std::unique_ptr<ExpressionProgram>(new ExpressionProgram());
  if (!Builder(*program).build(root)) return nullptr;
  // The real run stops at an end of its own, so that it need not count.
  Instruction end;
  end.dispatch = dispatchOf(Op::End);
  program->instructions_.push_back(end);
  static const bool fused = ComplexMath::fastestExactProducts() == ComplexMath::ExactProducts::Fused;
  program->generalRun_ = program->runOne_ = fused ? &runFused<false> : &runSplit<false>;
  program->runTwo_ = fused ? &runFused<true> : &runSplit<true>;
  // (y is read by no such program.)
  if (const Runner one = program->oneFunctionRunner(fused)) program->runOne_ = program->runTwo_ = one;
  return program;
}

template <int32_t code>
ExpressionProgram::Runner ExpressionProgram::oneFunctionRun(bool fused) {
  return fused ? &runOneFunction<code, ExactIntegerPower::FusedProducts>
               : &runOneFunction<code, ExactIntegerPower::SplitProducts>;
}

ExpressionProgram::Runner ExpressionProgram::oneFunctionRunner(bool fused) const {
  if (count() != 1 || !runsReal_) return nullptr;
  const Instruction& instruction = instructions_.front();
  // It holds no register file (x·sin(x) takes the general run).
  if (instruction.realStep >= RealStep::AddRegister) return nullptr;
  switch (instruction.dispatch) {
    case dispatchOf(Op::Abs, kPrevious): return oneFunctionRun<1>(fused);
    case dispatchOf(Op::Sine, kPrevious): return oneFunctionRun<2>(fused);
    case dispatchOf(Op::Cosine, kPrevious): return oneFunctionRun<3>(fused);
    case dispatchOf(Op::Tangent, kPrevious): return oneFunctionRun<4>(fused);
    case dispatchOf(Op::Ln, kPrevious): return oneFunctionRun<23>(fused);
    case dispatchOf(Op::Log, kPrevious): return oneFunctionRun<24>(fused);
    case dispatchOf(Op::SquareRoot, kPrevious): return oneFunctionRun<26>(fused);
    default: return nullptr;
  }
}

void ExpressionProgram::noteEdit() { edition_.fetch_add(1, std::memory_order_relaxed); }

namespace {

// A one-input function of a real input takes its real call, as valueWithComplex would after making
// a −0 part 0; the rest goes through valueWithComplex.
inline ComplexDouble univarValue(const auto& instruction, ComplexDouble z, int32_t angleMode) {
  const int32_t mode = instruction.usesAngles ? angleMode : UnivarFunctionValues::kRadians;
  double value = 0;
  if (z.imag() == 0.0 &&
      UnivarFunctionValues::realValue(instruction.code, ComplexMath::unsignedZero(z.real()), mode, value)) {
    return {value, 0.0};
  }
  return UnivarFunctionValues::valueWithComplex(instruction.code, z, mode);
}

// The same for a function of commonRealValue, with its real call inline.
template <int32_t code>
inline ComplexDouble commonUnivarValue(ComplexDouble z, int32_t angleMode) {
  static_assert(UnivarFunctionValues::isCommonFunction(code));
  const int32_t mode = code >= 2 && code <= 4 ? angleMode : UnivarFunctionValues::kRadians;
  double value = 0;
  if (z.imag() == 0.0 &&
      UnivarFunctionValues::commonRealValue(code, ComplexMath::unsignedZero(z.real()), mode, value)) {
    return {value, 0.0};
  }
  return UnivarFunctionValues::valueWithComplex(code, z, mode);
}

}  // namespace

namespace {

// ComplexMath::unsignedZero, as a test the processor predicts (a zero input is rare) rather than an
// addition that the call after it waits for.
[[gnu::always_inline]] inline double predictedUnsignedZero(double a) {
  if (a == 0.0) [[unlikely]]
    return 0.0;
  return a;
}

// The real powers and roots of finite real inputs with zero imaginary parts, as the complex
// functions of BivarFunctionValues take them; NaN where those take a complex call or are undefined.

// power(a, b).
template <typename Products>
[[gnu::always_inline]] inline double realPower(double a, double b) {
  const double x = predictedUnsignedZero(a), y = predictedUnsignedZero(b);
  const bool integral = BivarFunctionValues::isIntegral(y);
  if (integral && y >= 1 && y <= ComplexMath::kLargestExactPower) {
    return ExactIntegerPower::wholePower<Products>(x, static_cast<int32_t>(y));
  }
  double value = 0;
  return BivarFunctionValues::realPowerOfOtherExponent(x, y, integral, value) ? value : ComplexMath::kNaN;
}

// powerWithExponent(a, b, ...) of a real exponent b worked out once (its zeros unsigned; whole and
// integral as Exponent's).
template <typename Products>
[[gnu::always_inline]] inline double realPowerOfExponentWith(double a, double b, int32_t whole, bool integral) {
  const double x = predictedUnsignedZero(a);
  if (whole != 0) return ExactIntegerPower::wholePower<Products>(x, whole);
  double value = 0;
  return BivarFunctionValues::realPowerOfOtherExponent(x, b, integral, value) ? value : ComplexMath::kNaN;
}

template <typename Products, typename Instruction>
[[gnu::always_inline]] inline double realPowerOfExponent(double a, double b, const Instruction& instruction) {
  return realPowerOfExponentWith<Products>(a, b, instruction.exponentWhole, instruction.exponentIntegral);
}

// powerOfPositiveBase(base, b).
template <typename Products>
[[gnu::always_inline]] inline double realPowerOfPositiveBase(double base, double b) {
  const double y = predictedUnsignedZero(b);
  if (y >= 1 && y <= ComplexMath::kLargestExactPower && BivarFunctionValues::isIntegral(y)) {
    return ExactIntegerPower::wholePower<Products>(base, static_cast<int32_t>(y));
  }
  return BivarFunctionValues::realPowerCall(base, y);
}

// root(a, b).
inline double realRoot(double a, double b) {
  double value = 0;
  return BivarFunctionValues::realRootValue(predictedUnsignedZero(a), predictedUnsignedZero(b), value)
             ? value
             : ComplexMath::kNaN;
}

// a·b − ia·ib, the real part of a product of two numbers whose imaginary parts ia and ib are zeros:
// a·b itself unless it is zero (ia·ib is a zero, and only a zero minus it can change), so that the
// value need not wait for the second product and the difference.
[[gnu::always_inline]] inline double realProductPart(double a, double b, double ia, double ib) {
  const double product = a * b;
  if (product == 0.0) [[unlikely]]
    return product - ia * ib;
  return product;
}

// An instruction's step with its number c + ic·i on the value r + i·i, in the real run: the
// arithmetic of the real run's operators (a sum or a product of two numbers is the same double either
// way round). A value that is not finite stays so through every step but a number divided by it;
// that one is checked before.
template <typename Step>
[[gnu::always_inline]] inline bool realStepWith(Step step, double c, double ic, double& r, double& i) {
  if (step == Step::None) return true;
  // The sum and the product, the steps graphs take most, are tested first: a table of the others
  // is a jump the processor must predict.
  if (step == Step::Add) {
    r = r + c;
    i = i + ic;
    return true;
  }
  if (step == Step::Multiply) {
    const double a = r;
    r = realProductPart(a, c, i, ic);
    i = a * ic + i * c;
    return true;
  }
  switch (step) {
    // (The sum and the product are above; the powers and the steps with a register are realStep's.)
    case Step::None:
    case Step::Add:
    case Step::Multiply:
    case Step::PowerToNumber:
    case Step::PowerOfNumber:
    case Step::AddRegister:
    case Step::MultiplyRegister:
    case Step::SubtractRegister:
    case Step::SubtractFromRegister:
    case Step::DivideByRegister:
    case Step::DivideRegister: break;
    case Step::SubtractNumber:
      r = r - c;
      i = i - ic;
      break;
    case Step::SubtractFromNumber:
      r = c - r;
      i = ic - i;
      break;
    // The zero ia / b as ia·b, as in the Divide instruction.
    case Step::DivideByNumber:
      r = r / c;
      i = i * c;
      break;
    case Step::DivideNumber: {
      if (!(std::fabs(r) <= kLargestDouble)) return false;
      const double b = r;
      r = c / b;
      i = ic * b;
      break;
    }
  }
  return true;
}

template <typename Products, typename Instruction>
[[gnu::always_inline]] inline bool realStep(const Instruction& instruction, const double* re, const double* im,
                                            double& r, double& i) {
  using Step = decltype(instruction.realStep);
  const Step step = instruction.realStep;
  if (step == Step::None) return true;
  // (The powers and the steps with a register are the last kinds.)
  if (step >= Step::PowerToNumber) [[unlikely]] {
    if (step >= Step::AddRegister) {
      const auto kind = static_cast<Step>(static_cast<uint8_t>(step) - static_cast<uint8_t>(Step::AddRegister) +
                                          static_cast<uint8_t>(Step::Add));
      return realStepWith(kind, re[instruction.stepRegister], im[instruction.stepRegister], r, i);
    }
    // A power of an infinite or undefined value may be finite (1/∞ = 0): the complex run decides.
    if (!(std::fabs(r) <= kLargestDouble)) return false;
    const double c = instruction.stepReal;
    r = step == Step::PowerToNumber
            ? realPowerOfExponentWith<Products>(r, c, instruction.stepExponentWhole, instruction.stepExponentIntegral)
        : instruction.stepPositiveBase ? realPowerOfPositiveBase<Products>(c, r)
                                       : realPower<Products>(c, r);
    i = 0;
    return true;
  }
  return realStepWith(step, instruction.stepReal, instruction.stepImaginary, r, i);
}

// An instruction's input step on its input a + ia·i, in the real run: false where the input then
// leaves the finite reals.
template <typename Instruction>
[[gnu::always_inline]] inline bool realInputStep(const Instruction& instruction, double& a, double& ia) {
  if (instruction.realInputStep == decltype(instruction.realInputStep)::None) return true;
  return realStepWith(instruction.realInputStep, instruction.constantReal, instruction.constantImaginary, a, ia) &&
         std::fabs(a) <= kLargestDouble;
}

// The same in the complex run, by the operators' own arithmetic.
template <typename Instruction>
inline ComplexDouble complexStep(const Instruction& instruction, ComplexDouble v, const double* re, const double* im) {
  const bool fromRegister = instruction.realStep >= decltype(instruction.realStep)::AddRegister;
  const ComplexDouble c = fromRegister ? ComplexDouble{re[instruction.stepRegister], im[instruction.stepRegister]}
                                       : ComplexDouble{instruction.stepReal, instruction.stepImaginary};
  return instruction.stepNumberFirst ? BivarFunctionValues::arithmeticValue(instruction.step, c, v)
                                     : BivarFunctionValues::arithmeticValue(instruction.step, v, c);
}

// The same for an input step.
template <typename Instruction>
inline ComplexDouble complexInputStep(const Instruction& instruction, ComplexDouble z) {
  if (instruction.inputStep < 0) return z;  // none
  const ComplexDouble c{instruction.constantReal, instruction.constantImaginary};
  return instruction.inputStepNumberFirst ? BivarFunctionValues::arithmeticValue(instruction.inputStep, c, z)
                                          : BivarFunctionValues::arithmeticValue(instruction.inputStep, z, c);
}

}  // namespace

namespace {

// The rare instructions of the real run, out of line, so that the common ones keep their values in
// registers: a node's own evaluation, and the general two-input dispatch.
[[gnu::noinline]] ComplexDouble nodeValueOfRun(const Expression& node, const double* re, const double* im,
                                               bool twoVariables) {
  return twoVariables ? node.treeValueWithVariableValue1Value2({re[0], im[0]}, {re[1], im[1]})
                      : node.treeValueWithVariableValue({re[0], im[0]});
}

[[gnu::noinline]] ComplexDouble bivarValueOfRun(int32_t code, double a, double ia, double b, double ib) {
  return BivarFunctionValues::valueWithComplexAndComplex(code, {a, ia}, {b, ib});
}

}  // namespace

template <int32_t code, typename Products>
ComplexDouble ExpressionProgram::runOneFunction(const ExpressionProgram& program, ComplexDouble x, ComplexDouble) {
  // What the real run does for its one instruction.
  const Instruction& instruction = program.instructions_.front();
  if (finiteReal(x)) {
    double a = x.real(), ia = x.imag();
    if (realInputStep(instruction, a, ia)) {
      constexpr bool usesAngles = code >= 2 && code <= 4;
      const int32_t angleMode = usesAngles ? angleModeOfRun() : UnivarFunctionValues::kRadians;
      double r = 0, i = 0;
      // (Such a program has no step with a register: oneFunctionRunner.)
      if (UnivarFunctionValues::commonRealValue(code, predictedUnsignedZero(a), angleMode, r) &&
          realStep<Products>(instruction, nullptr, nullptr, r, i) && std::fabs(r) <= kLargestDouble) {
        return {r, i};
      }
    }
  }
  // The rest (a complex x, a value that leaves the finite reals) as every program runs, of x
  // alone: the instruction reads no y.
  return program.generalRun_(program, x, x);
}

template <typename Products>
[[gnu::always_inline]] inline ComplexDouble ExpressionProgram::runReal(double* re, double* im, ComplexDouble x,
                                                                       int32_t angleMode, bool twoVariables,
                                                                       size_t& next) const {
  // The parts of the value of the instruction before (x before the first, from where the caller
  // holds it: read back from its register it would wait on the store).
  double previousReal = x.real(), previousImaginary = x.imag();
  const Instruction* const begin = instructions_.data();
  for (const Instruction* at = begin;; ++at) {
    const Instruction& instruction = *at;
    // The value's parts: what the complex run gives, as long as the inputs are finite and real.
    double r = 0, i = 0;
    switch (instruction.dispatch) {
// The cases of a two-input instruction by the sources of its inputs a + ia·i and b + ib·i (two
// constants are never met, nor the value before as both inputs). `constantExponent`,
// `constantBase`: whether b, or a, is the constant.
#define ORBITRIX_REAL_TWO_INPUTS(OP, ...)                                                           \
  case dispatchOf(Op::OP, kRegister, kRegister): {                                                  \
    [[maybe_unused]] const double a = re[instruction.first], ia = im[instruction.first];            \
    [[maybe_unused]] const double b = re[instruction.second], ib = im[instruction.second];          \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;                 \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kRegister, kConstant): {                                                  \
    [[maybe_unused]] const double a = re[instruction.first], ia = im[instruction.first];            \
    [[maybe_unused]] const double b = instruction.constantReal, ib = instruction.constantImaginary; \
    [[maybe_unused]] constexpr bool constantExponent = true, constantBase = false;                  \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kRegister, kPrevious): {                                                  \
    [[maybe_unused]] const double a = re[instruction.first], ia = im[instruction.first];            \
    [[maybe_unused]] const double b = previousReal, ib = previousImaginary;                         \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;                 \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kConstant, kRegister): {                                                  \
    [[maybe_unused]] const double a = instruction.constantReal, ia = instruction.constantImaginary; \
    [[maybe_unused]] const double b = re[instruction.second], ib = im[instruction.second];          \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = true;                  \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kConstant, kPrevious): {                                                  \
    [[maybe_unused]] const double a = instruction.constantReal, ia = instruction.constantImaginary; \
    [[maybe_unused]] const double b = previousReal, ib = previousImaginary;                         \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = true;                  \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kPrevious, kRegister): {                                                  \
    [[maybe_unused]] const double a = previousReal, ia = previousImaginary;                         \
    [[maybe_unused]] const double b = re[instruction.second], ib = im[instruction.second];          \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;                 \
    __VA_ARGS__ break;                                                                              \
  }                                                                                                 \
  case dispatchOf(Op::OP, kPrevious, kConstant): {                                                  \
    [[maybe_unused]] const double a = previousReal, ia = previousImaginary;                         \
    [[maybe_unused]] const double b = instruction.constantReal, ib = instruction.constantImaginary; \
    [[maybe_unused]] constexpr bool constantExponent = true, constantBase = false;                  \
    __VA_ARGS__ break;                                                                              \
  }
// The cases of a one-input instruction by the source of its input a + ia·i.
// (An input step goes first; a constant input has none.)
#define ORBITRIX_REAL_ONE_INPUT(OP, ...)                              \
  case dispatchOf(Op::OP, kRegister): {                               \
    double a = re[instruction.first], ia = im[instruction.first];     \
    if (!realInputStep(instruction, a, ia)) goto handOverBefore;      \
    __VA_ARGS__ break;                                                \
  }                                                                   \
  case dispatchOf(Op::OP, kConstant): {                               \
    [[maybe_unused]] const double a = instruction.constantReal;       \
    [[maybe_unused]] const double ia = instruction.constantImaginary; \
    __VA_ARGS__ break;                                                \
  }                                                                   \
  case dispatchOf(Op::OP, kPrevious): {                               \
    double a = previousReal, ia = previousImaginary;                  \
    if (!realInputStep(instruction, a, ia)) goto handOverBefore;      \
    __VA_ARGS__ break;                                                \
  }
// A value of a node or of the general dispatch that is not a finite real number: the complex run goes
// on from the instruction after it.
#define ORBITRIX_HAND_OVER_UNLESS_FINITE_REAL(v) \
  if (!finiteReal(v)) {                          \
    re[instruction.result] = (v).real();         \
    im[instruction.result] = (v).imag();         \
    next = static_cast<size_t>(at - begin) + 1;  \
    return v;                                    \
  }                                              \
  r = (v).real();                                \
  i = (v).imag();
// A one-input function whose real call gives the value, or NaN where the complex run takes over.
// (The call writes a value of its own, so that r need never leave a register.) The common functions
// read the angle mode only where they are trigonometric.
#define ORBITRIX_REAL_FUNCTION(OP, FUNCTION, CODE)                                                                    \
  ORBITRIX_REAL_ONE_INPUT(OP, {                                                                                       \
    const int32_t mode = Op::OP != Op::Univar || instruction.usesAngles ? angleMode : UnivarFunctionValues::kRadians; \
    double value = 0;                                                                                                 \
    r = UnivarFunctionValues::FUNCTION(CODE, predictedUnsignedZero(a), mode, value) ? value : ComplexMath::kNaN;      \
  })
      // The arithmetic is ComplexMath's, written out for inputs with zero imaginary parts: the
      // signs of those zeros are carried, for they reach the value's imaginary part, and a
      // product's real part when it is zero. A division by 0 (undefined) leaves the finite reals;
      // by another number b, the zero imaginary part ia / b is ia·b (the same signed zero, and a
      // product takes a fraction of a division's time).
      ORBITRIX_REAL_TWO_INPUTS(Add, r = a + b; i = ia + ib;)
      ORBITRIX_REAL_TWO_INPUTS(Subtract, r = a - b; i = ia - ib;)
      ORBITRIX_REAL_TWO_INPUTS(Multiply, r = realProductPart(a, b, ia, ib); i = a * ib + ia * b;)
      ORBITRIX_REAL_TWO_INPUTS(Divide, r = a / b; i = ia * b;)
      // A constant exponent was worked out once, with its zeros unsigned.
      ORBITRIX_REAL_TWO_INPUTS(Power, r = constantExponent ? realPowerOfExponent<Products>(a, b, instruction)
                                          : constantBase && instruction.positiveBase
                                              ? realPowerOfPositiveBase<Products>(a, b)
                                              : realPower<Products>(a, b);)
      ORBITRIX_REAL_TWO_INPUTS(Root, r = realRoot(a, b);)
      // The other two-input functions run as in the complex run; a value that is not a finite real
      // number hands over as it is.
      ORBITRIX_REAL_TWO_INPUTS(Bivar, {
        const ComplexDouble v = bivarValueOfRun(instruction.code, a, ia, b, ib);
        ORBITRIX_HAND_OVER_UNLESS_FINITE_REAL(v)
      })
      ORBITRIX_REAL_FUNCTION(Univar, realValue, instruction.code)
      ORBITRIX_REAL_FUNCTION(Abs, commonRealValue, 1)
      ORBITRIX_REAL_FUNCTION(Sine, commonRealValue, 2)
      ORBITRIX_REAL_FUNCTION(Cosine, commonRealValue, 3)
      ORBITRIX_REAL_FUNCTION(Tangent, commonRealValue, 4)
      ORBITRIX_REAL_FUNCTION(Ln, commonRealValue, 23)
      ORBITRIX_REAL_FUNCTION(Log, commonRealValue, 24)
      ORBITRIX_REAL_FUNCTION(SquareRoot, commonRealValue, 26)
      // The negation of a number with unsigned zeros: its imaginary part is −0.
      ORBITRIX_REAL_ONE_INPUT(Negate, r = -ComplexMath::unsignedZero(a); i = -0.0;)
      ORBITRIX_REAL_ONE_INPUT(Constant, r = a; i = ia;)
      case dispatchOf(Op::End): next = kDone; return {previousReal, previousImaginary};
      case dispatchOf(Op::Node): {
        // The node's own evaluation runs once: a value that is not a finite real number hands over
        // as it is.
        const ComplexDouble v = nodeValueOfRun(*instruction.node, re, im, twoVariables);
        ORBITRIX_HAND_OVER_UNLESS_FINITE_REAL(v)
        break;
      }
      default: __builtin_unreachable();  // the builder makes no other instruction
#undef ORBITRIX_REAL_TWO_INPUTS
#undef ORBITRIX_REAL_ONE_INPUT
#undef ORBITRIX_REAL_FUNCTION
#undef ORBITRIX_HAND_OVER_UNLESS_FINITE_REAL
    }
    // An infinite or undefined value: the complex run works the instruction out again, for the
    // complex value there may differ from the real one (an infinite product has an undefined
    // imaginary part).
    if (!realStep<Products>(instruction, re, im, r, i) || !(std::fabs(r) <= kLargestDouble)) goto handOverBefore;
    re[instruction.result] = r;
    im[instruction.result] = i;
    previousReal = r;
    previousImaginary = i;
    continue;
  // The instruction leaves the finite reals: the complex run takes it over, from its inputs, which
  // are still in their registers.
  handOverBefore:
    next = static_cast<size_t>(at - begin);
    return {0.0, 0.0};
  }
}

ComplexDouble ExpressionProgram::handOver(double* re, double* im, int32_t angleMode, bool twoVariables,
                                          size_t first) const {
  return runComplex(Run{re, im, angleMode, twoVariables}, first);
}

ComplexDouble ExpressionProgram::runComplex(const Run& run, size_t first) const {
  double* const re = run.re;
  double* const im = run.im;
  const int32_t angleMode = run.angleMode;
  // The value of the instruction before, which is still in its register.
  ComplexDouble v = first == 0
                        ? ComplexDouble{re[0], im[0]}
                        : ComplexDouble{re[instructions_[first - 1].result], im[instructions_[first - 1].result]};
  for (size_t k = first; k < count(); ++k) {
    const Instruction& instruction = instructions_[k];
    const auto input = [&](uint16_t index) { return ComplexDouble{re[index], im[index]}; };
    const auto constant = [&] { return ComplexDouble{instruction.constantReal, instruction.constantImaginary}; };
    switch (instruction.dispatch) {
// The cases of a two-input instruction by the sources of its inputs a and b (two constants are
// never met, nor the value before as both inputs). `constantExponent`, `constantBase`: whether b,
// or a, is the constant.
#define ORBITRIX_TWO_INPUTS(OP, VALUE)                                               \
  case dispatchOf(Op::OP, kRegister, kRegister): {                                   \
    const ComplexDouble a = input(instruction.first), b = input(instruction.second); \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;  \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kRegister, kConstant): {                                   \
    const ComplexDouble a = input(instruction.first), b = constant();                \
    [[maybe_unused]] constexpr bool constantExponent = true, constantBase = false;   \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kRegister, kPrevious): {                                   \
    const ComplexDouble a = input(instruction.first), b = v;                         \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;  \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kConstant, kRegister): {                                   \
    const ComplexDouble a = constant(), b = input(instruction.second);               \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = true;   \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kConstant, kPrevious): {                                   \
    const ComplexDouble a = constant(), b = v;                                       \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = true;   \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kPrevious, kRegister): {                                   \
    const ComplexDouble a = v, b = input(instruction.second);                        \
    [[maybe_unused]] constexpr bool constantExponent = false, constantBase = false;  \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kPrevious, kConstant): {                                   \
    const ComplexDouble a = v, b = constant();                                       \
    [[maybe_unused]] constexpr bool constantExponent = true, constantBase = false;   \
    v = VALUE;                                                                       \
    break;                                                                           \
  }
// The cases of a one-input instruction by the source of its input z.
#define ORBITRIX_ONE_INPUT(OP, VALUE)                                                \
  case dispatchOf(Op::OP, kRegister): {                                              \
    const ComplexDouble z = complexInputStep(instruction, input(instruction.first)); \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kConstant): {                                              \
    const ComplexDouble z = constant();                                              \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kPrevious): {                                              \
    const ComplexDouble z = complexInputStep(instruction, v);                        \
    v = VALUE;                                                                       \
    break;                                                                           \
  }
      ORBITRIX_TWO_INPUTS(Add, BivarFunctionValues::arithmeticValue(Tables::kBivarAdd, a, b))
      ORBITRIX_TWO_INPUTS(Subtract, BivarFunctionValues::arithmeticValue(Tables::kBivarSubtract, a, b))
      ORBITRIX_TWO_INPUTS(Multiply, BivarFunctionValues::arithmeticValue(Tables::kBivarMultiply, a, b))
      ORBITRIX_TWO_INPUTS(Divide, BivarFunctionValues::arithmeticValue(Tables::kBivarDivide, a, b))
      // A constant exponent was worked out once: it is kept with its zeros unsigned.
      ORBITRIX_TWO_INPUTS(
          Power, constantExponent
                     ? BivarFunctionValues::powerWithExponent(a, b, instruction.exponentReal,
                                                              instruction.exponentIntegral, instruction.exponentWhole)
                 : constantBase && instruction.positiveBase ? BivarFunctionValues::powerOfPositiveBase(a.real(), b)
                                                            : BivarFunctionValues::power(a, b))
      ORBITRIX_TWO_INPUTS(Root, BivarFunctionValues::root(a, b))
      ORBITRIX_TWO_INPUTS(Bivar, BivarFunctionValues::valueWithComplexAndComplex(instruction.code, a, b))
      ORBITRIX_ONE_INPUT(Univar, univarValue(instruction, z, angleMode))
      ORBITRIX_ONE_INPUT(Abs, commonUnivarValue<1>(z, angleMode))
      ORBITRIX_ONE_INPUT(Sine, commonUnivarValue<2>(z, angleMode))
      ORBITRIX_ONE_INPUT(Cosine, commonUnivarValue<3>(z, angleMode))
      ORBITRIX_ONE_INPUT(Tangent, commonUnivarValue<4>(z, angleMode))
      ORBITRIX_ONE_INPUT(Ln, commonUnivarValue<23>(z, angleMode))
      ORBITRIX_ONE_INPUT(Log, commonUnivarValue<24>(z, angleMode))
      ORBITRIX_ONE_INPUT(SquareRoot, commonUnivarValue<26>(z, angleMode))
      ORBITRIX_ONE_INPUT(Negate, UnivarFunctionValues::negation(z))
      ORBITRIX_ONE_INPUT(Constant, z)
#undef ORBITRIX_TWO_INPUTS
#undef ORBITRIX_ONE_INPUT
      case dispatchOf(Op::Node):
        // x and y from their registers, which nothing writes over.
        v = run.twoVariables ? instruction.node->treeValueWithVariableValue1Value2(input(0), input(1))
                             : instruction.node->treeValueWithVariableValue(input(0));
        break;
      default: __builtin_unreachable();  // the builder makes no other instruction
    }
    if (instruction.step != kNoStep) v = complexStep(instruction, v, re, im);
    re[instruction.result] = v.real();
    im[instruction.result] = v.imag();
  }
  return v;
}

template <typename Products, bool twoVariables>
[[gnu::always_inline]] inline ComplexDouble ExpressionProgram::runWith(ComplexDouble x, ComplexDouble y) const {
  // The parts apart: a pair written as two doubles and read back as one would wait on the stores.
  alignas(16) double re[kMaxRegisters], im[kMaxRegisters];
  re[0] = x.real();
  im[0] = x.imag();
  re[1] = y.real();
  im[1] = y.imag();
  const int32_t angleMode = readsAngleMode_ ? angleModeOfRun() : UnivarFunctionValues::kRadians;
  size_t next = 0;
  if (runsReal_ && finiteReal(x) && (!twoVariables || finiteReal(y))) {
    const ComplexDouble v = runReal<Products>(re, im, x, angleMode, twoVariables, next);
    if (next == kDone) return v;
  }
  return handOver(re, im, angleMode, twoVariables, next);
}

// The run for processors with fused multiply-adds: the whole powers' exact products are one
// instruction each, inline.
template <bool twoVariables>
ComplexDouble ExpressionProgram::runFused(const ExpressionProgram& program, ComplexDouble x, ComplexDouble y) {
  return program.runWith<ExactIntegerPower::FusedProducts, twoVariables>(x, y);
}

template <bool twoVariables>
ComplexDouble ExpressionProgram::runSplit(const ExpressionProgram& program, ComplexDouble x, ComplexDouble y) {
  return program.runWith<ExactIntegerPower::SplitProducts, twoVariables>(x, y);
}
