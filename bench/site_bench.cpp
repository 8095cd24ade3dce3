// Whole conversions in this process: driver::run with string streams, in the folder of a
// generated survey of 200 periods per block, the EDI files removed between iterations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "bench_survey.hpp"
#include "driver/run.hpp"
#include "usertext/console/console.hpp"

namespace {

namespace fs = std::filesystem;

struct Variant {
  const char* label;
  const char* options;
};

// Impedances and transfer functions from the MT data file; everything read as resistivities
// and phases; transfer functions from TF data files, rotated into the MT azimuth.
const Variant variants[] = {
    {"impedances", ""},
    {"rhopha", "--rhopha"},
    {"tf-files", "--tf-files"},
};

void remove_edi_files(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".edi") fs::remove(entry.path());
  }
}

// Changes the working folder for the lifetime of the object.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(previous_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path previous_;
};

void BM_Conversion(benchmark::State& state) {
  const Variant& variant = variants[state.range(0)];
  const int sites = static_cast<int>(state.range(1));
  const fs::path folder = kelva::bench::survey("--periods 200 --sites " + std::to_string(sites) +
                                               " " + variant.options);
  const std::string answers = kelva::bench::read_file((folder / "answers.txt").string());
  state.SetLabel(variant.label);
  InFolder in_folder(folder);
  for (auto _ : state) {
    state.PauseTiming();
    remove_edi_files(folder);
    std::istringstream in(answers);
    std::ostringstream out;
    std::ostringstream err;
    kelva::console::Console con(in, out, err);
    state.ResumeTiming();
    const kelva::driver::RunOutcome outcome = kelva::driver::run(con, kelva::driver::CommandLine{});
    if (outcome.end != kelva::driver::RunEnd::completed) {
      state.SkipWithError(("the run did not complete: " + outcome.failure + out.str()).c_str());
      break;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * sites);
  remove_edi_files(folder);
}
BENCHMARK(BM_Conversion)
    ->ArgNames({"variant", "sites"})
    ->Args({0, 1})
    ->Args({0, 10})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
