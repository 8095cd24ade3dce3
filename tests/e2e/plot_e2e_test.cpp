// Runs the kelva-plot program on every case folder of plot_cases/ and checks what it leaves
// behind, and that every picture it leaves is well-formed XML (by xmllint).
//
// A case folder holds:
//   args       the command-line arguments, one per line (required; may be empty)
//   input/     files and folders copied into a fresh folder, the working folder of the run
//   shared     optional: files of shared/ copied there too, as the cases of kelva name them
//   expected/  files that must exist afterwards, compared byte for byte
//   stdout, stderr   optional, compared byte for byte
//   status     the exit status (required)
// Standard input is empty. Every file of input/ (and of shared) that is not in expected/ must be
// unchanged afterwards, and no other file may appear (no temporary file left behind).
// KELVA_E2E_KEEP=1 keeps the folders of every run; a failed case always keeps its folder and
// names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = KELVA_PLOT_CASES_DIR;

class PlotCase : public testing::TestWithParam<std::string> {};

TEST_P(PlotCase, Run) {
  const fs::path dir = kCases / GetParam();
  ASSERT_TRUE(fs::exists(dir / "args")) << "case without an args file";
  ASSERT_TRUE(fs::exists(dir / "status")) << "case without a status file";

  const RunFolder run = make_case_run_folder("kelva-plot-e2e-", dir);
  const auto input = snapshot(run.work);
  const Outcome outcome = run_in_folder(KELVA_PLOT_EXE, lines_of(read_file(dir / "args")), run.work,
                                        "/dev/null", run.root);

  expect_status_and_output(dir, outcome);
  const auto expected = snapshot(dir / "expected");
  const auto after = snapshot(run.work);
  expect_files_left(input, expected, after);
  for (const auto& [path, entry] : after) {
    if (!entry.is_dir && fs::path(path).extension() == ".svg" && input.count(path) == 0) {
      expect_well_formed_xml(run.work / path, run.root);
    }
  }

  keep_or_remove(run, outcome);
}

INSTANTIATE_TEST_SUITE_P(PlotCases, PlotCase, testing::ValuesIn(case_names(kCases)), test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlotCase);

}  // namespace
}  // namespace kelva::e2e
