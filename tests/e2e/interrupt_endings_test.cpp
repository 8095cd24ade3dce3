// Interrupts of whole runs of a survey at many moments, with standard output sent to a file:
// what the run leaves (the EDI files in place, the line on standard error, the log) agrees at
// every moment. And interrupts that come together, or at the very start.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "case_compare.hpp"
#include "case_run.hpp"
#include "child_process.hpp"
#include "station_files.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr int kSites = 600;

// What the interrupt line says of a run of `total` sites of which the first `done` are in place.
std::string left_behind(int done, int total) {
  const int missing = total - done;
  if (missing == 0) return "all " + std::to_string(total) + " EDI files were written";
  std::string names;
  for (int i = done + 1; i <= std::min(total, done + 10); ++i) {
    names += (i > done + 1 ? " " : "") + station_of(i) + ".edi";
  }
  if (missing > 10) names += " and " + std::to_string(missing - 10) + " more";
  return std::to_string(missing) + " of " + std::to_string(total) + " EDI files" +
         (missing == 1 ? " was" : " were") + " not written (" + names + ")";
}

std::string rstrip(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

class SurveyInterrupted : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelva-interrupted-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    work_ = root_ / "survey";
    fs::create_directory(work_);
    std::ofstream(work_ / "kelva.cfg") << kSurveyConfig;
    for (int i = 1; i <= kSites; ++i) {
      std::ofstream(work_ / (station_of(i) + ".dat")) << data_file(station_of(i), 40);
    }
  }
  void TearDown() override {
    if (HasFailure()) {
      std::cerr << "the runs are kept in " << root_.string() << "\n";
    } else {
      fs::remove_all(root_);
    }
  }

  // The options of a run of the whole list, its log (truncated) as standard output.
  ChildOptions options() const {
    std::ofstream(root_ / "log", std::ios::trunc).flush();
    ChildOptions o;
    o.work = work_;
    o.stdout_file = (root_ / "log").string();
    o.arguments = {"-q"};
    for (int i = 1; i <= kSites; ++i) o.arguments.push_back(station_of(i) + ".dat");
    return o;
  }

  // The EDI files in place, in list order, after removing what is not a data file's or the
  // settings'; fails the test for any other file left.
  Names edi_files_in_place() {
    Names found;
    for (const auto& item : fs::directory_iterator(work_)) {
      const std::string name = item.path().filename().string();
      if (name == "kelva.cfg" || item.path().extension() == ".dat") continue;
      EXPECT_EQ(".edi", item.path().extension().string()) << "left behind: " << name;
      found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  void remove_edi_files() {
    for (const std::string& name : edi_files_in_place()) fs::remove(work_ / name);
  }

  fs::path root_, work_;
};

// SIGINT at moments spread over the whole run. At each: the EDI files in place are complete and
// the first ones of the list; the line names exactly the others; the log ends with a whole line,
// the "Wrote" line of the last file in place, and has the "Wrote" line of every file in place.
TEST_F(SurveyInterrupted, AtEveryMomentTheLineAndTheLogAgreeWithTheFilesInPlace) {
  const auto started = std::chrono::steady_clock::now();
  {
    Child child(options());
    const ChildResult whole = child.finish();
    ASSERT_EQ(0, whole.status) << whole.err;
  }
  // The moments spread over the time a run takes, which a loaded machine stretches: a run that
  // completes first shortens the spread.
  auto run_time = std::chrono::steady_clock::now() - started;
  remove_edi_files();

  // Moments in the middle of a run are wanted; a loaded machine makes runs slower or faster
  // than the one measured, so the spread follows what the runs show, up to a number of runs.
  constexpr int kMoments = 12, kWanted = 12, kMostRuns = 72;
  int interrupted = 0, with_files = 0;
  for (int moment = 0; moment < kMostRuns && with_files < kWanted; ++moment) {
    Child child(options());
    std::this_thread::sleep_for(run_time * (moment % kMoments) / kMoments);
    child.signal(SIGINT);
    const ChildResult r = child.finish();
    const Names in_place = edi_files_in_place();
    const int done = static_cast<int>(in_place.size());
    for (int i = 0; i < done; ++i) {
      ASSERT_EQ(station_of(i + 1) + ".edi", in_place[i]) << moment;
      ASSERT_TRUE(ends_with(read_file(work_ / in_place[i]), ">END\n")) << in_place[i];
    }
    const std::string log = read_file(root_ / "log");
    if (r.status == 0) {
      EXPECT_EQ(kSites, done);
      remove_edi_files();
      run_time = run_time * 3 / 4;
      continue;
    }
    ++interrupted;
    if (done > 0 && done < kSites) ++with_files;
    if (done == 0 && moment % kMoments == kMoments - 1) run_time = run_time * 3 / 2;
    ASSERT_EQ(128 + SIGINT, r.status) << moment << ": " << r.err;
    // Before the first site nothing is written; before main the system ends the program, which
    // has then written nothing at all (a slow start, as under AddressSanitizer, lasts beyond the
    // first moments of a fast run).
    if (done > 0 || r.err != "kelva: interrupted: no EDI file was written\n") {
      EXPECT_TRUE(r.err == "kelva: interrupted: " + left_behind(done, kSites) + "\n" ||
                  (done == 0 && log.empty() && r.err.empty()))
          << moment << ": " << r.err;
    }
    ASSERT_TRUE(log.empty() || log.back() == '\n') << moment;
    const std::vector<std::string> lines = lines_of(log);
    if (done > 0) {
      ASSERT_FALSE(lines.empty()) << moment;
      EXPECT_EQ(" Wrote " + in_place.back(), rstrip(lines.back())) << moment;
    }
    int wrote = 0;
    for (const std::string& line : lines) wrote += line.rfind(" Wrote ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(done, wrote) << moment;
    remove_edi_files();
  }
  EXPECT_GE(with_files, kWanted) << "too few moments in the middle of a run";
}

// SIGINT, SIGTERM and SIGHUP at once: one line, and the status of one of them.
TEST_F(SurveyInterrupted, InterruptsThatComeTogetherGiveOneLine) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    Child child(options());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) ::kill(child.pid(), s);
    const ChildResult r = child.finish();
    if (r.status == 0) {
      remove_edi_files();
      continue;
    }
    EXPECT_TRUE(r.status == 128 + SIGINT || r.status == 128 + SIGTERM || r.status == 128 + SIGHUP)
        << r.status;
    // Before main the system ends the program without a word; from main on, one line.
    EXPECT_TRUE(r.err.empty() || (r.err.rfind("kelva: interrupted: ", 0) == 0 &&
                                  r.err.find('\n') == r.err.size() - 1))
        << r.err;
    remove_edi_files();
  }
}

}  // namespace
}  // namespace kelva::e2e
