// kelva -j4 against kelva -j1 on a survey of 200 sites: sites converted four at a time leave the
// same files, standard output, standard error and exit status as sites converted one at a time,
// run after run. The survey holds sites without data, sites whose station header gives no
// azimuth (asked for, in their turn), and unusable values; one run ends at a site whose TF data
// file stops it, another at a site whose EDI file cannot be put in place, as a file appeared
// under its name while the run waited for an answer.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "child_process.hpp"
#include "station_files.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kSites = 200;

// A survey of tools/gen_survey.py in `folder`, made once per test.
void generate(const fs::path& folder, const std::string& options) {
  const std::string command = "python3 '" KELVA_SOURCE_DIR "/tools/gen_survey.py' '" +
                              folder.string() + "' --sites " + std::to_string(kSites) +
                              " --periods 6 --odd 9 " + options + " > /dev/null";
  ASSERT_EQ(0, std::system(command.c_str())) << command;
}

std::vector<std::string> data_files() {
  std::vector<std::string> names;
  for (int i = 1; i <= kSites; ++i) names.push_back(station_of(i) + ".dat");
  return names;
}

struct RunLeft {
  Outcome outcome;
  std::map<std::string, Entry> files;
};

// What a run leaves and says, against another: the same, but for the EDI files' date lines.
void expect_same_runs(const RunLeft& one, const RunLeft& other, const std::string& what) {
  EXPECT_EQ(one.outcome.status, other.outcome.status) << what;
  expect_same(what + ": standard output", one.outcome.out, other.outcome.out);
  expect_same(what + ": standard error", one.outcome.err, other.outcome.err);
  ASSERT_EQ(one.files.size(), other.files.size()) << what;
  for (const auto& [path, entry] : one.files) {
    const auto found = other.files.find(path);
    ASSERT_NE(found, other.files.end()) << what << ": " << path;
    if (const auto diff = first_difference(entry.bytes, found->second.bytes, true)) {
      ADD_FAILURE() << what << ": " << path << " differs at " << *diff;
    }
  }
}

class Jobs : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kelva-jobs-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    if (HasFailure()) {
      ADD_FAILURE() << "the runs are kept in " << root_.string();
    } else {
      fs::remove_all(root_);
    }
  }

  // Runs kelva with `args` and the answers `answers` in a fresh copy of `survey`.
  RunLeft run(const fs::path& survey, const std::vector<std::string>& args,
              const std::string& answers) {
    const fs::path work = root_ / ("run" + std::to_string(++runs_));
    fs::copy(survey, work, fs::copy_options::recursive);
    const fs::path input = root_ / ("answers" + std::to_string(runs_));
    std::ofstream(input) << answers;
    RunLeft r;
    r.outcome = run_in_folder(KELVA_EXE, args, work, input, root_);
    r.files = snapshot(work);
    return r;
  }

  fs::path root_;
  int runs_ = 0;
};

TEST_F(Jobs, FourAtATimeLeaveWhatOneAtATimeLeaves) {
  const fs::path survey = root_ / "survey";
  generate(survey, "");
  std::vector<std::string> args = {"-q", "-j1"};
  for (const std::string& name : data_files()) args.push_back(name);
  // The azimuths of the sites whose headers give none.
  const std::string answers = "12.5\n12.5\n12.5\n12.5\n";
  const RunLeft one = run(survey, args, answers);
  // Sites without data leave their EDI files without a section, and the run tells of them.
  EXPECT_EQ(1, one.outcome.status) << one.outcome.err;
  EXPECT_NE(std::string::npos, one.outcome.err.find("hold no data")) << one.outcome.err;
  EXPECT_EQ(2u * kSites + 2, one.files.size());  // and kelva.cfg and answers.txt
  args[1] = "-j4";
  for (int round = 0; round < 3; ++round) {
    expect_same_runs(one, run(survey, args, answers), "-j4, round " + std::to_string(round));
  }
}

TEST_F(Jobs, ARunStoppedByATfDataFileStopsAtTheSameSite) {
  const fs::path survey = root_ / "survey";
  generate(survey, "--tf-files");
  std::vector<std::string> args = {"-p", "1", "-j1", "--tf-name=%.tf"};
  for (const std::string& name : data_files()) args.push_back(name);
  const std::string answers = "12.5\n12.5\n12.5\n12.5\n";
  const RunLeft one = run(survey, args, answers);
  EXPECT_EQ(1, one.outcome.status) << one.outcome.err;
  EXPECT_NE(std::string::npos,
            one.outcome.err.find("kelva: stopped: 129 of 200 EDI files were not written "
                                 "(S00072.edi"))
      << one.outcome.err;
  args[2] = "-j4";
  for (int round = 0; round < 3; ++round) {
    expect_same_runs(one, run(survey, args, answers), "-j4, round " + std::to_string(round));
  }
}

// While the run waits for the azimuth of site 99, a file appears under the EDI file name of
// site 100, which the sites converted meanwhile must not make it put in place.
TEST_F(Jobs, AnEdiFileThatCannotBePutInPlaceEndsTheRunAtTheSameSite) {
  const fs::path survey = root_ / "survey";
  generate(survey, "");
  std::vector<RunLeft> runs;
  for (const char* jobs : {"-j1", "-j4", "-j4", "-j4"}) {
    const fs::path work = root_ / ("placed" + std::to_string(runs.size()));
    fs::copy(survey, work, fs::copy_options::recursive);
    ChildOptions options;
    options.work = work;
    options.arguments = {"-p", "0", jobs};
    for (const std::string& name : data_files()) options.arguments.push_back(name);
    Child child(options);
    // The azimuths of sites 9, 81 and 153 are answered as they are asked; at site 153's the
    // file appears in the way of site 154.
    for (const char* site : {"S00009", "S00081"}) {
      ASSERT_TRUE(child.wait_for_output(std::string("for station ") + site + "?")) << jobs;
      child.send("12.5\n");
    }
    ASSERT_TRUE(child.wait_for_output("for station S00153?")) << jobs;
    std::ofstream(work / "S00154.edi") << "precious\n";
    child.send("12.5\n");
    RunLeft r;
    const ChildResult result = child.finish();
    r.outcome = {result.status, result.out, result.err};
    r.files = snapshot(work);
    EXPECT_EQ(2, r.outcome.status) << jobs;
    EXPECT_NE(std::string::npos,
              r.outcome.err.find("kelva: EDI file S00154.edi exists already; it is left as it "
                                 "is\nkelva: failed: 47 of 200 EDI files were not written"))
        << r.outcome.err;
    EXPECT_EQ("precious\n", read_file(work / "S00154.edi"));
    runs.push_back(r);
  }
  for (std::size_t i = 1; i < runs.size(); ++i) {
    expect_same_runs(runs[0], runs[i], "-j4, round " + std::to_string(i));
  }
}

}  // namespace
}  // namespace kelva::e2e
