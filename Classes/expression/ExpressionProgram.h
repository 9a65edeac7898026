#pragma once
// A tree compiled into a flat program, for the trees that graphs, tables and searches evaluate at
// thousands of variable values.
//
// The program is the tree's post-order walk written out once: one instruction per node, reading
// and writing numbered registers (real and imaginary parts apart) on the stack of the run, with a
// number carried in the instruction that reads it. A run allocates nothing, takes no lock and
// reads the settings once. Each instruction calls the very function the node's own evaluation
// calls (the arithmetic is inline in BivarFunctionValues, the one-input functions take their real
// calls in UnivarFunctionValues), so the program gives the tree's value to the last bit at every
// x: real inputs take the real calls, and a step that leaves the reals goes on in complex
// arithmetic exactly as the tree does.
//
// A run at a real x (and y) starts in real arithmetic: while every value is a finite real number,
// each instruction works on doubles what the complex instruction would give (the signs of the zero
// imaginary parts are carried along, for the last bit of the value depends on them). The first
// instruction whose value would leave the finite reals (a square root of a negative number, a pole,
// an overflow) hands the registers to the complex run, which goes on from that instruction: the
// value at that x is the tree's, only slower. An operator with a number right after an
// instruction becomes that instruction's step, one dispatch for both. Nodes with no flat form (user references with
// their recursion guards, sums and integrals, three-input functions, matrices, random numbers) stay nodes: the program
// calls the node's own evaluation in their place, so their alerts, guards and lookups happen as in the tree.
//
// A program copies numbers, codes and shape out of its nodes, so each node it copies is marked;
// an edit of a marked node moves the edition of the trees on, and every program compiled at an
// earlier edition is compiled again before its next run.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/expression/ComplexDouble.h"

class Expression;

class ExpressionProgram {
 public:
  // The values in flight a program may hold at once, besides x and y. A tree nested deeper than
  // that (a long chain of right-nested inputs) keeps its tree evaluation.
  static constexpr int kMaxRegisters = 64;

  // The program of the tree below `root`; nil when the tree is as quick on its own (the root is a
  // number, a variable or a node with no flat form) or needs more registers than a program has.
  static std::unique_ptr<const ExpressionProgram> programOfTree(const Expression& root);

  // The value with every variable standing for x, as Expression::treeValueWithVariableValue.
  ComplexDouble valueWithVariableValue(ComplexDouble x) const { return runOne_(*this, x, x); }
  // The value with "y" standing for y, as Expression::treeValueWithVariableValue1Value2.
  ComplexDouble valueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const { return runTwo_(*this, x, y); }

  // The edition of all trees, and the step it takes when a node that a program copied is edited.
  static uint64_t edition() { return edition_.load(std::memory_order_relaxed); }
  static void noteEdit();

 private:
  // What an instruction does.
  enum class Op : uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Root,
    Bivar,
    Univar,
    // The one-input functions graphs draw most: negation, and those of commonRealValue, whose real
    // calls are inline.
    Negate,
    Abs,
    Sine,
    Cosine,
    Tangent,
    Ln,
    Log,
    SquareRoot,
    Node,
    Constant,
    // The last instruction of every program, after the one that gives the value: the real run's end.
    End
  };
  // Where an input comes from: a register, the instruction's constant, or the instruction just
  // before (x, before the first), whose value the run still holds: a value that is read right after
  // it is made, the common case, never waits for its store.
  enum Source : uint8_t { kRegister, kConstant, kPrevious };
  static constexpr uint8_t dispatchOf(Op op, Source first = kRegister, Source second = kRegister) {
    return static_cast<uint8_t>(static_cast<int>(op) * 9 + first * 3 + second);
  }

  static constexpr int8_t kNoStep = -1;
  enum class RealStep : uint8_t {
    None,
    Add,
    Multiply,
    SubtractNumber,
    SubtractFromNumber,
    DivideByNumber,
    DivideNumber,
    PowerToNumber,
    PowerOfNumber,
    // The first six with a value in a register in place of the number, in their order.
    AddRegister,
    MultiplyRegister,
    SubtractRegister,
    SubtractFromRegister,
    DivideByRegister,
    DivideRegister
  };

  struct Instruction {
    // dispatchOf(op, its sources), what the run switches on.
    uint8_t dispatch = 0;
    // Univar: whether the function reads the angle mode.
    bool usesAngles = false;
    // Power of a constant exponent: BivarFunctionValues::Exponent of it (the constant is the
    // exponent with its zeros unsigned).
    bool exponentReal = false, exponentIntegral = false;
    uint16_t result = 0, first = 0, second = 0;
    uint8_t exponentWhole = 0;
    // Power of a constant base: whether the base is a real number above 0.
    bool positiveBase = false;
    // The function code of Bivar and Univar.
    int16_t code = 0;
    // A power step with a number exponent: the exponent's facts (Exponent's whole and integral).
    uint8_t stepExponentWhole = 0;
    bool stepExponentIntegral = false;
    double constantReal = 0, constantImaginary = 0;
    // Node: the node whose own evaluation gives the value.
    const Expression* node = nullptr;
    // The step with a number that the operator after this instruction took on its value, taken
    // here (Builder::fusedStep): the operator's code, kNoStep for none; whether the number is its
    // first input; and the number.
    int8_t step = kNoStep;
    bool stepNumberFirst = false;
    // The step as the real run takes it: a sum or a product is the same either way round.
    RealStep realStep = RealStep::None;
    // A one-input function of an operator of a value and a number, the operator taken first, in the
    // same dispatch (sin(3x), ln(x + 10)): the operator's code, kNoStep for none, and whether the
    // number is its first input; the number is the instruction's constant.
    int8_t inputStep = kNoStep;
    bool inputStepNumberFirst = false;
    RealStep realInputStep = RealStep::None;
    // A power step of a number base: whether the base is a real number above 0.
    bool stepPositiveBase = false;
    // A step with a value in a register (x·sin(x), sqrt(x² + 1)·ln(x + 10)): the register.
    uint16_t stepRegister = 0;
    double stepReal = 0, stepImaginary = 0;
  };

  class Builder;

  // What the two runs of an evaluation share: the registers, and the settings read once.
  struct Run {
    double* re;
    double* im;
    int32_t angleMode;
    bool twoVariables;
  };

  // A run, with the whole powers' exact products found the way Products finds them.
  template <typename Products, bool twoVariables>
  ComplexDouble runWith(ComplexDouble x, ComplexDouble y) const;
  // runWith with fused exact products, for processors with fused multiply-adds, and with split ones
  // for the others; a program calls the one this processor can run.
  template <bool twoVariables>
  static ComplexDouble runFused(const ExpressionProgram& program, ComplexDouble x, ComplexDouble y);
  template <bool twoVariables>
  static ComplexDouble runSplit(const ExpressionProgram& program, ComplexDouble x, ComplexDouble y);
  using Runner = ComplexDouble (*)(const ExpressionProgram&, ComplexDouble, ComplexDouble);
  // The run of a program that is one of commonRealValue's functions of x alone (tan(x), 5·sin(3x),
  // ln(x + 10), the graphs typed most), with its steps: the real run's one instruction, without
  // the loop, the dispatch and the register file; the general run for the rest.
  // Such a program reads no y: it is the run of one variable and of two.
  template <int32_t code, typename Products>
  static ComplexDouble runOneFunction(const ExpressionProgram& program, ComplexDouble x, ComplexDouble y);
  // That run for this program, nil when it is not such a program; of the function `code`, for this
  // processor.
  Runner oneFunctionRunner(bool fused) const;
  template <int32_t code>
  static Runner oneFunctionRun(bool fused);
  // The real run: from the first instruction, while every value is a finite real number, in real
  // arithmetic that gives the complex run's values to the last bit. The value, with `next` kDone;
  // else `next` is the instruction the complex run goes on from. Inline in the
  // run, so that its values stay in registers.
  static constexpr size_t kDone = SIZE_MAX;
  template <typename Products>
  ComplexDouble runReal(double* re, double* im, ComplexDouble x, int32_t angleMode, bool twoVariables,
                        size_t& next) const;
  // The complex run from the instruction `first`, out of line, so that a run's common way holds no
  // record of the run.
  [[gnu::noinline]] ComplexDouble handOver(double* re, double* im, int32_t angleMode, bool twoVariables,
                                           size_t first) const;
  // The complex run, from the instruction `first`, the registers holding the values before it.
  ComplexDouble runComplex(const Run& run, size_t first) const;

  static inline std::atomic<uint64_t> edition_{1};

  // The last instruction before End gives the tree's value; registers 0 and 1 hold x and y.
  std::vector<Instruction> instructions_;
  // The instructions but End.
  size_t count() const { return instructions_.size() - 1; }
  bool readsAngleMode_ = false;
  // Whether the real run may start: every number of the program is a finite real number.
  bool runsReal_ = true;
  // The runs of one variable and of two, for this processor and this program; and the general run
  // of one variable, which every program can take.
  Runner runOne_ = nullptr, runTwo_ = nullptr, generalRun_ = nullptr;
};
