// Runs the kelva program on every case folder of cases/ and checks what it leaves behind.
//
// A case folder holds:
//   answers    the standard input of the run (required, may be empty)
//   args       optional: the command-line arguments of the run, one per line
//   input/     files and folders copied into a fresh folder, the working folder of the run
//   shared     optional: the files of shared/ copied there too, one a line: its name, and after
//              a blank its path in the working folder when that is not its name
//   expected/  files that must exist afterwards, compared byte for byte (in .edi files a line
//              beginning with "date : " matches any such line)
//   stdout, stderr   optional, compared byte for byte
//   status     the exit status (required)
//   unreadable optional: files of input/, one per line, whose permissions are taken away for
//              the run (and given back before the comparison); since permissions do not stop
//              root from reading, such a case is skipped when the tests run as root
// Every file of input/ (and of shared) that is not in expected/ must be unchanged afterwards, and
// no other file may appear. Every value of the value blocks of an .edi file must be a finite
// number, and every picture must be well-formed XML (by xmllint). KELVA_E2E_KEEP=1 keeps the
// folders of every run; a failed case always keeps its folder and names it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = KELVA_CASES_DIR;

// The arguments listed in the case's "args" file, one per line (an empty line is an empty
// argument); none without the file.
std::vector<std::string> case_arguments(const fs::path& dir) {
  if (!fs::exists(dir / "args")) return {};
  return lines_of(read_file(dir / "args"));
}

// The names listed in the case's "unreadable" file, if it has one.
std::vector<std::string> unreadable_files(const fs::path& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir / "unreadable")) return names;
  for (const std::string& name : lines_of(read_file(dir / "unreadable"))) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

class Case : public testing::TestWithParam<std::string> {};

TEST_P(Case, Run) {
  const fs::path dir = kCases / GetParam();
  ASSERT_TRUE(fs::exists(dir / "answers")) << "case without an answers file";
  ASSERT_TRUE(fs::exists(dir / "status")) << "case without a status file";

  const RunFolder run = make_case_run_folder("kelva-e2e-", dir);
  const auto input = snapshot(run.work);  // before any file of it is locked
  const auto locked = unreadable_files(dir);
  if (!locked.empty() && ::geteuid() == 0) {
    fs::remove_all(run.root);
    GTEST_SKIP() << "root reads files whatever their permissions";
  }
  for (const auto& file : locked) fs::permissions(run.work / file, fs::perms::none);

  const Outcome outcome =
      run_in_folder(KELVA_EXE, case_arguments(dir), run.work, dir / "answers", run.root);
  for (const auto& file : locked) {
    fs::permissions(run.work / file, fs::perms::owner_read | fs::perms::owner_write);
  }

  expect_status_and_output(dir, outcome);
  const auto expected = snapshot(dir / "expected");
  const auto after = snapshot(run.work);
  // The date line of an EDI file holds the time of the run.
  expect_files_left(input, expected, after,
                    [](const std::string& path) { return ends_with(path, ".edi"); });
  for (const auto& [path, entry] : after) {
    if (entry.is_dir) continue;
    if (ends_with(path, ".edi")) {
      if (const auto bad = first_non_finite_value(entry.bytes)) {
        ADD_FAILURE() << path << " holds a value that is not a finite number at " << *bad;
      }
    }
    // Every picture the run wrote; an input that only carries the type is no picture.
    const auto given = input.find(path);
    const bool as_given = given != input.end() && given->second.bytes == entry.bytes;
    if (ends_with(path, ".svg") && !as_given) expect_well_formed_xml(run.work / path, run.root);
  }

  keep_or_remove(run, outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, Case, testing::ValuesIn(case_names(kCases)), test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Case);

}  // namespace
}  // namespace kelva::e2e
