// Each decimal operation on operands of a few shapes: short quiz-like values, values that need the wide
// path (large scale differences, 28-digit products), and repeating quotients.
#include <benchmark/benchmark.h>

#include "decimal/Decimal.h"

namespace {

using dec::Decimal;
using BinaryOperation = Decimal (*)(const Decimal&, const Decimal&);

// Captureless lambdas convert to plain function pointers, so one BM_Binary can time all four
// operators, each through the same kind of indirect call.
constexpr BinaryOperation kAdd = [](const Decimal& a, const Decimal& b) { return a + b; };
constexpr BinaryOperation kSubtract = [](const Decimal& a, const Decimal& b) { return a - b; };
constexpr BinaryOperation kMultiply = [](const Decimal& a, const Decimal& b) { return a * b; };
constexpr BinaryOperation kDivide = [](const Decimal& a, const Decimal& b) { return a / b; };

constexpr const char* k28Digits = "1.1111111111111111111111111111";

void BM_Binary(benchmark::State& state, BinaryOperation operation, const char* left, const char* right) {
  // Parsing stays outside the loop, so only the operation is timed.
  Decimal a = Decimal::Parse(left);
  Decimal b = Decimal::Parse(right);
  for (auto _ : state) {
    // The operands are non-const and passed through here on each pass, so the compiler must assume
    // they changed and can't fold the operation or move it out of the loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
  }
}

void BM_Parse(benchmark::State& state, const char* text) {
  // Built once, so measuring the text's length is not part of the timing.
  const std::string_view view(text);
  for (auto _ : state) benchmark::DoNotOptimize(Decimal::TryParse(view));
}

void BM_ToString(benchmark::State& state, const char* text) {
  Decimal value = Decimal::Parse(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(value.ToString());
  }
}

void BM_ToInt32(benchmark::State& state) {
  // 7.4 has a fraction, so the conversion can't just copy an integer.
  Decimal value = Decimal::Parse("7.4");
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(value.ToInt32());
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Binary, add_integers, kAdd, "37", "5");
BENCHMARK_CAPTURE(BM_Binary, add_scales_1_and_2, kAdd, "1.5", "2.25");
// The exact sum, 12345.0000000000000000000000000001, needs 33 digits: 5 before the point and 28
// after it.
BENCHMARK_CAPTURE(BM_Binary, add_scales_0_and_28_rounded, kAdd, "12345", "0.0000000000000000000000000001");
BENCHMARK_CAPTURE(BM_Binary, subtract_integers, kSubtract, "3", "50");
BENCHMARK_CAPTURE(BM_Binary, multiply_integers, kMultiply, "37", "5");
BENCHMARK_CAPTURE(BM_Binary, multiply_28_digits_rounded, kMultiply, k28Digits, k28Digits);
// 37 / 5 ends after one decimal, at 7.4, while 1 / 3 and 22 / 7 never end and run until the
// precision is used up.
BENCHMARK_CAPTURE(BM_Binary, divide_exact, kDivide, "37", "5");
BENCHMARK_CAPTURE(BM_Binary, divide_repeating_1_by_3, kDivide, "1", "3");
BENCHMARK_CAPTURE(BM_Binary, divide_repeating_22_by_7, kDivide, "22", "7");
BENCHMARK_CAPTURE(BM_Parse, short_integer, "37");
BENCHMARK_CAPTURE(BM_Parse, digits_28, k28Digits);
BENCHMARK_CAPTURE(BM_Parse, digits_40_rounded, "1.111111111111111111111111111111111111111");
BENCHMARK_CAPTURE(BM_ToString, short, "7.4");
// This is 2^96 - 1, the largest 96-bit integer.
BENCHMARK_CAPTURE(BM_ToString, digits_29, "79228162514264337593543950335");
BENCHMARK(BM_ToInt32);
