// One run of a program on an end-to-end case folder, as the case test programs do it: the
// case folders as tests, a fresh folder for the run, the program run there with a time limit,
// and the checks of what it leaves that do not depend on the program.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "case_compare.hpp"

namespace kelva::e2e {

/// The names of the folders in `cases`, sorted; none when `cases` does not exist.
std::vector<std::string> case_names(const std::filesystem::path& cases);

/// The test name of a case folder: run_missing_file -> RunMissingFile.
std::string test_name(const testing::TestParamInfo<std::string>& param);

/// The lines of `text`, without their line ends; a last line without one counts too.
std::vector<std::string> lines_of(const std::string& text);

bool ends_with(const std::string& text, const std::string& suffix);

/// The folder of one run: `root` holds the logs of the run, `work` is its working folder.
struct RunFolder {
  std::filesystem::path root, work;
};

/// A new folder in the temporary folder, named `prefix` and six random characters, whose
/// working folder is a copy of `input` (empty when `input` does not exist).
RunFolder make_run_folder(const std::string& prefix, const std::filesystem::path& input);

/// make_run_folder of the case folder `dir`'s input/, to which the working folder gains the
/// shared inputs the case names in its file "shared" (when it has one): one a line, the name of
/// a file of tests/e2e/shared/ and, after a blank, its path in the working folder when that is
/// not its name. Throws std::runtime_error, leaving no folder, when a name is no file there.
RunFolder make_case_run_folder(const std::string& prefix, const std::filesystem::path& dir);

struct Outcome {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out, err;
};

/// Runs `program` with `args` in `work`, standard input read from the file `input`; its
/// standard output and standard error go to the files "stdout" and "stderr" of `logs`, outside
/// the working folder. `in_child`, when given, runs in the child just before the program starts
/// (in its working folder, with its standard streams), to give it limits or another user; it
/// may end the child with _exit. A run that outlasts the time limit is killed.
Outcome run_in_folder(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& work, const std::filesystem::path& input,
                      const std::filesystem::path& logs,
                      const std::function<void()>& in_child = {});

/// In a child process before it starts a program: drops the supplementary groups and takes
/// `user` as its user and as its group; false when the system refuses.
bool become_user(uid_t user);

struct ExitStatus {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  bool timed_out = false;
};

/// Waits for the child process `pid` to end; kills it when `deadline` passes first.
ExitStatus wait_for_exit(pid_t pid, std::chrono::steady_clock::time_point deadline);

/// A failure of the test when `actual` is not `expected`, naming `what` and the first differing
/// line (see first_difference for `edi_dates`).
void expect_same(const std::string& what, const std::string& expected, const std::string& actual,
                 bool edi_dates = false);

/// A failure of the test when the picture `svg` is not well-formed XML as xmllint reads it, or
/// when there was no xmllint to ask; xmllint's output goes to the folder "xmllint" of `logs`.
void expect_well_formed_xml(const std::filesystem::path& svg, const std::filesystem::path& logs);

/// Failures of the test where the exit status of `outcome` is not the one in the file "status"
/// of the case folder `dir`, or its standard output or standard error differs from the file
/// "stdout" or "stderr" there (each only when the case has it).
void expect_status_and_output(const std::filesystem::path& dir, const Outcome& outcome);

/// Failures of the test where the run's working folder `after` is not as the case expects:
/// every entry of `expected` is there, its files the same (a path for which `edi_dates` is true
/// compared with first_difference's EDI date lines); every entry of `input` that is not in
/// `expected` is there unchanged; and nothing else is.
void expect_files_left(const std::map<std::string, Entry>& input,
                       const std::map<std::string, Entry>& expected,
                       const std::map<std::string, Entry>& after,
                       const std::function<bool(const std::string& path)>& edi_dates = {});

/// After the checks of a run: when the test has failed, a failure naming the run's folder, which
/// is kept, with the run's output; else the folder is removed, unless KELVA_E2E_KEEP is set.
void keep_or_remove(const RunFolder& run, const Outcome& outcome);

}  // namespace kelva::e2e
