// Runs the kelva-read program on every case folder of read_cases/ and checks what it shows.
//
// A case folder holds:
//   args       the command-line arguments, one per line (required; may be empty)
//   answers    optional: the standard input of the run (empty without it), for the dialogue
//   input/     files and folders copied into a fresh folder, the working folder of the run
//   shared     optional: files of shared/ copied there too, as the cases of kelva name them
//   stdout, stderr   optional, compared byte for byte
//   status     the exit status (required)
// kelva-read writes no file: every file of input/ (and of shared) must be unchanged afterwards,
// and no other file may appear. KELVA_E2E_KEEP=1 keeps the folders of every run; a failed case
// always keeps its folder and names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = KELVA_READ_CASES_DIR;

class ReadCase : public testing::TestWithParam<std::string> {};

TEST_P(ReadCase, Run) {
  const fs::path dir = kCases / GetParam();
  ASSERT_TRUE(fs::exists(dir / "args")) << "case without an args file";
  ASSERT_TRUE(fs::exists(dir / "status")) << "case without a status file";
  ASSERT_FALSE(fs::exists(dir / "expected")) << "kelva-read writes no file";

  const RunFolder run = make_case_run_folder("kelva-read-e2e-", dir);
  const auto input = snapshot(run.work);
  const fs::path answers = fs::exists(dir / "answers") ? dir / "answers" : fs::path("/dev/null");
  const Outcome outcome =
      run_in_folder(KELVA_READ_EXE, lines_of(read_file(dir / "args")), run.work, answers, run.root);

  expect_status_and_output(dir, outcome);
  expect_files_left(input, {}, snapshot(run.work));

  keep_or_remove(run, outcome);
}

INSTANTIATE_TEST_SUITE_P(ReadCases, ReadCase, testing::ValuesIn(case_names(kCases)), test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReadCase);

}  // namespace
}  // namespace kelva::e2e
