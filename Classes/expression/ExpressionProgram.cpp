#include "Classes/expression/ExpressionProgram.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/BivarFunctionValues.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/UnivarFunction.h"
#include "Classes/expression/UnivarFunctionValues.h"
#include "Classes/expression/Variable.h"

namespace {

namespace Tables = FunctionTables;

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
// (kConstant + its index) or a value in flight (kInFlight + its depth); the registers of the
// values in flight follow x and y.
class ExpressionProgram::Builder {
 public:
  explicit Builder(ExpressionProgram& program) : program_(program) {}

  bool build(const Expression& root) {
    const uint32_t result = emit(root);
    if (2 + maxInFlight_ > static_cast<uint32_t>(kMaxRegisters)) return false;
    program_.resultRegister_ = registerOf(result);
    return true;
  }

 private:
  static constexpr uint32_t kConstant = 1u << 20, kInFlight = 1u << 21;

  static uint16_t registerOf(uint32_t operand) {
    return static_cast<uint16_t>(operand & kInFlight ? 2 + (operand - kInFlight) : operand);
  }

  uint32_t constant(ComplexDouble value) {
    constants_.push_back(value);
    return kConstant + static_cast<uint32_t>(constants_.size() - 1);
  }

  // Appends an instruction of the inputs, one of which may be a constant (two constants: the
  // first is put in a register first). The inputs are released before the result is taken, so the
  // result may take an input's register: a run reads an instruction's inputs before it writes.
  uint32_t append(Op op, Instruction instruction, uint32_t first, std::optional<uint32_t> second) {
    if ((first & kConstant) && second && (*second & kConstant)) first = append(Op::Constant, {}, first, std::nullopt);
    if (first & kConstant) {
      instruction.dispatch = dispatchOf(op, kConstantFirst);
      setConstant(instruction, first);
    } else if (second && (*second & kConstant)) {
      instruction.dispatch = dispatchOf(op, kConstantSecond);
      setConstant(instruction, *second);
    } else {
      instruction.dispatch = dispatchOf(op, kRegisters);
    }
    instruction.first = registerOf(first & kConstant ? 0 : first);
    instruction.second = registerOf(second && !(*second & kConstant) ? *second : 0);
    if (second && (*second & kInFlight)) --inFlight_;
    if (first & kInFlight) --inFlight_;
    const uint32_t result = kInFlight + inFlight_++;
    maxInFlight_ = std::max(maxInFlight_, inFlight_);
    instruction.result = registerOf(result);
    program_.instructions_.push_back(instruction);
    return result;
  }

  void setConstant(Instruction& instruction, uint32_t operand) const {
    ComplexDouble value = constants_[operand - kConstant];
    if (instruction.dispatch == dispatchOf(Op::Power, kConstantSecond)) {
      // What the power works out about a number for an exponent, worked out once.
      const auto exponent = BivarFunctionValues::Exponent::of(value);
      value = exponent.value;
      instruction.exponentReal = exponent.real;
      instruction.exponentIntegral = exponent.integral;
    }
    instruction.constantReal = value.real();
    instruction.constantImaginary = value.imag();
  }

  uint32_t emit(const Expression& node) {
    const Form form = formOf(node);
    if (form != Form::Node) node.inProgram_ = true;
    switch (form) {
      case Form::Constant: return constant(static_cast<const Number&>(node).number());
      case Form::Variable: return static_cast<const Variable&>(node).variable() == 1 ? 1 : 0;
      case Form::Univar: {
        const auto& univar = static_cast<const UnivarFunction&>(node);
        const uint32_t input = emit(*univar.input());
        if (univar.function() == Tables::kUnivarNegation) return append(Op::Negate, {}, input, std::nullopt);
        // As the node passes it on: only the trigonometric functions see the angle mode.
        Instruction instruction{.usesAngles = univar.function() >= 2 && univar.function() <= 13,
                                .code = univar.function()};
        program_.readsAngleMode_ = program_.readsAngleMode_ || instruction.usesAngles;
        return append(Op::Univar, instruction, input, std::nullopt);
      }
      case Form::Bivar: {
        const auto& bivar = static_cast<const BivarFunction&>(node);
        const uint32_t first = emit(*bivar.input1());
        const uint32_t second = emit(*bivar.input2());
        switch (bivar.function()) {
          case Tables::kBivarAdd: return append(Op::Add, {}, first, second);
          case Tables::kBivarSubtract: return append(Op::Subtract, {}, first, second);
          case Tables::kBivarMultiply: return append(Op::Multiply, {}, first, second);
          case Tables::kBivarDivide: return append(Op::Divide, {}, first, second);
          case Tables::kBivarPower: return append(Op::Power, {}, first, second);
          default: return append(Op::Bivar, Instruction{.code = bivar.function()}, first, second);
        }
      }
      case Form::Node: break;
    }
    Instruction instruction;
    instruction.node = &node;
    return append(Op::Node, instruction, 0, std::nullopt);
  }

  ExpressionProgram& program_;
  std::vector<ComplexDouble> constants_;
  uint32_t inFlight_ = 0, maxInFlight_ = 0;
};

std::unique_ptr<const ExpressionProgram> ExpressionProgram::programOfTree(const Expression& root) {
  const Form form = formOf(root);
  if (form != Form::Univar && form != Form::Bivar) return nullptr;
  auto program = std::unique_ptr<ExpressionProgram>(new ExpressionProgram());
  if (!Builder(*program).build(root)) return nullptr;
  return program;
}

void ExpressionProgram::noteEdit() { edition_.fetch_add(1, std::memory_order_relaxed); }

namespace {

// A one-input function of a real input takes its real call here, as valueWithComplex would after
// making a −0 part 0; the rest goes through valueWithComplex.
ComplexDouble univarValue(int32_t code, ComplexDouble z, int32_t angleMode) {
  double value = 0;
  if (z.imag() == 0.0 && UnivarFunctionValues::realValue(code, z.real() == 0.0 ? 0.0 : z.real(), angleMode, value)) {
    return {value, 0.0};
  }
  return UnivarFunctionValues::valueWithComplex(code, z, angleMode);
}

}  // namespace

ComplexDouble ExpressionProgram::run(ComplexDouble x, ComplexDouble y, bool twoVariables) const {
  // The parts apart: a pair written as two doubles and read back as one would wait on the stores.
  double re[kMaxRegisters], im[kMaxRegisters];
  re[0] = x.real();
  im[0] = x.imag();
  re[1] = y.real();
  im[1] = y.imag();
  const int32_t angleMode = readsAngleMode_ ? angleModeOfRun() : UnivarFunctionValues::kRadians;

  for (const Instruction& instruction : instructions_) {
    const auto input = [&](uint16_t index) { return ComplexDouble{re[index], im[index]}; };
    const auto constant = [&] { return ComplexDouble{instruction.constantReal, instruction.constantImaginary}; };
    ComplexDouble v;
    switch (instruction.dispatch) {
// The three cases of a two-input instruction: both inputs in registers, or one the constant.
#define ORBITRIX_TWO_INPUTS(OP, VALUE)                                               \
  case dispatchOf(Op::OP, kRegisters): {                                             \
    const ComplexDouble a = input(instruction.first), b = input(instruction.second); \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kConstantFirst): {                                         \
    const ComplexDouble a = constant(), b = input(instruction.second);               \
    v = VALUE;                                                                       \
    break;                                                                           \
  }                                                                                  \
  case dispatchOf(Op::OP, kConstantSecond): {                                        \
    const ComplexDouble a = input(instruction.first), b = constant();                \
    v = VALUE;                                                                       \
    break;                                                                           \
  }
      ORBITRIX_TWO_INPUTS(Add, BivarFunctionValues::arithmeticValue(Tables::kBivarAdd, a, b))
      ORBITRIX_TWO_INPUTS(Subtract, BivarFunctionValues::arithmeticValue(Tables::kBivarSubtract, a, b))
      ORBITRIX_TWO_INPUTS(Multiply, BivarFunctionValues::arithmeticValue(Tables::kBivarMultiply, a, b))
      ORBITRIX_TWO_INPUTS(Divide, BivarFunctionValues::arithmeticValue(Tables::kBivarDivide, a, b))
      ORBITRIX_TWO_INPUTS(Bivar, BivarFunctionValues::valueWithComplexAndComplex(instruction.code, a, b))
#undef ORBITRIX_TWO_INPUTS
      case dispatchOf(Op::Power, kRegisters):
        v = BivarFunctionValues::power(input(instruction.first), input(instruction.second));
        break;
      case dispatchOf(Op::Power, kConstantFirst):
        v = BivarFunctionValues::power(constant(), input(instruction.second));
        break;
      case dispatchOf(Op::Power, kConstantSecond):
        v = BivarFunctionValues::powerWithExponent(
            input(instruction.first), {constant(), instruction.exponentReal, instruction.exponentIntegral});
        break;
      case dispatchOf(Op::Univar, kRegisters):
      case dispatchOf(Op::Univar, kConstantFirst):
        v = univarValue(
            instruction.code,
            instruction.dispatch == dispatchOf(Op::Univar, kRegisters) ? input(instruction.first) : constant(),
            instruction.usesAngles ? angleMode : UnivarFunctionValues::kRadians);
        break;
      case dispatchOf(Op::Negate, kRegisters): v = UnivarFunctionValues::negation(input(instruction.first)); break;
      case dispatchOf(Op::Negate, kConstantFirst): v = UnivarFunctionValues::negation(constant()); break;
      case dispatchOf(Op::Constant, kConstantFirst): v = constant(); break;
      case dispatchOf(Op::Node, kRegisters):
        v = twoVariables ? instruction.node->treeValueWithVariableValue1Value2(x, y)
                         : instruction.node->treeValueWithVariableValue(x);
        break;
      default: __builtin_unreachable();  // the builder makes no other instruction
    }
    re[instruction.result] = v.real();
    im[instruction.result] = v.imag();
  }
  return {re[resultRegister_], im[resultRegister_]};
}
