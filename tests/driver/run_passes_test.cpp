#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "driver/run_passes.hpp"
#include "textio/fixed_text.hpp"
#include "textio/outcome.hpp"

namespace kelva::driver {
namespace {

namespace fs = std::filesystem;

class Passes : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    Site site;
    site.fin = textio::fixed(dir_ + "/site01.dat", 80);
    site.station = "site01";
    site.lat = 48.5f;
    site.lon = -81.5f;
    run_.sites.push_back(site);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string dir_ = testing::TempDir() + "kelva_passes_" + std::to_string(::getpid());
  RunState run_;
  std::istringstream in_;
  std::ostringstream out_, err_;
  console::Console con_{in_, out_, err_};
};

TEST_F(Passes, AnExistingEdiFileIsAFailureAndStaysUntouched) {
  std::ofstream(dir_ + "/site01.dat") << ">LATITUDE  =     48.5000\n";
  std::ofstream(dir_ + "/site01.edi") << "precious\n";
  try {
    pass_head(con_, run_);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& e) {
    EXPECT_EQ("EDI file " + dir_ + "/site01.edi exists already; it is left as it is",
              std::string(e.what()));
  }
  EXPECT_EQ("precious\n", contents(dir_ + "/site01.edi"));
  EXPECT_EQ(textio::fixed(dir_ + "/site01.edi", 80), run_.sites[0].fedi);
}

TEST_F(Passes, ADataFileThatDoesNotReopenStops) {
  // No data file: the EDI file is created first, then the reopen fails without a question.
  EXPECT_THROW(pass_head(con_, run_), StopRun);
  EXPECT_TRUE(fs::exists(dir_ + "/site01.edi"));
  EXPECT_EQ(0, out_.str().find(" IOFILE: error opening file; chan =  4; file = " + dir_ +
                               "/site01.dat "));
}

TEST_F(Passes, AnEdiFileThatDoesNotOpenForAppendingStopsWithItsName) {
  std::ofstream(dir_ + "/site01.dat") << ">LATITUDE  =     48.5000\n";
  run_.sites[0].fedi = textio::fixed(dir_ + "/site01.edi", 80);
  const std::string line = " Unable to open EDI file >" + dir_ +
                           "/site01.edi< for appending: No such file or directory\n";
  EXPECT_THROW(pass_definemeas(con_, run_), StopRun);
  EXPECT_EQ(line, out_.str());
  out_.str("");
  EXPECT_THROW(pass_sections(con_, run_), StopRun);
  EXPECT_EQ(line, out_.str());
}

}  // namespace
}  // namespace kelva::driver
