// Writing value blocks: general notation (14 columns, 7 significant digits) of many floats.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "textio/text/general_notation.hpp"
#include "textio/text/value_lines.hpp"

namespace {

enum class Mix { all, fixed_band, exponent_form, blocks };

// Values as EDI blocks hold them: impedances, variances, frequencies, the missing-value
// marker and zeros. The fixed band is 0.1 up to 10^7; everything else takes exponent form.
std::vector<float> sample_values(Mix mix) {
  std::mt19937 rng(20240607u);
  std::uniform_real_distribution<float> exponent(-12.0f, 12.0f);
  std::uniform_real_distribution<float> fixed_exponent(-1.0f, 7.0f);
  std::bernoulli_distribution negative(0.3);
  std::vector<float> values;
  float base = 1.0f;  // of the current block (Mix::blocks)
  for (int i = 0; i < 4096; ++i) {
    float x = 0.0f;
    switch (mix) {
      case Mix::all:
        x = i % 97 == 0 ? 1.0e32f : i % 89 == 0 ? 0.0f : std::pow(10.0f, exponent(rng));
        break;
      case Mix::fixed_band:
        x = std::pow(10.0f, fixed_exponent(rng));
        if (x < 0.1f || x >= 9999999.0f) x = 1.5f;
        break;
      case Mix::exponent_form:
        x = std::pow(10.0f, exponent(rng));
        if (x >= 0.09f && x < 1.0e7f) x *= 1.0e9f;
        break;
      case Mix::blocks: {
        // As in an EDI file: blocks of 200 values whose magnitude drifts slowly, each block
        // around its own power of ten, so that neighbours mostly share their layout.
        if (i % 200 == 0) base = std::pow(10.0f, std::floor(fixed_exponent(rng) * 1.2f - 5.0f));
        x = base * (1.0f + 0.8f * std::sin(0.05f * static_cast<float>(i % 200)));
        break;
      }
    }
    values.push_back(negative(rng) ? -x : x);
  }
  return values;
}

void BM_AppendG(benchmark::State& state) {
  const auto values = sample_values(static_cast<Mix>(state.range(0)));
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (float x : values) kelva::textio::append_g(out, x, 14, 7);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_AppendG)->ArgName("mix")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// The same fields written in place, as the value lines do.
void BM_WriteG(benchmark::State& state) {
  const auto values = sample_values(static_cast<Mix>(state.range(0)));
  std::vector<char> out(values.size() * 14);
  for (auto _ : state) {
    char* p = out.data();
    for (float x : values) p = kelva::textio::write_g(p, x, 14, 7);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_WriteG)->ArgName("mix")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// Whole value blocks of 200 values, last value first, as an EDI file holds them.
void BM_ValueLines(benchmark::State& state) {
  const auto values = sample_values(static_cast<Mix>(state.range(0)));
  constexpr int kBlock = 200;
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (std::size_t i = 0; i + kBlock <= values.size(); i += kBlock) {
      kelva::textio::append_value_lines_reversed(out, values.data() + i, kBlock);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(
      static_cast<int64_t>(state.iterations() * (values.size() / kBlock) * kBlock));
}
BENCHMARK(BM_ValueLines)->ArgName("mix")->Arg(0)->Arg(3);

// For scale: the C library's exponent form of the same values (not the same layout).
void BM_SnprintfExponent(benchmark::State& state) {
  const auto values = sample_values(Mix::all);
  std::string out;
  char field[32];
  for (auto _ : state) {
    out.clear();
    for (float x : values) {
      const int n = std::snprintf(field, sizeof field, "%15.7E", static_cast<double>(x));
      out.append(field, static_cast<std::size_t>(n));
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_SnprintfExponent);

}  // namespace
