// Parse + evaluate of the same texts by our evaluator and by muparser.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "decimal/ArithmeticError.h"
#include "expr/Expression.h"

namespace {

constexpr const char* kQuizDivision = "37 / 5";
constexpr const char* kQuizSubtraction = "3 - 50";
constexpr const char* kLonger = "(12.5 + 7) * 3 / 4 - 100 / 8 * 2 + 0.25 * (6 - 2)";
constexpr const char* kRejected = "(12.5 + 7) * 3 / 4 - 100 / 8 * 2 + 0.25 * (6 - x)";

void BM_Calculate(benchmark::State& state, const char* text) {
  const std::string expression(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rpn::App::Expression::Calculate(expression));
  }
}

// A rejected text through the throwing interface (one exception, at the top) and through the one that
// reports it by value, as `calc -` does.
void BM_CalculateRejected(benchmark::State& state) {
  const std::string expression(kRejected);
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(Rpn::App::Expression::Calculate(expression));
    } catch (const dec::ArithmeticError& error) {
      benchmark::DoNotOptimize(error.what());
    }
  }
}

void BM_TryCalculateRejected(benchmark::State& state) {
  const std::string expression(kRejected);
  for (auto _ : state) benchmark::DoNotOptimize(Rpn::App::Expression::TryCalculate(expression));
}

// The parser object is made once, as our operator table is; each iteration sets the text again, which
// makes muparser parse it anew on Eval.
void BM_MuParser(benchmark::State& state, const char* text) {
  const std::string expression(text);
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(expression);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Calculate, quiz_division, kQuizDivision);
BENCHMARK_CAPTURE(BM_MuParser, quiz_division, kQuizDivision);
BENCHMARK_CAPTURE(BM_Calculate, quiz_subtraction, kQuizSubtraction);
BENCHMARK_CAPTURE(BM_MuParser, quiz_subtraction, kQuizSubtraction);
BENCHMARK_CAPTURE(BM_Calculate, longer, kLonger);
BENCHMARK_CAPTURE(BM_MuParser, longer, kLonger);
BENCHMARK(BM_CalculateRejected);
BENCHMARK(BM_TryCalculateRejected);
