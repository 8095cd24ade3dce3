// Reading data lines in free format: every block of a generated MT data file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench_survey.hpp"
#include "textio/files/free_format_reads.hpp"
#include "textio/files/text_file.hpp"
#include "textio/text/real_scan.hpp"

#if __has_include(<fast_float/fast_float.h>)
#include <fast_float/fast_float.h>
#define KELVA_BENCH_FAST_FLOAT 1
#endif

namespace {

using kelva::textio::ReadStatus;

// Values per data line of a block, from its type line; 0 for any other line.
int values_per_line(std::string_view line) {
  if (line.size() != 3) return 0;
  if (line[0] == 'R') return 9;
  if (line[0] == 'Z' || line[0] == 'T') return 5;
  return 0;
}

// One pass over the file: each type line, its count line and its data lines.
long long read_all_blocks(kelva::textio::InputFile& file) {
  float values[9];
  long long total = 0;
  std::string_view line;
  while (file.read_line(line)) {
    const int per_line = values_per_line(line);
    if (per_line == 0) continue;
    int count = 0;
    if (kelva::textio::read_int(file, count) != ReadStatus::ok) return -1;
    for (int i = 0; i < count; ++i) {
      if (kelva::textio::read_reals(file, values, per_line) != ReadStatus::ok) return -1;
      benchmark::DoNotOptimize(values);
    }
    total += static_cast<long long>(count) * per_line;
  }
  return total;
}

void BM_ReadReals(benchmark::State& state) {
  const std::string folder =
      kelva::bench::survey("--sites 1 --periods " + std::to_string(state.range(0)));
  const std::string path = folder + "/S00001.dat";
  kelva::textio::InputFile file;
  if (file.open(path) != 0) {
    state.SkipWithError("cannot open the data file");
    return;
  }
  const auto bytes = kelva::bench::read_file(path).size();
  long long numbers = 0;
  for (auto _ : state) {
    file.rewind();
    numbers = read_all_blocks(file);
    if (numbers < 0) {
      state.SkipWithError("a data line did not read");
      return;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * numbers);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadReals)->ArgName("periods")->Arg(20)->Arg(200);

// Numbers as data files hold them: `digits` significant digits, 1.234567E-05 for 7, over 24
// decades.
std::vector<std::string> numbers_of(int digits) {
  std::mt19937 random(7u);
  std::uniform_real_distribution<double> decade(-12.0, 12.0);
  std::vector<std::string> items;
  char text[32];
  for (int i = 0; i < 4096; ++i) {
    std::snprintf(text, sizeof text, "%.*E", digits - 1, std::pow(10.0, decade(random)));
    items.emplace_back(text);
  }
  return items;
}

// Times `scan` (a scan of the text from `begin` to `end` into a float) over the numbers of
// `state.range(0)` significant digits.
template <typename Scan>
void scan_each_number(benchmark::State& state, Scan scan) {
  const std::vector<std::string> items = numbers_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const std::string& item : items) {
      float value = 0.0f;
      benchmark::DoNotOptimize(scan(item.data(), item.data() + item.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items.size()));
}

// Nine significant digits, beyond the exact single-precision road, and seven, the data files'
// usual.
void BM_ScanNumbers(benchmark::State& state) {
  scan_each_number(state, [](const char* begin, const char* end, float& value) {
    return kelva::textio::scan_real<float>(begin, end, value);
  });
}
BENCHMARK(BM_ScanNumbers)->ArgName("digits")->Arg(7)->Arg(9);

#ifdef KELVA_BENCH_FAST_FLOAT
// The same numbers through Debian's fast_float, which gives the nearest float too: what the
// scanner would gain by being replaced.
void BM_FastFloatNumbers(benchmark::State& state) {
  scan_each_number(state, [](const char* begin, const char* end, float& value) {
    return fast_float::from_chars(begin, end, value);
  });
}
BENCHMARK(BM_FastFloatNumbers)->ArgName("digits")->Arg(7)->Arg(9);
#endif

}  // namespace
