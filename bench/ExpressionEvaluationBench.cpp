// Parsing typical calculator entries into trees, and evaluating the trees at a graph's worth of x
// values, beside the same expressions compiled and evaluated by muparser for the ratio. Each
// expression's two evaluations run one after the other, so that both meet the same load of a shared
// machine.
//
// Targets: the 1000 samples of a graph in at most muparser's time for every expression, and the
// polynomial's in under 0.05 ms.
//
// On a shared machine, compare the two by the minimum and the median of many short repetitions run
// interleaved on one core, e.g. OPENBLAS_NUM_THREADS=1 taskset -c 5 expression_evaluation_bench
// --benchmark_filter=Evaluate --benchmark_min_time=0.002 --benchmark_repetitions=300
// --benchmark_enable_random_interleaving=true: a few long repetitions average the other tenants'
// load into the figures, which then move by ±10 %.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>
#include <vector>

#include "Classes/expression/Expression.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"

namespace {

struct Sample {
  const char* name;
  std::vector<std::string> tokens;  // as the keys insert them
  const char* muparser;             // the same expression in muparser's syntax
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> all = {
      {"polynomial", {"3", "x", "^", "3", "-", "2", "x", "^", "2", "+", "x", "-", "7"}, "3*x^3-2*x^2+x-7"},
      {"trigonometric and exponential",
       {"sin(", "x", ")", "*", "cos(", "2", "x", ")", "+", "e", "^", "(", "-", "x", "/", "3", ")"},
       "sin(x)*cos(2*x)+_e^(-x/3)"},
      {"nested powers",
       {"(", "x", "^", "2", "+", "1", ")", "^", "(", "3", "/", "2", ")", "-", "(",
        "1", "+", "x", "^", "2", ")", "^", "2", "^", "(", "1", "/", "2", ")"},
       "(x^2+1)^(3/2)-(1+x^2)^(2^(1/2))"},
      {"long sum of terms",
       {"1", "+", "x", "+", "x", "^", "2", "/", "2", "+", "x", "^", "3", "/", "6", "+", "x", "^", "4", "/", "2",
        "4", "+", "x", "^", "5", "/", "1", "2", "0", "+", "x", "^", "6", "/", "7", "2", "0", "+", "x", "^", "7",
        "/", "5", "0", "4", "0", "+", "x", "^", "8", "/", "4", "0", "3", "2", "0", "+", "x", "^", "9", "/", "3",
        "6", "2", "8", "8", "0", "+", "x", "^", "1", "0", "/", "3", "6", "2", "8", "8", "0", "0"},
       "1+x+x^2/2+x^3/6+x^4/24+x^5/120+x^6/720+x^7/5040+x^8/40320+x^9/362880+x^10/3628800"},
      // What graph users type: a rational function with poles, roots and logarithms, powers of
      // trigonometric functions, a scaled wave and a tangent with its poles.
      {"rational function with poles", {"1", "/", "(", "x", "^", "2", "-", "1", ")"}, "1/(x^2-1)"},
      {"root times logarithm",
       {"sqrt(", "x", "^", "2", "+", "1", ")", "ln(", "x", "+", "1", "0", ")"},
       "sqrt(x^2+1)*ln(x+10)"},
      {"exponential of a sine", {"e", "^", "sin(", "x", ")"}, "_e^sin(x)"},
      {"root of a magnitude", {"abs(", "sin(", "x", ")", ")", "^", "0", ".", "5"}, "abs(sin(x))^0.5"},
      {"scaled wave", {"5", "sin(", "3", "x", ")"}, "5*sin(3*x)"},
      {"tangent", {"tan(", "x", ")"}, "tan(x)"},
  };
  return all;
}

constexpr int kGraphSamples = 1000;

double sampleX(int i) { return -5.0 + 10.0 * i / (kGraphSamples - 1); }

Ref<NSArray> tokenArray(const Sample& sample) {
  auto tokens = NSMutableArray::array();
  for (const auto& text : sample.tokens) tokens->addObject(Token::tokenWithString(text));
  return tokens;
}

void Parse(benchmark::State& state) {
  const Sample& sample = samples()[static_cast<size_t>(state.range(0))];
  const auto tokens = tokenArray(sample);
  for (auto _ : state) benchmark::DoNotOptimize(Expression::newExpressionWithProcessedTokens(tokens));
  state.SetLabel(sample.name);
}

void EvaluateGraph(benchmark::State& state) {
  const Sample& sample = samples()[static_cast<size_t>(state.range(0))];
  const auto tree = Expression::newExpressionWithProcessedTokens(tokenArray(sample));
  for (auto _ : state) {
    for (int i = 0; i < kGraphSamples; ++i) benchmark::DoNotOptimize(tree->valueWithVariableValue({sampleX(i), 0.0}));
  }
  state.SetItemsProcessed(state.iterations() * kGraphSamples);
  state.SetLabel(sample.name);
}

void MuparserEvaluateGraph(benchmark::State& state) {
  const Sample& sample = samples()[static_cast<size_t>(state.range(0))];
  double x = 0;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.SetExpr(sample.muparser);
  for (auto _ : state) {
    for (int i = 0; i < kGraphSamples; ++i) {
      x = sampleX(i);
      benchmark::DoNotOptimize(parser.Eval());
    }
  }
  state.SetItemsProcessed(state.iterations() * kGraphSamples);
  state.SetLabel(sample.name);
}

void AllSamples(benchmark::internal::Benchmark* b) {
  for (size_t i = 0; i < samples().size(); ++i) b->Arg(static_cast<int64_t>(i));
}

BENCHMARK(Parse)->Apply(AllSamples);

const bool kEvaluationsRegistered = [] {
  for (size_t i = 0; i < samples().size(); ++i) {
    const auto arg = static_cast<int64_t>(i);
    benchmark::RegisterBenchmark("EvaluateGraph", EvaluateGraph)->Arg(arg)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MuparserEvaluateGraph", MuparserEvaluateGraph)
        ->Arg(arg)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
