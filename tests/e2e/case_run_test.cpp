/*
 * Tests how make_case_run_folder reads a "shared" list, using a throwaway case folder built for
 * each test and the real files of tests/e2e/shared. One test compares the resulting working folder
 * with its sources, the other expects an exception for names that cannot be used.
 */
#include "case_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "case_compare.hpp"

namespace kelva::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kShared = fs::path(KELVA_SOURCE_DIR) / "tests/e2e/shared";

// A case folder of its own in a fresh folder, with an input/ file and the lines of "shared".
class SharedInputs : public testing::Test {
 protected:
  void SetUp() override {
    // The empty path does not exist, so nothing is copied; only the root is used, as the case
    // folder.
    dir_ = make_run_folder("kelva-shared-inputs-", {}).root;
    fs::create_directories(dir_ / "input");
    std::ofstream(dir_ / "input" / "answers.txt") << "own\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Opening the stream truncates the file, so each call replaces the previous list.
  void name_shared(const std::string& lines) { std::ofstream(dir_ / "shared") << lines; }

  fs::path dir_;
};

TEST_F(SharedInputs, AreCopiedBesideTheInputUnderTheirNameOrThePathGiven) {
  name_shared("site01.dat\nkelva-mt-only.cfg kelva.cfg\n\nsite02.dat raw/mt/site 02.dat\n");
  const RunFolder run = make_case_run_folder("kelva-shared-run-", dir_);
  // The tree is held in memory, so the run's folder can go before any check may fail.
  const auto work = snapshot(run.work);
  fs::remove_all(run.root);
  EXPECT_EQ("own\n", work.at("answers.txt").bytes);
  EXPECT_EQ(read_file(kShared / "site01.dat"), work.at("site01.dat").bytes);
  EXPECT_EQ(read_file(kShared / "kelva-mt-only.cfg"), work.at("kelva.cfg").bytes);
  EXPECT_TRUE(work.at("raw/mt").is_dir);
  EXPECT_EQ(read_file(kShared / "site02.dat"), work.at("raw/mt/site 02.dat").bytes);
  EXPECT_EQ(6u, work.size());  // answers.txt, site01.dat, kelva.cfg, raw, raw/mt, the data file
}

TEST_F(SharedInputs, ANameThatIsNoSharedFileIsRefused) {
  // The second name is refused for its slash alone, whether or not such a file exists.
  for (const char* line : {"site99.dat\n", "../CMakeLists.txt\n", "raw\n"}) {
    name_shared(line);
    EXPECT_THROW(make_case_run_folder("kelva-shared-run-", dir_), std::runtime_error) << line;
  }
}

}  // namespace
}  // namespace kelva::e2e
